#pragma once

#include <string>
#include <string_view>

/// A caption broken into two lines, so that a long mode title fits its button at the
/// screens' text size: at the space nearest its middle, or, without a space (Chinese), after
/// the slash nearest its middle; a caption with neither is kept on one line.
std::string twoLineCaption(std::string_view caption);
