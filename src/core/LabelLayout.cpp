#include "content/Modes.h"
#include "core/AreaField.h"
#include "core/AreaTarget.h"
#include "core/BoxGrid.h"
#include "core/GameTally.h"
#include "core/InsidePoint.h"
#include "core/PieceRaster.h"
#include "core/ScreenBox.h"
#include "core/ScreenFurniture.h"
#include "core/canvas.h"
#include "engine/Engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The screen is sampled in this many rows of cells: a name is some four cells high.
constexpr float kRows = 120;
// A name laid on its area has at least this share of its box over the area, and no more
// than kOtherShare over another one (a neighbour's rim).
constexpr float kOwnShare = 0.6f;
constexpr float kOtherShare = 0.04f;
// Places on an area are ranked by the share of the name over it, in steps of this, and then
// by their distance from the area's edge.
constexpr float kShareStep = 0.1f;
// About how many of an area's cells are weighed as places for its name.
constexpr float kCandidateCells = 1500;
// Ranks the place on an area's marker above all others.
constexpr float kOnMarker = 1e6f;
// How many of the best places on an area are tried against the names and the controls.
constexpr std::size_t kTried = 48;
// A name beside its area: the gap between them, the leader line's width, and how far a name
// may slide along its side, all in line heights.
constexpr float kGap = 0.35f;
constexpr float kLeaderWidth = 0.07f;
constexpr float kSlide = 0.35f;
constexpr engine::Color kLeaderColour{0.15f, 0.15f, 0.2f, 0.85f};
struct Candidate {
    float score;
    engine::Vec2 centre;
};

/// Where one name goes: the middle of its text, and the leader line from its area when it
/// stands beside it.
struct Placement {
    engine::Vec2 centre;
    engine::Vec2 anchor;
    std::optional<std::array<engine::Vec2, 2>> leader;
};

class NameLayout {
  public:
    void lay();

  private:
    void samplePieces();
    std::vector<int> byPriority() const;
    CellRect cellsOf(const ScreenBox& box) const;
    bool free(const ScreenBox& box) const;
    std::optional<Placement> onArea(int area, engine::Vec2 half);
    std::optional<Placement> besideArea(int area, engine::Vec2 half);
    std::optional<engine::Vec2> pole(int area) const;
    void drawLeader(std::size_t index, const std::array<engine::Vec2, 2>& ends, float width);

    PieceRaster raster_;
    engine::Vec2 viewMin_, viewMax_;
    AreaField field_;
    int fieldArea_ = -1;
    std::vector<DrawnPiece> pieces_;
    std::vector<ScreenBox> hidden_;
    std::vector<Candidate> candidates_;
    BoxGrid taken_{64};
};

void NameLayout::samplePieces() {
    pieces_.clear();
    const float cell = 2 * canvas::worldScreenHeightHalf / kRows;
    const engine::Vec2 centre = engine::Engine::current().camera().position;
    const engine::Vec2 half{canvas::worldScreenWidthHalf, canvas::worldScreenHeightHalf};
    const engine::Vec2 viewMin = centre - half, viewMax = centre + half;
    viewMin_ = viewMin;
    viewMax_ = viewMax;
    const float offsetUnit = offsetStepLength(2 * canvas::worldScreenHeightHalf);
    const float pixelsPerWorldUnit =
        static_cast<float>(engine::Engine::current().device().screenHeight) /
        (2 * canvas::worldScreenHeightHalf);
    // In the order they were placed, which is the order they are drawn in.
    for (const int a : canvas::IndexList) {
        const auto placed = GameTally::Placed().find(a);
        if (!canvas::success.at(static_cast<std::size_t>(a)) ||
            placed == GameTally::Placed().end() || !placed->second) {
            continue;
        }
        const engine::ObjectRef piece = placed->second;
        const auto* sprite = piece.component<engine::SpriteDisplay>();
        if (!sprite || !sprite->picture) {
            continue;
        }
        const engine::Vec3 at = piece.worldPosition();
        const float scale = piece.worldScale().x;
        // A piece wholly off the screen, its fine strokes' widths and all, has no cells.
        const auto [lo, hi] = drawnBounds(*sprite->picture, {at.x, at.y}, scale, offsetUnit);
        if (hi.x < viewMin.x || hi.y < viewMin.y || lo.x > viewMax.x || lo.y > viewMax.y) {
            continue;
        }
        // The detail the screen draws, so that no hole (an island in a sea) is missed.
        const engine::Picture& picture = *sprite->picture;
        const render::VectorMesh& mesh = picture.meshFor(scale * pixelsPerWorldUnit);
        pieces_.push_back({a, &mesh, {at.x, at.y}, scale});
    }
    raster_.sample(viewMin, viewMax, cell, offsetUnit, pieces_);
    fieldArea_ = -1;
}

