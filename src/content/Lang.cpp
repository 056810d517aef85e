/*
 * Fills the static tables of screen words, area names and target points for one language at a
 * time. InitLang resolves the language code and copies the texts out of the content tables;
 * ShownAreaName reads one name back, so it throws until InitLang has run, and again after
 * ResetToProgramStart has emptied everything. Both area tables are indexed by mode first, then by
 * area.
 */
#include "content/Lang.h"

#include "content/AreaCatalogue.h"
#include "content/Language.h"
#include "content/Modes.h"

std::string Lang::TitleBase;
std::string Lang::Title;
std::string Lang::Basic;
std::string Lang::Setting;
std::string Lang::Mode;
std::string Lang::Timer;
std::string Lang::Congratulation;
std::string Lang::Hold;
std::string Lang::PlayAgain;
std::vector<std::string> Lang::SubTitles;
std::vector<std::vector<engine::Vec2>> Lang::AreaVectorList;
std::vector<std::vector<std::string>> Lang::AreaNameList;

std::string Lang::ShownAreaName(int mode, int area) {
    std::string name =
        AreaNameList.at(static_cast<std::size_t>(mode)).at(static_cast<std::size_t>(area));
    // For a name of spaces alone, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole name is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

void Lang::InitLang(const std::optional<std::string>& name, int mode) {
    const content::Language language = content::languageOfCode(name);
    const content::UiStrings& ui = *content::languageInfo(language).strings;

    AreaNameList.clear();
    Congratulation = ui.congratulation;
    Hold = ui.hold;
    PlayAgain = ui.playAgain;
    TitleBase = ui.titleBase;
    Basic = ui.basic;
    Timer = ui.timer;
    Setting = ui.setting;
    Mode = ui.mode;
    SubTitles.clear();
    for (const content::ModeInfo& m : content::kModes) {
        SubTitles.emplace_back(m.titles.at(content::column(language)));
    }
    for (int m = 0; m < content::kModeCount; ++m) {
        std::vector<std::string> names;
        for (int i = 0; i < content::areaCount(m); ++i) {
            names.emplace_back(content::areaName(m, i, language));
        }
        AreaNameList.push_back(std::move(names));
    }

    // Needs TitleBase and SubTitles from above: mode 1 in English gives "Terragrid", a line break,
    // then "25 major countries". A mode outside the table throws here, with the names already new
    // but Title and AreaVectorList still old.
    Title = TitleBase + "\r\n" + SubTitles.at(static_cast<std::size_t>(mode));

    AreaVectorList.clear();
    for (int m = 0; m < content::kModeCount; ++m) {
        std::vector<engine::Vec2> points;
        for (int i = 0; i < content::areaCount(m); ++i) {
            points.push_back(content::areaPoint(m, i));
        }
        AreaVectorList.push_back(std::move(points));
    }
}

void Lang::ResetToProgramStart() {
    for (std::string* s : {&TitleBase, &Title, &Basic, &Setting, &Mode, &Timer, &Congratulation,
                           &Hold, &PlayAgain}) {
        s->clear();
    }
    SubTitles.clear();
    AreaVectorList.clear();
    AreaNameList.clear();
}
