#include "content/Lang.h"
#include "core/AreaTarget.h"
#include "core/ScreenBox.h"
#include "core/ScreenFurniture.h"
#include "core/canvas.h"
#include "engine/Engine.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

engine::Vec3 canvas::StartPan() {
    // A target is covered when a marker drawn on it would touch a box.
    constexpr float kMarkerPad = 8;
    // The drag draws a piece this far left of the finger, which must stay on the screen.
    constexpr float kFingerLead = 100;
    constexpr float kStep = 10;
    const std::vector<ScreenBox> boxes = screenFurniture();
    const engine::Vec2 centre = engine::Engine::current().camera().position;
    const float right = centre.x + worldScreenWidthHalf;
    std::vector<engine::Vec2> targets;
    const std::size_t count =
        Lang::AreaVectorList.at(static_cast<std::size_t>(scoreObj->mode)).size();
    for (std::size_t a = 0; a < count; ++a) {
        const engine::Vec3 t = areaTarget(static_cast<int>(a)).snapped();
        targets.push_back({t.x, t.y});
    }
    // A map framed smaller than ConstScale to show its whole width keeps it whole.
    const engine::Picture* map = MapParent ? MapParent->picture : nullptr;
    const auto wholeWidth = [&](engine::Vec3 pan) {
        return Scale >= ConstScale || !map ||
               (pan.x + map->min.x * Scale >= centre.x - worldScreenWidthHalf &&
                pan.x + map->max.x * Scale <= right);
    };
    const engine::Vec3 from = MapNew;
    engine::Vec3 best = from;
    long bestScore = std::numeric_limits<long>::max();
    for (float dy = -120; dy <= 120; dy += kStep) {
        for (float dx = -300; dx <= 300; dx += kStep) {
            const engine::Vec3 pan{from.x + dx, from.y + dy, from.z};
            if (ClampPan(pan).x != pan.x || ClampPan(pan).y != pan.y || !wholeWidth(pan)) {
                continue;
            }
            long covered = 0, unreachable = 0;
            for (engine::Vec2 t : targets) {
                const engine::Vec2 p{t.x + dx, t.y + dy};
                if (!CheckRect({p.x, p.y, 0}) || p.x + kFingerLead > right) {
                    ++unreachable;
                }
                for (const ScreenBox& box : boxes) {
                    if (box.holds(p, kMarkerPad)) {
                        ++covered;
                        break;
                    }
                }
            }
            const long score = (covered * 1000 + unreachable) * 1000 +
                               static_cast<long>(std::abs(dx) + std::abs(dy));
            if (score < bestScore) {
                bestScore = score;
                best = pan;
            }
        }
    }
    return best;
}