// The most recent placement first, then the areas that show the most of themselves.
std::vector<int> NameLayout::byPriority() const {
    std::vector<int> order;
    for (const int a : canvas::IndexList) {
        if (canvas::success.at(static_cast<std::size_t>(a))) {
            order.push_back(a);
        }
    }
    if (order.empty()) {
        return order;
    }
    std::stable_sort(order.begin(), order.end() - 1,
                     [&](int a, int b) { return raster_.area(a).count > raster_.area(b).count; });
    std::rotate(order.begin(), order.end() - 1, order.end());
    return order;
}

CellRect NameLayout::cellsOf(const ScreenBox& box) const {
    return raster_.cellsUnder(box.min, box.max);
}

bool NameLayout::free(const ScreenBox& box) const {
    const CellRect r = cellsOf(box);
    if (r.x0 < 0 || r.y0 < 0 || r.x1 >= raster_.width() || r.y1 >= raster_.height()) {
        return false;
    }
    for (const ScreenBox& other : hidden_) {
        if (box.overlap(other) > 0) {
            return false;
        }
    }
    return taken_.overlap(box, 0) == 0;
}

std::optional<Placement> NameLayout::onArea(int area, engine::Vec2 half) {
    const PieceRaster::AreaCells& cells = raster_.area(area);
    if (cells.count == 0) {
        return std::nullopt;
    }
    const float cell = raster_.cell();
    const int padX = static_cast<int>(std::ceil(half.x / cell)) + 1;
    const int padY = static_cast<int>(std::ceil(half.y / cell)) + 1;
    field_.measure(raster_, area,
                   {cells.bounds.x0 - padX, cells.bounds.y0 - padY, cells.bounds.x1 + padX,
                    cells.bounds.y1 + padY});
    fieldArea_ = area;
    candidates_.clear();
    // A place for the name centred at `c`, in cell (x, y) of the area: most of it over the
    // area and next to none over another.
    const auto weigh = [&](int x, int y, engine::Vec2 c, float bonus) {
        if (!field_.owns(x, y)) {
            return;
        }
        const CellRect r = cellsOf({c - half, c + half});
        const auto total = static_cast<float>(r.count());
        const int own = field_.ownIn(r);
        const int other = raster_.coveredIn(r) - own;
        if (static_cast<float>(own) < kOwnShare * total ||
            static_cast<float>(other) > kOtherShare * total) {
            return;
        }
        const float share = std::floor(static_cast<float>(own) / total / kShareStep);
        candidates_.push_back({bonus + share * 1000 + field_.distanceAt(x, y), c});
    };
    // The name goes on its area's marker where it can, so that they tell of one point.
    const auto spot = static_cast<std::size_t>(area);
    if (spot < canvas::Spots.size() && canvas::Spots[spot]) {
        const engine::Vec3 p = canvas::Spots[spot].worldPosition();
        const RasterCell at = raster_.cellAt({p.x, p.y});
        weigh(at.x, at.y, {p.x, p.y}, kOnMarker);
    }
    // On a large area every few cells are enough to find a place for a name.
    const int stride =
        std::max(1, static_cast<int>(std::sqrt(static_cast<float>(cells.count) / kCandidateCells)));
    for (int y = cells.bounds.y0; y <= cells.bounds.y1; y += stride) {
        for (int x = cells.bounds.x0; x <= cells.bounds.x1; x += stride) {
            weigh(x, y, raster_.centreOf({x, y}), 0);
        }
    }
    const auto tried =
        candidates_.begin() + static_cast<std::ptrdiff_t>(std::min(kTried, candidates_.size()));
    std::partial_sort(candidates_.begin(), tried, candidates_.end(),
                      [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    for (auto c = candidates_.begin(); c != tried; ++c) {
        if (free({c->centre - half, c->centre + half})) {
            return Placement{c->centre, c->centre, std::nullopt};
        }
    }
    return std::nullopt;
}

std::optional<engine::Vec2> NameLayout::pole(int area) const {
    return poleOf(raster_, field_, area);
}

std::optional<Placement> NameLayout::besideArea(int area, engine::Vec2 half) {
    const std::optional<engine::Vec2> from = pole(area);
    if (!from) {
        return std::nullopt;
    }
    const bool hasCells = raster_.area(area).count > 0;
    const float cell = raster_.cell();
    const float lineHeight = 2 * half.y;
    const float gap = kGap * lineHeight + cell / 2;
    std::optional<Placement> best;
    float bestCost = 0;
    constexpr std::array<engine::Vec2, 4> kSides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (const engine::Vec2 side : kSides) {
        // The name stands past the area's last cell on this side of its point.
        // The leader meets the area a cell short of its last one, clear of its rim.
        RasterCell edge = raster_.cellAt(*from);
        RasterCell inner = edge;
        while (hasCells) {
            const RasterCell next{edge.x + static_cast<int>(side.x),
                                  edge.y + static_cast<int>(side.y)};
            if (next.x < 0 || next.y < 0 || next.x >= raster_.width() ||
                next.y >= raster_.height() || raster_.ownerAt(next.x, next.y) != area) {
                break;
            }
            inner = edge;
            edge = next;
        }
        const engine::Vec2 touch = hasCells ? raster_.centreOf(inner) : *from;
        // A leader ending under a control or a panel points at nothing the eye can see.
        if (std::any_of(hidden_.begin(), hidden_.end(),
                        [&](const ScreenBox& b) { return b.holds(touch, 0); })) {
            continue;
        }
        const float inset = hasCells ? engine::distance(raster_.centreOf(edge), touch) : 0;
        const engine::Vec2 along{std::abs(side.y), std::abs(side.x)};
        const float reach = side.x != 0 ? half.x : half.y;
        const float slide = (side.x != 0 ? half.y : half.x) * kSlide * 2;
        for (int further = 0; further < 3; ++further) {
            for (const float shift : {0.f, slide, -slide}) {
                const float out = inset + gap + reach + static_cast<float>(further) * lineHeight;
                const engine::Vec2 c = touch + side * out + along * shift;
                const ScreenBox box{c - half, c + half};
                const CellRect r = cellsOf(box);
                const auto total = static_cast<float>(r.count());
                const int own = fieldArea_ == area ? field_.ownIn(r) : 0;
                const int other = raster_.coveredIn(r) - own;
                if (static_cast<float>(other) > kOtherShare * total || !free(box)) {
                    continue;
                }
                // Short leaders that cross few other areas, names that leave their own small
                // piece in view.
                const engine::Vec2 end = touch + side * (out - reach);
                const CellRect leader =
                    raster_.cellsUnder({std::min(touch.x, end.x), std::min(touch.y, end.y)},
                                       {std::max(touch.x, end.x), std::max(touch.y, end.y)});
                const int crossed =
                    raster_.coveredIn(leader) - (fieldArea_ == area ? field_.ownIn(leader) : 0);
                const float cost = static_cast<float>(own) / total * 4 +
                                   engine::distance(touch, *from) / lineHeight * 0.5f +
                                   static_cast<float>(further) + std::abs(shift) / lineHeight +
                                   static_cast<float>(crossed) * cell / lineHeight;
                if (!best || cost < bestCost) {
                    bestCost = cost;
                    best = Placement{c, touch, std::array{touch, end}};
                }
            }
        }
    }
    return best;
}

void NameLayout::drawLeader(std::size_t index, const std::array<engine::Vec2, 2>& ends,
                            float width) {
    engine::Engine& engine = engine::Engine::current();
    auto& lines = canvas::LeaderLines;
    if (lines.size() <= index) {
        lines.resize(index + 1);
    }
    engine::ObjectRef& line = lines[index];
    if (!line) {
        line = engine.scene().create("NameLeader");
        auto* sprite = line.addComponent<engine::SpriteDisplay>();
        sprite->picture = engine.resources().picture("button");
        sprite->color = kLeaderColour;
        // Over the pieces, under the names.
        sprite->order = 2;
        line.setParent(canvas::MapParent.object());
    }
    line.setActive(true);
    auto& sprite = *line.component<engine::SpriteDisplay>();
    // Within the screen, where a piece at its edge would have it stand out by half its width.
    const engine::Vec2 lo{std::max(std::min(ends[0].x, ends[1].x) - width / 2, viewMin_.x),
                          std::max(std::min(ends[0].y, ends[1].y) - width / 2, viewMin_.y)};
    const engine::Vec2 hi{std::min(std::max(ends[0].x, ends[1].x) + width / 2, viewMax_.x),
                          std::min(std::max(ends[0].y, ends[1].y) + width / 2, viewMax_.y)};
    line.setLocalScale({1, 1, 1});
    const float scale = line.worldScale().x;
    const engine::Vec2 size = hi - lo;
    if (sprite.picture && sprite.picture->width() > 0 && sprite.picture->height() > 0) {
        sprite.stretch = {size.x / scale / sprite.picture->width(),
                          size.y / scale / sprite.picture->height()};
        const engine::Vec2 middle = (sprite.picture->min + sprite.picture->max) * 0.5f;
        const engine::Vec2 c = (lo + hi) * 0.5f;
        line.setWorldPosition({c.x - middle.x * sprite.stretch.x * scale,
                               c.y - middle.y * sprite.stretch.y * scale, -3.5f});
    }
}

void NameLayout::lay() {
    samplePieces();
    hidden_ = screenFurniture();
    // Names keep off the markers of the areas still to place.
    if (!content::modeInfo(canvas::scoreObj->mode).countries) {
        const float r = 5 * canvas::Scale / canvas::ConstScale;
        for (std::size_t a = 0; a < canvas::CountryLebels.size(); ++a) {
            if (!canvas::success.at(a) && a < static_cast<std::size_t>(canvas::PiecesCount)) {
                hidden_.push_back(
                    ScreenBox::around(areaTarget(static_cast<int>(a)).snapped(), {2 * r, 2 * r}));
            }
        }
    }
    taken_.clear();
    canvas::LaidNames.clear();
    std::size_t leaders = 0;
    const engine::ObjectRef map = canvas::MapParent.object();
    const engine::Vec3 mapAt = map.worldPosition();
    const float mapScale = map.worldScale().x;
    const auto onMap = [&](engine::Vec2 p) {
        return engine::Vec2{(p.x - mapAt.x) / mapScale, (p.y - mapAt.y) / mapScale};
    };
    for (const int a : byPriority()) {
        const auto i = static_cast<std::size_t>(a);
        if (i >= canvas::CountryLebels.size() || !canvas::CountryLebels[i]) {
            continue;
        }
        engine::TextLabel& label = *canvas::CountryLebels[i];
        const ScreenBox extent = ScreenBox::ofName(label, {0, 0, 0});
        const engine::Vec2 half = (extent.max - extent.min) * 0.5f;
        // A name not written (an area the map of what is known leaves unnamed) takes no
        // place and has no leader line.
        std::optional<Placement> placed;
        if (!label.text.empty()) {
            placed = onArea(a, half);
            if (!placed) {
                placed = besideArea(a, half);
            }
        }
        engine::ObjectRef object = canvas::CountryLebels[i].object();
        object.setActive(placed.has_value());
        if (!placed) {
            const std::optional<engine::Vec2> p = pole(a);
            const engine::Vec3 t = areaTarget(a).snapped();
            canvas::LaidNames.push_back({a, onMap(p ? *p : engine::Vec2{t.x, t.y}), false});
            continue;
        }
        object.setWorldPosition({placed->centre.x, placed->centre.y, -4});
        taken_.add({placed->centre - half, placed->centre + half});
        if (placed->leader) {
            drawLeader(leaders++, *placed->leader, kLeaderWidth * label.size);
        }
        canvas::LaidNames.push_back({a, onMap(placed->anchor), true});
    }
    for (std::size_t k = leaders; k < canvas::LeaderLines.size(); ++k) {
        if (canvas::LeaderLines[k]) {
            canvas::LeaderLines[k].setActive(false);
        }
    }
}

} // namespace

void canvas::PlaceLabels() {
    if (!scoreObj || CountryLebels.empty() || !MapParent) {
        return;
    }
    // Kept between calls, as a pinch or a pan lays the names out again and again.
    static NameLayout layout;
    layout.lay();
    LabelsScale = Scale;
    LabelsPan = MapNew;
}

engine::Vec2 canvas::MapToWorld(engine::Vec2 onMap) {
    const engine::ObjectRef map = MapParent.object();
    const engine::Vec3 at = map.worldPosition();
    const float scale = map.worldScale().x;
    return {at.x + onMap.x * scale, at.y + onMap.y * scale};
}
