#include "content/Lang.h"

#include "content/AreaCatalogue.h"
#include "content/UiStrings.h"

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

void Lang::InitLang(const std::optional<std::string>& name, int mode) {
    const bool chinese = name.has_value() && *name == "c";
    const content::UiStrings& ui = content::uiStrings(chinese);

    AreaNameList.clear();
    Congratulation = ui.congratulation;
    Hold = ui.hold;
    PlayAgain = ui.playAgain;
    TitleBase = ui.titleBase;
    Basic = ui.basic;
    Timer = ui.timer;
    Setting = ui.setting;
    Mode = ui.mode;
    SubTitles.assign(ui.subTitles.begin(), ui.subTitles.end());
    for (int m = 0; m < content::kModeCount; ++m) {
        std::vector<std::string> names;
        for (int i = 0; i < content::areaCount(m); ++i) {
            names.emplace_back(content::areaName(m, i, chinese));
        }
        AreaNameList.push_back(std::move(names));
    }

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
