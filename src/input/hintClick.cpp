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

// The share of its size the whole-world picture is shown at: what fills the visible width,
// on a narrow screen as on a wide one.
float hintFit(const engine::Picture* picture) {
    if (!picture || picture->width() <= 0) {
        return 1;
    }
    constexpr float kBleed = 4; // world units past each side, where the picture's frame goes
    return 2 * (canvas::worldScreenWidthHalf + kBleed) / (picture->width() * canvas::ConstScale);
}

// Where the whole-world picture's origin goes so that it fills the screen, centred across,
// and the candidate's place `at` (picture units) shows clear of the top and bottom edges.
engine::Vec2 hintOrigin(const engine::Picture& world, float scale, engine::Vec2 at) {
    constexpr float kClear = 60; // world units from the top and bottom edges
    const engine::Vec2 centre = engine::Engine::current().camera().position;
    const float half = canvas::worldScreenHeightHalf;
    const engine::Vec2 middle = (world.min + world.max) * 0.5f;
    float y = centre.y - middle.y * scale;
    y += std::max(0.0f, centre.y - half + kClear - (y + at.y * scale));
    y -= std::max(0.0f, (y + at.y * scale) - (centre.y + half - kClear));
    // Never so far that a band of the screen shows no world.
    y = std::clamp(y, centre.y + half - world.max.y * scale, centre.y - half - world.min.y * scale);
    return {centre.x - middle.x * scale, y};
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
    // The whole world, drawn to fill the screen, with the candidate at its catalogue point.
    const engine::Picture* world = spriteOf(mapHintBig).picture;
    const float k = hintFit(world);
    const float scale = canvas::ConstScale * k;
    const engine::Vec2 p = Lang::AreaVectorList.at(static_cast<std::size_t>(mode))
                               .at(static_cast<std::size_t>(canvas::CandidateIndex));
    const engine::Vec2 at{(p.x - canvas::MapOri.x) / canvas::ConstScale,
                          (p.y - canvas::MapOri.y) / canvas::ConstScale};
    const engine::Vec2 origin =
        world ? hintOrigin(*world, scale, at) : engine::Vec2{canvas::MapOri.x, canvas::MapOri.y};
    mapHintBig.setLocalScale({scale, scale, 1});
    mapHintBig.setParent(canvas::CanvasMap);
    mapHintSmall.setLocalScale({scale, scale, 1});
    mapHintSmall.setParent(canvas::CanvasMap);
    mapHintSmall.setWorldPosition({origin.x + at.x * scale, origin.y + at.y * scale, -3});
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
