#pragma once

#include <string_view>

namespace content {

/// The user-interface strings of one language (the mode titles are in the mode table).
struct UiStrings {
    std::string_view titleBase;
    std::string_view basic;
    std::string_view setting;
    std::string_view mode;
    std::string_view timer;
    std::string_view congratulation;
    /// Under the hint control: it works while held.
    std::string_view hold;
    /// The button beside the congratulation that starts the next game.
    std::string_view playAgain;
};

extern const UiStrings kChineseStrings;
extern const UiStrings kEnglishStrings;

} // namespace content
