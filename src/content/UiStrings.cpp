#include "content/UiStrings.h"

namespace content {

// "玩法：" ends in a full-width colon, "计时:" in an ASCII one: both as the screens show them.
const UiStrings kChineseStrings = {
    "Terragrid", "开始拼图", "设置", "玩法：", "计时:", "祝贺通关!", "按住", "再玩一次",
};

const UiStrings kEnglishStrings = {
    "Terragrid", "Start Puzzle",     "Setting", "Mode:",
    "Timer:",    "Congratulations!", "hold",    "Play again",
};

} // namespace content
