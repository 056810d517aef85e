#include "engine/Log.h"

#include <algorithm>

namespace engine {

namespace {
// Tests read what the program logged; a long soak would grow this without bound, so only the
// most recent lines are kept.
constexpr std::size_t kKeptLines = 20000;
std::vector<std::string> gLines;
std::function<void(std::string_view)> gSink;
} // namespace

void Log::write(std::string_view line) {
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
    gLines.clear();
}
void Log::setSink(std::function<void(std::string_view)> sink) {
    gSink = std::move(sink);
}
bool Log::contains(std::string_view line) {
    return std::find(gLines.begin(), gLines.end(), line) != gLines.end();
}

} // namespace engine
