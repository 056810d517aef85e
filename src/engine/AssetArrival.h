#pragma once

#include <string_view>

namespace engine {

/// For a backend that fetches assets while the game runs: which files under the assets
/// folder are there yet. Without one, every file counts as there.
class AssetArrival {
  public:
    virtual ~AssetArrival() = default;
    /// Whether `file` (relative to the assets folder) can be read now.
    virtual bool arrived(std::string_view file) = 0;
    /// Asks for `file` to be fetched before anything else that is still on its way.
    virtual void hurry(std::string_view file) = 0;
};

} // namespace engine
