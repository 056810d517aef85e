#include "content/Lang.h"
#include "content/Modes.h"
#include "core/GameReview.h"
#include "core/GameTally.h"
#include "core/SceneLookups.h"
#include "core/canvas.h"
#include "core/secondaudio.h"
#include "engine/Engine.h"
#include "engine/HitArea.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <numeric>

namespace {

engine::Engine& engineNow() {
    return engine::Engine::current();
}

int mode() {
    return canvas::scoreObj->mode;
}

const std::vector<std::string>& modeNames() {
    return Lang::AreaNameList.at(static_cast<std::size_t>(mode()));
}

} // namespace

void canvas::resetCountry() {
    startGame(std::nullopt);
}

void canvas::resetPractice(std::vector<int> areas) {
    startGame(std::move(areas));
}

void canvas::startGame(std::optional<std::vector<int>> practiceAreas) {
    GameTally::Begin(mode(), practiceAreas.has_value());
    CanvasMap.setWorldPosition(CanvasOri);
    childLabel(CanvasMap, "levelText").text.clear();
    requireChild(CanvasMap, "ButtonPlayAgain").setActive(false);
    runTime = 0;
    CanvasMap.setActive(true);
    CanvasMenu.setActive(false);
    MapParent = CanvasMap.firstInSubtree<engine::SpriteDisplay>();
    Map_red_ParentTran = engineNow().scene().firstWithTag("map_red");
    engine::Log::write("MapParent:" + MapParent.object().name());
    CountryLebels.clear();
    for (engine::TextLabel* label : MapParent.object().allInSubtree<engine::TextLabel>()) {
        CountryLebels.emplace_back(label);
    }
    clearMap();
    MapFlag->picture = nullptr;
    Scale = StartScale();
    SetScale();
    MapParent.object().setWorldPosition(MapOri);
    MapNew = MapOri;
    CurrentCountry = 0;
    IndexList.clear();
    IndexList = practiceAreas ? shuffledDeck(std::move(*practiceAreas)) : GetRandamListPieces();
    GameReview::Hide();
    ShowCandidatePiece(CurrentCountry);
    SetSpot();
    PanTo(StartPan());
}

void canvas::clearMap() {
    success.fill(false);
    engine::Scene& scene = engineNow().scene();
    for (engine::ObjectRef object : scene.allWithTag("map")) {
        scene.destroy(object);
    }
    for (auto& label : CountryLebels) {
        engine::ObjectRef object = label.object();
        const engine::Vec3 p = object.worldPosition();
        object.setWorldPosition({p.x, p.y, -10});
        label->text.clear();
    }
}

std::vector<int> canvas::GetRandamListPieces() {
    std::vector<int> pool(modeNames().size());
    std::iota(pool.begin(), pool.end(), 0);
    return shuffledDeck(std::move(pool));
}

std::vector<int> canvas::shuffledDeck(std::vector<int> pool) {
    PiecesCount = static_cast<int>(pool.size());
    engine::Log::write("PiecesCount:" + std::to_string(PiecesCount));
    std::vector<int> deck;
    while (!pool.empty()) {
        const int k = engine::Random::range(0, static_cast<int>(pool.size()));
        deck.push_back(pool[static_cast<std::size_t>(k)]);
        pool.erase(pool.begin() + k);
    }
    return deck;
}

