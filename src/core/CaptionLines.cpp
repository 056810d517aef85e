/*
 * Breaks a caption in two at the mark nearest its middle, trying spaces first and slashes only
 * when there is no space. Positions are counted in bytes, not in characters.
 */
#include "core/CaptionLines.h"

#include <cstdlib>

namespace {

// Where `mark` occurs nearest the middle of `text`, or npos.
std::size_t nearestMiddle(std::string_view text, char mark) {
    const auto middle = static_cast<long>(text.size() / 2);
    std::size_t best = std::string_view::npos;
    for (std::size_t i = text.find(mark); i != std::string_view::npos; i = text.find(mark, i + 1)) {
        // The strict comparison keeps the earlier of two equally near marks: "a b c" has its
        // middle at 2 and spaces at 1 and 3, and breaks at 1.
        if (best == std::string_view::npos || std::labs(static_cast<long>(i) - middle) <
                                                  std::labs(static_cast<long>(best) - middle)) {
            best = i;
        }
    }
    return best;
}

} // namespace

std::string twoLineCaption(std::string_view caption) {
    std::string out(caption);
    if (const std::size_t space = nearestMiddle(caption, ' '); space != std::string_view::npos) {
        // The space gives way to the line break, while a slash stays at the end of the first line:
        // "ab/cd" becomes "ab/", then "cd".
        out[space] = '\n';
    } else if (const std::size_t slash = nearestMiddle(caption, '/');
               slash != std::string_view::npos) {
        out.insert(slash + 1, "\n");
    }
    return out;
}
