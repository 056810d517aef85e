#include "content/UiStrings.h"

namespace content {

namespace {

// "玩法：" ends in a full-width colon, "计时:" in an ASCII one: both as the screens show them.
constexpr UiStrings kChinese = {
    "Terragrid",
    "开始拼图",
    "设置",
    "玩法：",
    "计时:",
    "祝贺通关!",
    "按住",
    "再玩一次",
    {"主要115个国家", "主要25个国家", "主要的海洋/海湾/运河25处", "主要的河流30处",
     "主要的湖泊17处", "主要的半岛20处", "主要的山脉/山峰20处", "主要的沙漠17处"},
};

constexpr UiStrings kEnglish = {
    "Terragrid",
    "Start Puzzle",
    "Setting",
    "Mode:",
    "Timer:",
    "Congratulations!",
    "hold",
    "Play again",
    {"115 major countries", "25 major countries", "25 major oceans/bays/canals", "30 major rivers",
     "17 major lakes", "20 major peninsulas", "20 major mountain ranges/peaks", "17 major deserts"},
};

} // namespace

const UiStrings& uiStrings(bool chinese) {
    return chinese ? kChinese : kEnglish;
}

} // namespace content
