#include "content/Lang.h"
#include "content/Modes.h"
#include "core/AreaTarget.h"
#include "core/ScreenBox.h"
#include "core/canvas.h"

#include <array>
#include <limits>
#include <vector>

namespace {

// Where a name may sit about its area's point: beside it (-1 left, 1 right, 0 centred on it)
// and up or down in line heights. Above it first, then below, beside, further off. The point
// itself stays clear, so the marker or the placed piece there shows, and no marker hides the
// name.
struct Place {
    float side;
    float lines;
};
constexpr std::array<Place, 8> kPlaces = {
    {{0, 0.9f}, {0, -0.9f}, {1, 0}, {-1, 0}, {0, 1.8f}, {0, -1.8f}, {0, 2.7f}, {0, -2.7f}}};
// A name beside the point keeps this many line heights from it.
constexpr float kBeside = 0.5f;

} // namespace

void canvas::PlaceLabels() {
    if (!scoreObj || CountryLebels.empty()) {
        return;
    }
    LabelsScale = Scale;
    const auto& names = Lang::AreaNameList.at(static_cast<std::size_t>(scoreObj->mode));
    // Kept between calls: a pinch lays the names out again every frame.
    static std::vector<ScreenBox> taken;
    taken.clear();
    if (!content::modeInfo(scoreObj->mode).countries) {
        // Markers grow with the map; a name keeps off them all.
        const float r = 6 * Scale / ConstScale;
        for (std::size_t a = 0; a < names.size(); ++a) {
            const engine::Vec3 t = areaTarget(static_cast<int>(a)).snapped();
            taken.push_back(ScreenBox::around(t, {2 * r, 2 * r}));
        }
    }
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
            const engine::Vec2 shift{place.side * (halfWidth + kBeside * label.size),
                                     place.lines * label.size};
            const ScreenBox box{centred.min + shift, centred.max + shift};
            float overlap = 0;
            for (const ScreenBox& other : taken) {
                overlap += box.overlap(other);
                if (overlap >= bestOverlap) {
                    break; // no better than a place already found
                }
            }
            if (overlap < bestOverlap) {
                bestOverlap = overlap;
                best = {t.x + shift.x, t.y + shift.y, -4};
                bestBox = box;
            }
            if (overlap == 0) {
                break;
            }
        }
        taken.push_back(bestBox);
        CountryLebels[i].object().setWorldPosition(best);
    }
}
