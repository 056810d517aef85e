#pragma once

#include <string_view>

namespace content {

/// An area's display name in both interface languages; a language's column in the table of
/// languages picks one.
struct AreaName {
    std::string_view english;
    std::string_view chinese;
};

} // namespace content
