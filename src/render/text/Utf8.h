#pragma once

#include <cstddef>
#include <string_view>

namespace render {

/// Decodes the code point that starts at `at` and moves `at` past it. A malformed or cut
/// sequence yields U+FFFD and skips one byte, so decoding always moves on.
char32_t nextCodePoint(std::string_view text, std::size_t& at);

} // namespace render
