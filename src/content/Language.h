#pragma once

#include "content/AreaName.h"
#include "content/UiStrings.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace content {

/// The languages the user interface speaks.
enum class Language { Chinese, English };

/// One language of the user interface.
struct LanguageInfo {
    Language language;
    /// Its code in the save file.
    std::string_view code;
    /// The device language (as the platform names it) that picks it at first start.
    std::string_view deviceName;
    /// The upper-cased name of the settings screen's button that switches to it.
    std::string_view button;
    /// Its column in the area-name table.
    std::string_view AreaName::*names;
    /// The screens' words.
    const UiStrings* strings;
    /// The prefix of the sounds that speak an area's name ("c": "3/c12"), or empty when the
    /// language has no voice and a dragged piece stays silent.
    std::string_view voice;
    /// The espeak-ng voice the baker speaks those names with (it must read Latin text as
    /// pinyin, not as English), or empty with no voice.
    std::string_view speechVoice;
    /// The face of the system's Noto Sans CJK collection that holds its glyphs, from which
    /// the baked font is cut.
    int fontFace;
};

inline constexpr std::size_t kLanguageCount = 2;
/// Every language, in the order of `Language`.
extern const std::array<LanguageInfo, kLanguageCount> kLanguages;
/// The language of any code, or of any device language, that names none of the table.
inline constexpr Language kFallbackLanguage = Language::English;

const LanguageInfo& languageInfo(Language language);
/// The language a save-file code selects: the one with that code, else the fallback.
Language languageOfCode(const std::optional<std::string>& code);
/// The save-file code for a device language at first start.
std::string_view codeForDevice(std::string_view deviceName);
/// A language's index into per-language columns (mode titles).
constexpr std::size_t column(Language language) {
    return static_cast<std::size_t>(language);
}

} // namespace content
