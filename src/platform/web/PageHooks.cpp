// What the page's script (window.terragrid) asks of the running game: its state for tests
// and tools, where things are on the page, and a way into the debug log.

#include "BrowserDataDirectory.h"
#include "WebApp.h"

#include "engine/Button.h"
#include "engine/Log.h"

#include <emscripten/emscripten.h>
#include <emscripten/heap.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <string>

namespace {

// The answer stays readable until the next call.
const char* answer(const nlohmann::json& value) {
    static std::string text;
    text = value.dump();
    return text.c_str();
}

std::string upper(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

nlohmann::json pagePoint(WebApp& app, engine::Vec3 world) {
    const engine::Vec2 p = app.worldToPage({world.x, world.y});
    return nlohmann::json::array({p.x, p.y});
}

} // namespace

extern "C" {

/// The game's state as JSON, with the write-backs of the save file still in flight.
EMSCRIPTEN_KEEPALIVE const char* terragridState() {
    WebApp* app = WebApp::running();
    if (!app || !app->ready()) {
        return answer(nullptr);
    }
    auto state = nlohmann::json::parse(app->probe().stateJson());
    state["frames"] = app->engine().frameCount();
    state["framesDrawn"] = app->framesDrawn();
    // The heap as the page holds it, what the allocator has taken of it (its high water) and
    // what is in use now.
    state["heapBytes"] = emscripten_get_heap_size();
    state["heapReachedBytes"] = reinterpret_cast<std::uintptr_t>(sbrk(0));
    state["heapUsedBytes"] = mallinfo().uordblks;
    state["pendingWrites"] = BrowserDataDirectory::pendingWrites();
    state["picturesAtCoarseLevel"] = app->engine().resources().picturesAtCoarseLevel();
    return answer(state);
}

/// Where the active button whose upper-cased name is `name` sits on the page ([x, y] CSS
/// pixels from the top left), or null.
EMSCRIPTEN_KEEPALIVE const char* terragridButton(const char* name) {
    WebApp* app = WebApp::running();
    if (!app || !app->ready()) {
        return answer(nullptr);
    }
    for (engine::ObjectRef root : app->engine().scene().roots()) {
        for (engine::Button* button : root.allInSubtree<engine::Button>()) {
            engine::ObjectRef object(button->ownerId());
            if (upper(object.name()) == name) {
                return answer(pagePoint(*app, object.worldPosition()));
            }
        }
    }
    return answer(nullptr);
}

/// The piece to place next and where it snaps, in world units and on the page, and whether
/// the game lets it be put there; null when there is none.
EMSCRIPTEN_KEEPALIVE const char* terragridCandidate() {
    WebApp* app = WebApp::running();
    const auto position = app && app->ready() ? app->probe().candidatePosition() : std::nullopt;
    const auto target = position ? app->probe().candidateTarget() : std::nullopt;
    if (!target) {
        return answer(nullptr);
    }
    return answer({{"world", {position->x, position->y}},
                   {"target", {target->x, target->y}},
                   {"page", pagePoint(*app, *position)},
                   {"targetPage", pagePoint(*app, *target)},
                   {"placeable", app->probe().placeable(*target)}});
}

/// A world point on the page, [x, y] CSS pixels from the top left.
EMSCRIPTEN_KEEPALIVE const char* terragridWorldToPage(float x, float y) {
    WebApp* app = WebApp::running();
    return app && app->ready() ? answer(pagePoint(*app, {x, y, 0})) : answer(nullptr);
}

/// Writes one line to the debug log.
EMSCRIPTEN_KEEPALIVE void terragridLog(const char* line) {
    engine::Log::write(line);
}
}
