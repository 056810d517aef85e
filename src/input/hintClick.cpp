#include "input/hintClick.h"

#include "content/AreaCatalogue.h"
#include "content/Lang.h"
#include "content/Language.h"
#include "content/Modes.h"
#include "core/GameTally.h"
#include "core/SceneLookups.h"
#include "core/SmallAreaRing.h"
#include "core/canvas.h"
#include "core/secondaudio.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <algorithm>

namespace {

// The hint speaks a country's name from the sounds of the mode that holds the countries, so
// in mode 1 the candidate is looked up by the mode 0 index of the same country.
std::string hintSoundPath() {
    const int mode = canvas::scoreObj->mode;
    const std::string_view voice =
        content::languageInfo(content::languageOfCode(canvas::scoreObj->lang)).voice;
    if (!voice.empty() && content::modeInfo(mode).countries) {
        // Appended rather than concatenated: g++ 12 at -O3 warns wrongly about the latter.
        std::string path(voice);
        path += std::to_string(content::baseArea(mode, canvas::CandidateIndex).index);
        return path;
    }
    return "switch";
}

// The share of its size the whole-world picture is shown at: all of it, or as much as lets
// it fit the visible width with a margin.
float hintFit(const engine::Picture* picture) {
    constexpr float kMargin = 10; // world units each side
    if (!picture || picture->width() <= 0) {
        return 1;
    }
    const float room = 2 * canvas::worldScreenWidthHalf - 2 * kMargin;
    return std::min(1.0f, room / (picture->width() * canvas::ConstScale));
}

} // namespace

void hintClick::onPress() {
    if (canvas::CurrentCountry == -1) {
        return;
    }
    // Nothing to show before the first game or without a candidate; a second press while
    // the overlay is shown would leave the first overlay behind.
    if (!canvas::mapgrid || !canvas::MapParent || shown()) {
        return;
    }
    engine::Engine& engine = engine::Engine::current();
    const int mode = canvas::scoreObj->mode;
    mapHintBig = engine.createFromTemplate("Prefab_hint");
    mapHintSmall = engine.createFromTemplate("mapPrefab");
    engine::SpriteDisplay& copy = spriteOf(mapHintSmall);
    copy.picture = engine.resources().picture(std::to_string(mode) + "/" +
                                              std::to_string(canvas::CandidateIndex));
    secondaudio::Play(hintSoundPath());
    copy.order = 5;
    SmallAreaRing::Attach(mapHintSmall, copy.picture, true);
    // The whole world lines up with the catalogue points at the start zoom with its origin on
    // MapOri; on a screen narrower than the picture it shrinks to fit, centred on the screen.
    const engine::Picture* world = spriteOf(mapHintBig).picture;
    const float k = hintFit(world);
    const float scale = canvas::ConstScale * k;
    engine::Vec2 origin{canvas::MapOri.x, canvas::MapOri.y};
    if (k < 1) {
        const engine::Vec2 centre = engine.camera().position;
        const engine::Vec2 middle = (world->min + world->max) * 0.5f;
        origin = {centre.x - middle.x * scale, centre.y - middle.y * scale};
    }
    mapHintBig.setLocalScale({scale, scale, 1});
    mapHintBig.setParent(canvas::CanvasMap);
    mapHintSmall.setLocalScale({scale, scale, 1});
    mapHintSmall.setParent(canvas::CanvasMap);
    const engine::Vec2 p = Lang::AreaVectorList.at(static_cast<std::size_t>(mode))
                               .at(static_cast<std::size_t>(canvas::CandidateIndex));
    mapHintSmall.setWorldPosition(
        {origin.x + (p.x - canvas::MapOri.x) * k, origin.y + (p.y - canvas::MapOri.y) * k, -3});
    const float z = canvas::CanvasMap.worldPosition().z + 1;
    mapHintBig.setWorldPosition({origin.x, origin.y, z});
    vecTempBig = canvas::MapParent.object().localPosition();
    vecTempSmall = canvas::mapgrid.localPosition();
    canvas::Map_red_ParentTran.setActive(false);
    canvas::mapgrid.setLocalPosition({1400, -2100, 1});
    GameTally::NoteHint(canvas::CandidateIndex);
}

void hintClick::onRelease() {
    engine::Log::write("OnPointerUp");
    if (canvas::CurrentCountry == -1 || !shown()) {
        return;
    }
    engine::Scene& scene = engine::Engine::current().scene();
    scene.destroy(mapHintBig);
    scene.destroy(mapHintSmall);
    canvas::Map_red_ParentTran.setActive(true);
    canvas::MapParent.object().setLocalPosition(vecTempBig);
    // A piece on its way back to the card when the hint hid it goes straight there.
    canvas::mapgrid.setLocalPosition(canvas::CandidateOnCard() ? canvas::PieceStartPoint
                                                               : vecTempSmall);
}
