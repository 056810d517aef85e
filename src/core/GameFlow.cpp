#include "content/Lang.h"
#include "content/Modes.h"
#include "core/AreaTarget.h"
#include "core/GameReview.h"
#include "core/GameTally.h"
#include "core/InsidePoint.h"
#include "core/KnownMap.h"
#include "core/SceneLookups.h"
#include "core/SmallAreaRing.h"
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
    startGame(GameKind::Whole, std::nullopt);
}

void canvas::resetPractice(std::vector<int> areas) {
    startGame(GameKind::Practice, std::move(areas));
}

bool canvas::CanPlay() {
    return engineNow().resources().manifestRead();
}

void canvas::startGame(GameKind kind, std::optional<std::vector<int>> areas) {
    if (!CanPlay()) {
        engine::Log::write("no game: the assets' manifest could not be read");
        return;
    }
    GameTally::Begin(mode(), kind);
    KnownMap::Leave();
    openMapScreen();
    CurrentCountry = 0;
    IndexList.clear();
    IndexList = !areas                    ? GetRandamListPieces()
                : kind == GameKind::Learn ? dealtDeck(std::move(*areas))
                                          : shuffledDeck(std::move(*areas));
    GameReview::Hide();
    ShowCandidatePiece(CurrentCountry);
    SetSpot();
    FrameStart();
}

void canvas::FrameStart() {
    // Markers find their places at ConstScale, where fine strokes are no wider than at any
    // larger zoom; a narrow screen then starts smaller (about the map's origin).
    Scale = StartScale();
    SetScale();
    PanTo(StartPan());
}

void canvas::openMapScreen() {
    CanvasMap.setWorldPosition(CanvasOri);
    childLabel(CanvasMap, "levelText").text.clear();
    requireChild(CanvasMap, "ButtonPlayAgain").setActive(false);
    runTime = 0;
    CanvasMap.setActive(true);
    CanvasMenu.setActive(false);
    MapParent = CanvasMap.firstInSubtree<engine::SpriteDisplay>();
    Map_red_ParentTran = engineNow().scene().firstWithTag("map_red");
    engine::Log::write("MapParent:" + MapParent.object().name());
    // Names the last game's lay-out hid are found among active objects only.
    for (auto& label : CountryLebels) {
        if (label) {
            label.object().setActive(true);
        }
    }
    CountryLebels.clear();
    for (engine::TextLabel* label : MapParent.object().allInSubtree<engine::TextLabel>()) {
        CountryLebels.emplace_back(label);
    }
    clearMap();
    MapFlag->picture = nullptr;
    Scale = ConstScale;
    SetScale();
    MapParent.object().setWorldPosition(MapOri);
    MapNew = MapOri;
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
        label->panel = {0, 0, 0, 0};
    }
    for (engine::ObjectRef line : LeaderLines) {
        if (line) {
            line.setActive(false);
        }
    }
    LaidNames.clear();
    Spots.clear();
}

std::vector<int> canvas::GetRandamListPieces() {
    std::vector<int> pool(modeNames().size());
    std::iota(pool.begin(), pool.end(), 0);
    return shuffledDeck(std::move(pool));
}

std::vector<int> canvas::shuffledDeck(std::vector<int> pool) {
    std::vector<int> deck;
    while (!pool.empty()) {
        const int k = engine::Random::range(0, static_cast<int>(pool.size()));
        deck.push_back(pool[static_cast<std::size_t>(k)]);
        pool.erase(pool.begin() + k);
    }
    return dealtDeck(std::move(deck));
}

std::vector<int> canvas::dealtDeck(std::vector<int> deck) {
    PiecesCount = static_cast<int>(deck.size());
    engine::Log::write("PiecesCount:" + std::to_string(PiecesCount));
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
    SmallAreaRing::Attach(mapgrid, resources.picture(path), false);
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
    childLabel(CanvasMap, "tartegText").text = Lang::ShownAreaName(mode(), CandidateIndex);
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
    const float offsetUnit = offsetStepLength(2 * worldScreenHeightHalf);
    for (int a = 0; a < static_cast<int>(modeNames().size()); ++a) {
        engine::Log::write("i:" + std::to_string(a));
        spotTemp = engineNow().createFromTemplate("mapPrefab");
        engine::SpriteDisplay& spot = spriteOf(spotTemp);
        spot.picture = engineNow().resources().picture("spot");
        // Under the pieces: a placed piece, however small, shows over its marker.
        spot.order = 0;
        spotTemp.setParent(MapParent.object());
        // On the area itself, where its piece will lie: the catalogue's point is where the
        // piece snaps, which may lie off a thin or curved area.
        const engine::Vec3 t = areaTarget(a).snapped();
        const engine::Picture* picture =
            engineNow().resources().picture(std::to_string(mode()) + "/" + std::to_string(a));
        const std::optional<engine::Vec2> inside =
            picture ? insidePoint(*picture, {t.x, t.y}, Scale, offsetUnit) : std::nullopt;
        const engine::Vec2 p = inside ? *inside : engine::Vec2{t.x, t.y};
        spotTemp.setWorldPosition({p.x, p.y, -3});
        Spots.push_back(spotTemp);
    }
}

void canvas::QuietSpot(int area) {
    // Faint, and under the piece now placed over it.
    constexpr engine::Color kPlacedSpot{1, 1, 1, 0.35f};
    const auto i = static_cast<std::size_t>(area);
    if (i < Spots.size() && Spots[i]) {
        spriteOf(Spots[i]).color = kPlacedSpot;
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
        FrameFinish();
        PlaceLabels();
        return true;
    }
    return false;
}

void canvas::SetScale() {
    const engine::Vec3 v{Scale, Scale, 1};
    if (mapgrid) {
        // At rest the card keeps one size on screen; dragged, the piece is at the map's scale.
        const float card = CardScale * engineNow().interfaceScale();
        mapgrid.setLocalScale(CandidateDragged ? v : engine::Vec3{card, card, 1});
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
    // On its card the area is drawn enlarged, without the ring it has at the map's scale.
    if (mapgrid) {
        SmallAreaRing::Show(mapgrid, dragged);
    }
    SetScale();
}

// Pieces may be put anywhere on the visible screen but the top and right 50 world units.
bool canvas::CheckRect(engine::Vec3 move) {
    return PlaceableX(move.x) && PlaceableY(move.y);
}

bool canvas::PlaceableX(float x) {
    const float w = worldScreenWidthHalf;
    return x >= CanvasOri.x - w && x <= (CanvasOri.x + w) - 50;
}

bool canvas::PlaceableY(float y) {
    const float h = worldScreenHeightHalf;
    return y >= CanvasOri.y - h && y <= (CanvasOri.y + h) - 50;
}
