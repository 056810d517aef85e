#pragma once

#include <array>
#include <string_view>

namespace content {

/// The user-interface strings of one language.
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
    std::array<std::string_view, 8> subTitles;
};

/// The strings of Simplified Chinese (code "c") or of English (every other code).
const UiStrings& uiStrings(bool chinese);

} // namespace content
