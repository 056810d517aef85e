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
// per cell, a piece under one, and land under one (the review reads best over the sea).
struct PanCosts {
    long areaLost, pieceCell, landCell;
};
constexpr PanCosts kCosts{100000, 100, 1};
// The pans tried about the current one, and the cells of the samples, in world units.
constexpr engine::Vec2 kReach{300, 150};
constexpr float kStep = 10, kCell = 4;

} // namespace

engine::Vec3 canvas::FinishPan() {
    if (!MapParent || !MapParent->picture) {
        return MapNew;
    }
    engine::Engine& engine = engine::Engine::current();
    const engine::Vec2 centre = engine.camera().position;
    const engine::Vec2 half{worldScreenWidthHalf, worldScreenHeightHalf};
    const engine::Vec2 min = centre - half - kReach, max = centre + half + kReach;
    const float offsetUnit = offsetStepLength(2 * worldScreenHeightHalf);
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
    engine::Vec3 best = MapNew;
    long bestCost = std::numeric_limits<long>::max();
    for (float dy = -kReach.y; dy <= kReach.y; dy += kStep) {
        for (float dx = -kReach.x; dx <= kReach.x; dx += kStep) {
            const engine::Vec3 pan{MapNew.x + dx, MapNew.y + dy, MapNew.z};
            if (ClampPan(pan).x != pan.x || ClampPan(pan).y != pan.y) {
                continue;
            }
            // What lies under a box after the pan lies under it moved back by the pan now.
            const engine::Vec2 d{dx, dy};
            long cost = static_cast<long>(std::abs(dx) + std::abs(dy));
            for (const ScreenBox& box : boxes) {
                const ScreenBox before{box.min - d, box.max - d};
                cost +=
                    kCosts.pieceCell * placed.coveredIn(placed.cellsUnder(before.min, before.max)) +
                    kCosts.landCell * land.coveredIn(land.cellsUnder(before.min, before.max));
            }
            for (const engine::Vec2 m : middles) {
                const engine::Vec2 after = m + d;
                bool lost = !screen.holds(after, 0);
                for (const ScreenBox& box : boxes) {
                    lost = lost || box.holds(after, 0);
                }
                cost += lost ? kCosts.areaLost : 0;
            }
            if (cost < bestCost) {
                bestCost = cost;
                best = pan;
            }
        }
    }
    return best;
}