void canvas::ShowCandidatePiece(int i) {
    engine::Resources& resources = engineNow().resources();
    if (i == PiecesCount) {
        childLabel(CanvasMap, "tartegText").text.clear();
        mapgrid = {};
        MapFlag->picture = nullptr;
        return;
    }
    CandidateIndex = IndexList.at(static_cast<std::size_t>(i));
    CandidateDragged = false;
    mapgrid = engineNow().createFromTemplate("mapPrefab");
    SetScale();
    clickBack = &spriteOf(mapgrid);
    engine::SpriteDisplay& thumbnail = spriteOf(requireChild(mapgrid, "child"));
    const std::string path = std::to_string(mode()) + "/" + std::to_string(CandidateIndex);
    thumbnail.picture = CardAreaPicture(CandidateIndex);
    float c = 0;
    if (thumbnail.picture) {
        const float w = thumbnail.picture->width();
        const float h = thumbnail.picture->height();
        c = w > h ? w : h;
    }
    engine::ObjectRef thumbnailObject = requireChild(mapgrid, "child");
    if (c > 0) {
        // Fitted to a unit square and centred on the card, whatever the area's pivot.
        const engine::Vec2 middle = (thumbnail.picture->min + thumbnail.picture->max) * 0.5f;
        thumbnailObject.setLocalScale({1 / c, 1 / c, 1});
        const float z = thumbnailObject.localPosition().z;
        thumbnailObject.setLocalPosition({-middle.x / c, -middle.y / c, z});
    } else {
        // Without a measurable picture the thumbnail keeps unit scale.
        engine::Log::write("no area picture " + path);
        thumbnailObject.setLocalScale({1, 1, 1});
    }
    mapgrid.addComponent<engine::HitArea>()->polygon =
        engine::HitArea::fittedTo(clickBack->picture);
    mapgrid.setParent(CanvasMap);
    mapgrid.setLocalPosition(PieceStartPoint);
    childLabel(CanvasMap, "tartegText").text =
        modeNames().at(static_cast<std::size_t>(CandidateIndex));
    if (content::modeInfo(mode()).countries) {
        MapFlag->picture = resources.picture(path + "f");
    } else {
        MapFlag->picture = nullptr;
    }
}

const engine::Picture* canvas::CardAreaPicture(int index) {
    engine::Resources& resources = engineNow().resources();
    const std::string path = std::to_string(mode()) + "/" + std::to_string(index);
    const engine::Picture* whole = resources.picture(path + "c");
    return whole ? whole : resources.picture(path);
}

void canvas::SetSpot() {
    if (content::modeInfo(mode()).countries) {
        return;
    }
    const auto& points = Lang::AreaVectorList.at(static_cast<std::size_t>(mode()));
    for (int a = 0; a < static_cast<int>(modeNames().size()); ++a) {
        engine::Log::write("i:" + std::to_string(a));
        spotTemp = engineNow().createFromTemplate("mapPrefab");
        spriteOf(spotTemp).picture = engineNow().resources().picture("spot");
        spotTemp.setParent(MapParent.object());
        const engine::Vec2 p = points.at(static_cast<std::size_t>(a));
        spotTemp.setWorldPosition({p.x, p.y, -3});
    }
}

bool canvas::isSuccess() {
    CurrentCountry = CurrentCountry + 1;
    ShowCandidatePiece(CurrentCountry);
    if (CurrentCountry == PiecesCount) {
        secondaudio::Play("3hakusyu");
        childLabel(CanvasMap, "levelText").text = Lang::Congratulation;
        requireChild(CanvasMap, "ButtonPlayAgain").setActive(true);
        childLabel(CanvasMap, "tartegText").text.clear();
        CurrentCountry = -1;
        GameReview::Finish(static_cast<int>(runTime));
        return true;
    }
    return false;
}

void canvas::SetScale() {
    const engine::Vec3 v{Scale, Scale, 1};
    if (mapgrid) {
        // At rest the card keeps one size on screen; dragged, the piece is at the map's scale.
        mapgrid.setLocalScale(CandidateDragged ? v : engine::Vec3{CardScale, CardScale, 1});
    }
    if (MapParent) {
        MapParent.object().setLocalScale(v);
    }
}

void canvas::SetDragged(bool dragged) {
    // Cooler and a little see-through: a dragged country stays apart from its placed
    // neighbours of the same colour, and the map shows through it.
    constexpr engine::Color kDraggedTint{0.55f, 0.75f, 1.0f, 0.8f};
    CandidateDragged = dragged;
    if (clickBack) {
        clickBack->color = dragged ? kDraggedTint : engine::Color{};
    }
    SetScale();
}

// Pieces may be put anywhere on the visible screen but the top and right 50 world units.
bool canvas::CheckRect(engine::Vec3 move) {
    const float w = worldScreenWidthHalf;
    const float h = worldScreenHeightHalf;
    return move.x >= CanvasOri.x - w && move.x <= (CanvasOri.x + w) - 50 &&
           move.y >= CanvasOri.y - h && move.y <= (CanvasOri.y + h) - 50;
}
