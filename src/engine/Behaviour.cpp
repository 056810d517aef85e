/*
 * Hands a behaviour's routines and timed calls to the current engine's scheduler with the
 * behaviour as owner, and keeps its operations in a list searched by name.
 */
#include "engine/Behaviour.h"

#include "engine/Engine.h"

namespace engine {

void Behaviour::startRoutine(Routine routine) {
    Engine::current().scheduler().start(*this, std::move(routine));
}

void Behaviour::callLater(std::string_view operation, double delaySeconds) {
    Engine& engine = Engine::current();
    // Due times are absolute engine times, and an interval of 0 marks a call that isn't repeated.
    engine.scheduler().schedule(*this, operation, engine.time() + delaySeconds, 0);
}

void Behaviour::callEvery(std::string_view operation, double firstDelaySeconds,
                          double intervalSeconds) {
    Engine& engine = Engine::current();
    if (firstDelaySeconds <= 0) {
        callOperation(operation);
        // The first call has already been made above, so the next falls a whole interval later: at
        // time 10 with interval 2, it is due at 12.
        engine.scheduler().schedule(*this, operation, engine.time() + intervalSeconds,
                                    intervalSeconds);
    } else {
        engine.scheduler().schedule(*this, operation, engine.time() + firstDelaySeconds,
                                    intervalSeconds);
    }
}

bool Behaviour::callOperation(std::string_view name) {
    for (auto& op : operations_) {
        // The first match wins, so a name defined twice keeps running its earlier operation.
        if (op.name == name) {
            op.fn();
            return true;
        }
    }
    return false;
}

void Behaviour::defineOperation(std::string name, std::function<void()> fn) {
    operations_.push_back({std::move(name), std::move(fn)});
}

} // namespace engine
