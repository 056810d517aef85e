#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Thrown when code uses a destroyed or absent object, child or component: it ends the event
/// in which it happens, which the engine logs.
class MissingObject : public std::runtime_error {
  public:
    explicit MissingObject(const std::string& what) : std::runtime_error(what) {}
};

} // namespace engine
