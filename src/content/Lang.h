#pragma once

#include "engine/Vec.h"

#include <optional>
#include <string>
#include <vector>

/// The words the screens show in the current language, and the area catalogue.
class Lang {
  public:
    static std::string TitleBase;
    static std::string Title;
    static std::string Basic;
    static std::string Setting;
    static std::string Mode;
    static std::string Timer;
    static std::string Congratulation;
    static std::string Hold;
    static std::string PlayAgain;
    static std::vector<std::string> SubTitles;
    static std::vector<std::vector<engine::Vec2>> AreaVectorList;
    static std::vector<std::vector<std::string>> AreaNameList;

    /// An area's name as the screens show it: without the spaces some catalogue names end in.
    static std::string ShownAreaName(int mode, int area);

    /// Rebuilds every table for a language code (`content::languageOfCode`); `mode` (the mode
    /// in force) picks the title's second line.
    static void InitLang(const std::optional<std::string>& name, int mode);

    /// Puts every table back to its program-start value (empty).
    static void ResetToProgramStart();
};
