#include "core/NameNudge.h"

#include "core/AreaTarget.h"
#include "core/ScreenFurniture.h"
#include "core/canvas.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// World units: the farthest a nudge moves the map, the steps it is tried in, and the room
// kept about a name.
constexpr float kReach = 200, kStep = 8, kRoom = 6;
// How many names placed before this one a nudge must keep in view.
constexpr std::size_t kRecent = 3;

ScreenBox moved(const ScreenBox& box, engine::Vec2 d) {
    return {box.min + d, box.max + d};
}

// What covers the map: the furniture, and each gap between two pieces of it too narrow for a
// name of `height` (between "?" and "−", say), as the box around both.
std::vector<ScreenBox> covers(float height) {
    std::vector<ScreenBox> out = screenFurniture();
    const std::size_t n = out.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const ScreenBox &a = out[i], &b = out[j];
            const float gapX = std::max(a.min.x, b.min.x) - std::min(a.max.x, b.max.x);
            const float gapY = std::max(a.min.y, b.min.y) - std::min(a.max.y, b.max.y);
            if ((gapX > 0 && gapX < height && gapY < 0) ||
                (gapY > 0 && gapY < height && gapX < 0)) {
                out.push_back({{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
                               {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}});
            }
        }
    }
    return out;
}

bool clear(const ScreenBox& box, const std::vector<ScreenBox>& covered, const ScreenBox& screen) {
    if (box.min.x < screen.min.x || box.min.y < screen.min.y || box.max.x > screen.max.x ||
        box.max.y > screen.max.y) {
        return false;
    }
    return std::none_of(covered.begin(), covered.end(),
                        [&](const ScreenBox& c) { return c.overlap(box) > 0; });
}

const canvas::LaidName* laidName(int area) {
    const auto found = std::find_if(canvas::LaidNames.begin(), canvas::LaidNames.end(),
                                    [&](const canvas::LaidName& n) { return n.area == area; });
    return found == canvas::LaidNames.end() ? nullptr : &*found;
}

// The names of the areas placed just before `area` that show clear now, where they are drawn.
std::vector<ScreenBox> recentNames(int area, const std::vector<ScreenBox>& covered,
                                   const ScreenBox& screen) {
    std::vector<ScreenBox> out;
    const auto at = std::find(canvas::IndexList.begin(), canvas::IndexList.end(), area);
    for (auto it = at; it != canvas::IndexList.begin() && out.size() < kRecent;) {
        --it;
        const auto i = static_cast<std::size_t>(*it);
        const canvas::LaidName* name = laidName(*it);
        if (!name || !name->shown || i >= canvas::CountryLebels.size() ||
            !canvas::CountryLebels[i]) {
            continue;
        }
        const ScreenBox box = ScreenBox::ofName(*canvas::CountryLebels[i],
                                                canvas::CountryLebels[i].object().worldPosition());
        if (clear(box, covered, screen)) {
            out.push_back(box);
        }
    }
    return out;
}

} // namespace

std::optional<engine::Vec3> nameNudge(int area) {
    const auto i = static_cast<std::size_t>(area);
    const canvas::LaidName* name = laidName(area);
    if (!name || i >= canvas::CountryLebels.size() || !canvas::CountryLebels[i]) {
        return std::nullopt;
    }
    const engine::TextLabel& label = *canvas::CountryLebels[i];
    // Shown on its area: the middle of the text is the name's point.
    const engine::Vec3 drawn = canvas::CountryLebels[i].object().worldPosition();
    const engine::Vec2 point = canvas::MapToWorld(name->anchor);
    if (name->shown && std::abs(drawn.x - point.x) < 1 && std::abs(drawn.y - point.y) < 1) {
        return std::nullopt;
    }
    // Room for the name on the area's spot, or beside it on either hand, or above or below.
    const engine::Vec3 t = areaTarget(area).snapped();
    const ScreenBox text = ScreenBox::ofName(label, {t.x, t.y, 0});
    const engine::Vec2 size = text.max - text.min;
    const ScreenBox spot{{text.min.x - size.x - kRoom, text.min.y - size.y - kRoom},
                         {text.max.x + size.x + kRoom, text.max.y + size.y + kRoom}};
    const std::vector<ScreenBox> covered = covers(size.y);
    const engine::Vec2 centre = engine::Engine::current().camera().position;
    const engine::Vec2 half{canvas::worldScreenWidthHalf, canvas::worldScreenHeightHalf};
    const ScreenBox screen{centre - half, centre + half};
    if (clear(spot, covered, screen)) {
        return std::nullopt;
    }
    const std::vector<ScreenBox> recent = recentNames(area, covered, screen);
    std::optional<engine::Vec3> best;
    float bestLength = std::numeric_limits<float>::max();
    for (float dy = -kReach; dy <= kReach; dy += kStep) {
        for (float dx = -kReach; dx <= kReach; dx += kStep) {
            const float length = std::hypot(dx, dy);
            const engine::Vec2 d{dx, dy};
            const engine::Vec3 to{canvas::MapNew.x + dx, canvas::MapNew.y + dy, canvas::MapNew.z};
            const engine::Vec3 clamped = canvas::ClampPan(to);
            if (length >= bestLength || length > kReach || clamped.x != to.x || clamped.y != to.y ||
                !clear(moved(spot, d), covered, screen) ||
                !std::all_of(recent.begin(), recent.end(), [&](const ScreenBox& r) {
                    return clear(moved(r, d), covered, screen);
                })) {
                continue;
            }
            best = to;
            bestLength = length;
        }
    }
    return best;
}
