#include "core/GameTally.h"
#include "core/PieceRaster.h"
#include "core/ScreenBox.h"
#include "core/ScreenFurniture.h"
#include "core/canvas.h"
#include "engine/Engine.h"

#include <cmath>
#include <deque>
#include <limits>
#include <vector>

namespace {

// What a pan costs: an area whose middle is off the screen or under a control or a panel;
// per cell, a piece under one, land under one (the review reads best over the sea), and the
// screen left empty beyond the map's edge.
struct PanCosts {
    long areaLost, pieceCell, landCell, emptyCell;
};
constexpr PanCosts kCosts{100000, 100, 1, 1};
// The pans tried about the current one, and the cells of the samples, in world units.
constexpr engine::Vec2 kReach{300, 150};
constexpr float kCoarseStep = 30, kStep = 10, kCell = 4;
// The zooms tried apart, as a share of the current one.
constexpr float kZoomTried = 0.1f, kSmallestZoom = 0.75f;

} // namespace

namespace {

// The best pan found at one zoom: its cost, and how many areas' middles it loses.
struct Framing {
    engine::Vec3 pan;
    long cost;
    int lost;
};

} // namespace

void canvas::FrameFinish() {
    if (!MapParent || !MapParent->picture) {
        return;
    }
    engine::Engine& engine = engine::Engine::current();
    const engine::Vec2 centre = engine.camera().position;
    const engine::Vec2 half{worldScreenWidthHalf, worldScreenHeightHalf};
    const engine::Vec2 min = centre - half - kReach, max = centre + half + kReach;
    const float offsetUnit = offsetStepLength(2 * worldScreenHeightHalf);
    // The whole board, wherever the player zoomed and panned to: tried from the start's zoom,
    // the map in the middle of the screen.
    const engine::Picture& picture = *MapParent->picture;
    Scale = StartScale();
    SetScale();
    const engine::Vec2 middle = (picture.min + picture.max) * 0.5f;
    PanTo({centre.x - middle.x * Scale, centre.y - middle.y * Scale, MapNew.z});
    // The placed pieces and the map's land, each by its fill, where any pan tried may bring
    // them on the screen; at a coarse level the screen seldom draws, decoded for this alone.
    std::deque<render::VectorMesh> passing;
    std::vector<DrawnPiece> pieces;
    for (const auto& [area, piece] : GameTally::Placed()) {
        const auto* sprite = piece ? piece.component<engine::SpriteDisplay>() : nullptr;
        if (sprite && sprite->picture) {
            const engine::Vec3 at = piece.worldPosition();
            const float scale = piece.worldScale().x;
            const render::VectorMesh& mesh =
                sprite->picture->passingMeshFor(scale / kCell, passing.emplace_back());
            pieces.push_back({area, &mesh, {at.x, at.y}, scale});
        }
    }
    PieceRaster placed;
    placed.sample(min, max, kCell, offsetUnit, pieces);
    const engine::Vec3 mapAt = MapParent.object().worldPosition();
    const float mapScale = MapParent.object().worldScale().x;
    const DrawnPiece map{
        0,
        &MapParent->picture->passingMeshFor(mapScale / kCell, passing.emplace_back()),
        {mapAt.x, mapAt.y},
        mapScale,
        0};
    PieceRaster land;
    land.sample(min, max, kCell, offsetUnit, {&map, 1});

    const std::vector<ScreenBox> boxes = screenFurniture();
    const ScreenBox screen{centre - half, centre + half};
    std::vector<engine::Vec2> middles;
    for (const DrawnPiece& piece : pieces) {
        const CellRect& b = placed.area(piece.area).bounds;
        if (placed.area(piece.area).count > 0) {
            middles.push_back((placed.centreOf({b.x0, b.y0}) + placed.centreOf({b.x1, b.y1})) *
                              0.5f);
        }
    }
    const ScreenBox mapBox{{MapNew.x + picture.min.x * Scale, MapNew.y + picture.min.y * Scale},
                           {MapNew.x + picture.max.x * Scale, MapNew.y + picture.max.y * Scale}};
    // A zoom `ratio` times the current one, about the screen's centre, then a pan by d: a
    // point p of the board now lands at centre + (p - centre) * ratio + d.
    const auto frameAt = [&](float ratio) {
        const float scale = Scale * ratio;
        const engine::Vec2 zoomed{centre.x + (MapNew.x - centre.x) * ratio,
                                  centre.y + (MapNew.y - centre.y) * ratio};
        Framing best{MapNew, std::numeric_limits<long>::max(), 0};
        const auto tryPan = [&](engine::Vec2 d) {
            const engine::Vec2 pan = zoomed + d;
            // Within the pan bounds at that zoom (ClampPan's).
            if (pan.x < centre.x - picture.max.x * scale ||
                pan.x > centre.x - picture.min.x * scale ||
                pan.y < centre.y - picture.max.y * scale ||
                pan.y > centre.y - picture.min.y * scale) {
                return;
            }
            const auto before = [&](engine::Vec2 p) {
                return centre + (p - d - centre) * (1 / ratio);
            };
            const ScreenBox shownMap{centre + (mapBox.min - centre) * ratio + d,
                                     centre + (mapBox.max - centre) * ratio + d};
            const float empty = screen.overlap(screen) - screen.overlap(shownMap);
            long cost = static_cast<long>(std::abs(d.x) + std::abs(d.y)) +
                        kCosts.emptyCell * static_cast<long>(empty / (kCell * kCell));
            for (const ScreenBox& box : boxes) {
                const engine::Vec2 lo = before(box.min), hi = before(box.max);
                cost += kCosts.pieceCell * placed.coveredIn(placed.cellsUnder(lo, hi)) +
                        kCosts.landCell * land.coveredIn(land.cellsUnder(lo, hi));
            }
            int lost = 0;
            for (const engine::Vec2 m : middles) {
                const engine::Vec2 after = centre + (m - centre) * ratio + d;
                bool under = !screen.holds(after, 0);
                for (const ScreenBox& box : boxes) {
                    under = under || box.holds(after, 0);
                }
                lost += under ? 1 : 0;
            }
            cost += kCosts.areaLost * lost;
            if (cost < best.cost) {
                best = {{pan.x, pan.y, MapNew.z}, cost, lost};
            }
        };
        // A coarse search over the reach, then a fine one about its best.
        for (float dy = -kReach.y; dy <= kReach.y; dy += kCoarseStep) {
            for (float dx = -kReach.x; dx <= kReach.x; dx += kCoarseStep) {
                tryPan({dx, dy});
            }
        }
        const engine::Vec2 coarse{best.pan.x - zoomed.x, best.pan.y - zoomed.y};
        for (float dy = -kCoarseStep; dy <= kCoarseStep; dy += kStep) {
            for (float dx = -kCoarseStep; dx <= kCoarseStep; dx += kStep) {
                tryPan(coarse + engine::Vec2{dx, dy});
            }
        }
        return best;
    };
    // The largest zoom, from the map's height filling the screen's (a screen taller than the
    // map at its zoom, 4:3, is used) down to a little smaller than now, that keeps every area
    // in view and clear of the controls; or else the one that loses the fewest.
    const float fill = 2 * worldScreenHeightHalf / (picture.max.y - picture.min.y);
    std::vector<float> ratios;
    for (float ratio = fill / Scale; ratio > 1 + kZoomTried / 2; ratio -= kZoomTried) {
        ratios.push_back(ratio);
    }
    for (float ratio = 1; ratio >= kSmallestZoom; ratio -= kZoomTried) {
        ratios.push_back(ratio);
    }
    float chosenRatio = 1;
    Framing chosen{MapNew, 0, std::numeric_limits<int>::max()};
    for (const float ratio : ratios) {
        const Framing tried = frameAt(ratio);
        if (tried.lost < chosen.lost) {
            chosen = tried;
            chosenRatio = ratio;
        }
        if (chosen.lost == 0) {
            break;
        }
    }
    Scale *= chosenRatio;
    SetScale();
    PanTo(chosen.pan);
}
