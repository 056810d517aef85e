#include "game/script/FingerPlace.h"

#include "input/clickmove.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

using namespace engine;

namespace {

// The drag draws the piece this many world units left of the point that follows the finger.
constexpr float kDrawnLeftOfFinger = clickmove::kLeadOfFinger;
// Pans, each as long as the screen allows, before the target counts as out of reach.
constexpr int kMostPans = 6;
// How far inside the reachable part of the screen a pan brings the target, world units.
constexpr float kInset = 40;

std::string describe(Vec3 p) {
    return "(" + std::to_string(static_cast<int>(p.x)) + ", " +
           std::to_string(static_cast<int>(p.y)) + ")";
}

} // namespace

Vec2 FingerPlace::fingerFor(Vec3 target, Vec2 grab) const {
    const Vec3 piece = *probe_.candidatePosition();
    return {grab.x + target.x + kDrawnLeftOfFinger - piece.x, grab.y + target.y - piece.y};
}

bool FingerPlace::reachable(Vec3 target, Vec2 grab) const {
    return probe_.placeable(target) && pointer_.onScreen(fingerFor(target, grab));
}

bool FingerPlace::panTowards(Vec3 target) {
    const float halfW = engine_.halfWidth();
    const float halfH = engine_.camera().halfHeight;
    const Vec2 centre = engine_.camera().position;
    // Where a target can be placed with the finger on the screen: left of the right edge by
    // the piece's lead, below the top by the placement margin.
    const float left = centre.x - halfW + kInset;
    const float right = centre.x + halfW - kDrawnLeftOfFinger - kInset;
    const float bottom = centre.y - halfH + kInset;
    const float top = centre.y + halfH - 50 - kInset;
    const Vec2 want{std::clamp(target.x, left, right) - target.x,
                    std::clamp(target.y, bottom, top) - target.y};
    // The longest part of that shift a finger can drag, from a grab point that is on the map
    // and not under a control or the piece.
    const auto candidate = probe_.candidatePosition();
    float bestLength = 0;
    Vec2 bestGrab, bestShift;
    for (float gy = -0.9f; gy <= 0.91f; gy += 0.1f) {
        for (float gx = -0.9f; gx <= 0.91f; gx += 0.1f) {
            const Vec2 grab{centre.x + gx * halfW, centre.y + gy * halfH};
            const Vec2 room{
                want.x > 0 ? centre.x + halfW - 2 - grab.x : grab.x - (centre.x - halfW + 2),
                want.y > 0 ? centre.y + halfH - 2 - grab.y : grab.y - (centre.y - halfH + 2)};
            const Vec2 shift{std::clamp(want.x, -room.x, room.x),
                             std::clamp(want.y, -room.y, room.y)};
            const float length = std::abs(shift.x) + std::abs(shift.y);
            if (length <= bestLength) {
                continue;
            }
            ObjectRef hit = engine_.hitObjectAt(grab);
            if (!hit || engine_.uiElementAt(grab) ||
                (candidate && hit.worldPosition() == *candidate)) {
                continue;
            }
            bestLength = length;
            bestGrab = grab;
            bestShift = shift;
        }
    }
    if (bestLength < 1) {
        return false;
    }
    const Vec3 before = *probe_.candidateTarget();
    pointer_.dragAndRelease(bestGrab, bestGrab + bestShift);
    const Vec3 after = *probe_.candidateTarget();
    return before.x != after.x || before.y != after.y;
}

Status FingerPlace::run() {
    if (!probe_.candidateTarget() || !probe_.candidatePosition()) {
        return success(); // nothing left to place
    }
    for (int pans = 0;; ++pans) {
        const Vec3 target = *probe_.candidateTarget();
        const Vec3 piece = *probe_.candidatePosition();
        const Vec2 grab{piece.x, piece.y};
        if (reachable(target, grab)) {
            const int before = probe_.placedCount();
            pointer_.dragAndRelease(grab, fingerFor(target, grab));
            if (probe_.placedCount() == before) {
                return Status::failure("place: the piece did not snap at " + describe(target));
            }
            return success();
        }
        if (pans == kMostPans || !panTowards(target)) {
            return Status::failure("place: no on-screen drag reaches the target at " +
                                   describe(target) + ", even after panning the map");
        }
    }
}

} // namespace game
