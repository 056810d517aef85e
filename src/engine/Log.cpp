#include "engine/Log.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {
// Tests read what the program logged; a long soak would grow this without bound, so only the
// most recent lines are kept.
constexpr std::size_t kKeptLines = 20000;
std::vector<std::string> gLines;
std::function<void(std::string_view)> gSink;
// The sound device's thread writes here as the main thread does.
std::mutex gMutex;
} // namespace

void Log::write(std::string_view line) {
    const std::lock_guard lock(gMutex);
    if (gLines.size() >= kKeptLines) {
        gLines.erase(gLines.begin(), gLines.begin() + kKeptLines / 2);
    }
    gLines.emplace_back(line);
    if (gSink) {
        gSink(line);
    }
}

const std::vector<std::string>& Log::lines() {
    return gLines;
}
void Log::clear() {
    const std::lock_guard lock(gMutex);
    gLines.clear();
}
void Log::setSink(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(gMutex);
    gSink = std::move(sink);
}
bool Log::contains(std::string_view line) {
    const std::lock_guard lock(gMutex);
    return std::find(gLines.begin(), gLines.end(), line) != gLines.end();
}

} // namespace engine
