#include "core/TextInk.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace {

// The texts measured, by text, size and alignment; made afresh with the font.
std::unordered_map<std::string, render::TextExtent> measured;

} // namespace

const render::FontFace* gameFont() {
    // Read again when the resources name another file: the whole font after the menu's.
    static std::optional<std::string> tried;
    static std::unique_ptr<render::FontFace> face;
    std::string file = engine::Engine::current().resources().fontFile();
    if (file != tried) {
        std::string error;
        face = render::FontFace::load(file, 0, error);
        if (!face) {
            engine::Log::write("no font to measure texts with: " + error);
        }
        tried = std::move(file);
        measured.clear();
    }
    return face.get();
}

namespace {

render::TextAlign alignOf(engine::TextAlign a) {
    return a == engine::TextAlign::Left    ? render::TextAlign::Left
           : a == engine::TextAlign::Right ? render::TextAlign::Right
                                           : render::TextAlign::Center;
}

} // namespace

std::optional<render::TextExtent> inkOf(const engine::TextLabel& label) {
    const render::FontFace* font = gameFont();
    if (!font || label.text.empty()) {
        return std::nullopt;
    }
    // The screen's texts are looked at every frame a piece is dragged, and change seldom.
    constexpr std::size_t kKept = 512;
    std::string key = label.text;
    key += '\0';
    key += std::to_string(label.size);
    key += static_cast<char>('0' + static_cast<int>(label.align));
    if (const auto found = measured.find(key); found != measured.end()) {
        return found->second;
    }
    if (measured.size() >= kKept) {
        measured.clear();
    }
    const render::TextExtent e =
        render::measureText(*font, label.text, label.size, alignOf(label.align));
    measured.emplace(std::move(key), e);
    return e;
}
