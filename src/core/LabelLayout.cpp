#include "content/Lang.h"
#include "content/Modes.h"
#include "core/AreaTarget.h"
#include "core/BoxGrid.h"
#include "core/ScreenBox.h"
#include "core/ScreenFurniture.h"
#include "core/canvas.h"
#include "engine/Engine.h"

#include <array>
#include <limits>
#include <vector>

namespace {

// Where a name may sit about its area's point, just clear of the point's mark: to its side
// (-1 left, 1 right, 0 centred on it), above (1) or below (-1) it, and that many line
// heights further off. Above it first, then below, beside, at the corners, further off. The point
// itself stays clear, so the marker or the placed piece there shows, and no marker hides the name.
struct Place {
    float side;
    float up;
    float further;
};
constexpr std::array<Place, 12> kPlaces = {{{0, 1, 0},
                                            {0, -1, 0},
                                            {1, 0, 0},
                                            {-1, 0, 0},
                                            {1, 1, 0},
                                            {-1, 1, 0},
                                            {1, -1, 0},
                                            {-1, -1, 0},
                                            {0, 1, 1},
                                            {0, -1, 1},
                                            {0, 1, 2},
                                            {0, -1, 2}}};
// World units between a name and the mark on its point.
constexpr float kGap = 2;
// The half-width of a point's mark at the start zoom: a marker's radius, or a little room
// around a country's point. Marks grow with the map.
constexpr float kMarkRadius = 5;
// A name under a control, a screen text or a marker is hidden, under another name only
// crowded.
constexpr float kHiddenWeight = 10;

} // namespace

void canvas::PlaceLabels() {
    if (!scoreObj || CountryLebels.empty()) {
        return;
    }
    LabelsScale = Scale;
    const auto& names = Lang::AreaNameList.at(static_cast<std::size_t>(scoreObj->mode));
    // What a name must not go under: the controls and texts over the map, and the markers.
    std::vector<ScreenBox> hidden = screenFurniture();
    // Kept between calls, as a pinch lays the names out again and again.
    static BoxGrid taken(64);
    taken.clear();
    const float r = kMarkRadius * Scale / ConstScale;
    if (!content::modeInfo(scoreObj->mode).countries) {
        for (std::size_t a = 0; a < names.size(); ++a) {
            const engine::Vec3 t = areaTarget(static_cast<int>(a)).snapped();
            hidden.push_back(ScreenBox::around(t, {2 * r, 2 * r}));
        }
    }
    const engine::Vec2 centre = engine::Engine::current().camera().position;
    const ScreenBox screen = ScreenBox::around(
        {centre.x, centre.y, 0}, {2 * worldScreenWidthHalf, 2 * worldScreenHeightHalf});
    // In the order the areas were placed, so a name placed earlier keeps its place.
    for (const int a : IndexList) {
        const auto i = static_cast<std::size_t>(a);
        if (i >= CountryLebels.size() || !success.at(i) || !CountryLebels[i]) {
            continue;
        }
        engine::TextLabel& label = *CountryLebels[i];
        const engine::Vec3 t = areaTarget(a).snapped();
        const ScreenBox centred = ScreenBox::ofText(label, t);
        const float halfWidth = (centred.max.x - centred.min.x) / 2;
        engine::Vec3 best = t;
        ScreenBox bestBox = centred;
        float bestOverlap = std::numeric_limits<float>::max();
        for (const Place& place : kPlaces) {
            const engine::Vec2 shift{place.side * (halfWidth + r + kGap),
                                     place.up *
                                         (label.size / 2 + r + kGap + place.further * label.size)};
            const ScreenBox box{centred.min + shift, centred.max + shift};
            // A name whose point is on the screen is cut off by its edges no more than need be.
            float overlap = screen.holds({t.x, t.y}, 0)
                                ? kHiddenWeight * (box.overlap(box) - box.overlap(screen))
                                : 0;
            for (const ScreenBox& other : hidden) {
                overlap += kHiddenWeight * box.overlap(other);
            }
            // Past the best place found so far the rest does not matter.
            overlap += taken.overlap(box, bestOverlap - overlap);
            if (overlap < bestOverlap) {
                bestOverlap = overlap;
                best = {t.x + shift.x, t.y + shift.y, -4};
                bestBox = box;
            }
            if (overlap == 0) {
                break;
            }
        }
        taken.add(bestBox);
        CountryLebels[i].object().setWorldPosition(best);
    }
}
