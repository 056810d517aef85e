#include "input/hintClick.h"

#include "content/AreaCatalogue.h"
#include "content/Lang.h"
#include "content/Language.h"
#include "content/Modes.h"
#include "core/GameTally.h"
#include "core/SceneLookups.h"
#include "core/canvas.h"
#include "core/secondaudio.h"
#include "engine/Engine.h"
#include "engine/Log.h"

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
    mapHintBig.setLocalScale({50, 50, 1});
    mapHintBig.setParent(canvas::CanvasMap);
    mapHintSmall.setLocalScale({50, 50, 1});
    mapHintSmall.setParent(canvas::CanvasMap);
    const engine::Vec2 p = Lang::AreaVectorList.at(static_cast<std::size_t>(mode))
                               .at(static_cast<std::size_t>(canvas::CandidateIndex));
    mapHintSmall.setWorldPosition({p.x, p.y, -3});
    mapHintBig.setLocalPosition({-60, -21, 1});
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
    canvas::mapgrid.setLocalPosition(vecTempSmall);
}
