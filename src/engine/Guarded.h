#pragma once

#include "engine/Log.h"

#include <exception>
#include <string>

namespace engine {

/// Runs one event of the loop. A failure (an exception) ends that event only: it is logged as
/// "event failed: ..." and the loop goes on.
template <typename F> void guarded(F&& event) {
    try {
        event();
    } catch (const std::exception& e) {
        Log::write(std::string("event failed: ") + e.what());
    }
}

} // namespace engine
