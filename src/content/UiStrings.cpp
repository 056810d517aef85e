/*
 * Defines the interface texts, one constant per language, which the language table points to and
 * Lang::InitLang copies in part. The initialisers name their fields, and C++ requires these in the
 * order the struct declares them; a field left out still compiles, so a new text has to be added
 * to both constants by hand.
 */
#include "content/UiStrings.h"

namespace content {

// "玩法：" ends in a full-width colon, "计时:" in an ASCII one: both as the screens show them.
const UiStrings kChineseStrings = {
    .titleBase = "Terragrid",
    .basic = "开始拼图",
    .setting = "设置",
    .mode = "玩法：",
    .timer = "计时:",
    .congratulation = "祝贺通关!",
    .hold = "按住",
    .playAgain = "再玩一次",
    .bestTime = "最佳用时：",
    .noRecord = "尚无记录",
    .yourTime = "用时：",
    .newRecord = "新纪录！",
    .bestSoFar = "最佳：",
    .practice = "练习",
    .hardest = "最难的：",
    .misses = "失误{}次",
    .hints = "提示{}次",
    .allAtFirstTry = "全部一次放对！",
    .practiseThese = "练习这些",
    .placedFirstTry = "■ 一次放对",
    .placedAfterMisses = "■ 失误后",
    .placedAfterHint = "■ 用了提示",
    .progress = "一次放对的地区数\n/ 总数",
    .leaveQuestion = "离开这局游戏？",
    .leave = "离开",
    .keepPlaying = "继续玩",
};

// Labels such as "Best time: " end in a space, where the Chinese ones rely on their full-width
// colon. Keep the {} in misses and hints: in Chinese, words stand on both sides of it.
const UiStrings kEnglishStrings = {
    .titleBase = "Terragrid",
    .basic = "Start Puzzle",
    .setting = "Setting",
    .mode = "Mode:",
    .timer = "Timer:",
    .congratulation = "Congratulations!",
    .hold = "hold",
    .playAgain = "Play again",
    .bestTime = "Best time: ",
    .noRecord = "No record yet",
    .yourTime = "Time: ",
    .newRecord = "New record!",
    .bestSoFar = "Best: ",
    .practice = "Practice",
    .hardest = "Hardest:",
    .misses = "missed {}×",
    .hints = "hint {}×",
    .allAtFirstTry = "Every area at the first try!",
    .practiseThese = "Practise these",
    .placedFirstTry = "■ first try",
    .placedAfterMisses = "■ after misses",
    .placedAfterHint = "■ after a hint",
    .progress = "Areas placed at\nthe first try / all",
    .leaveQuestion = "Leave this game?",
    .leave = "Leave",
    .keepPlaying = "Keep playing",
};

} // namespace content
