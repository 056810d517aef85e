/*
 * Turns a type name into a new behaviour by running its registered factory.
 */
#include "engine/BehaviourRegistry.h"

namespace engine {

std::unique_ptr<Behaviour> BehaviourRegistry::create(std::string_view name) const {
    const auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

} // namespace engine
