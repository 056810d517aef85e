#include "render/gl/MapCache.h"

#include "render/gl/EdgeSmoothing.h"
#include "render/gl/TextureSampling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace render {

namespace {

// The texture is shown at most this much larger or smaller than it was made: larger, its
// pixels would show; smaller, its thin lines would flicker.
constexpr float kMostZoom = 1.25f;
// Outlines reach this many pixels past their vertices (they are widened on the screen).
constexpr int kRim = 4;
// The pixels this near the edge of what was drawn before were smoothed without their
// neighbours beyond it.
constexpr int kRead = EdgeSmoothing::kRead;
// Items that changed are drawn again alone while they cover at most this share of the
// screen (one over it); beyond it the texture is made again.
constexpr long kMostRedrawnShare = 4;
// Drawing a part of the texture again costs a pass, about as much as drawing this many pixels.
constexpr long kPassPixels = 128 * 128;
// Pixels that shift by less than this are where they were.
constexpr float kSamePixel = 1e-3f;
// Zooms that differ by less than this share are the same.
constexpr float kSameZoom = 1e-4f;

bool sameScale(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::abs(a);
}

bool wholePixels(float shift) {
    return std::abs(shift - std::round(shift)) <= kSamePixel;
}

// `x` modulo `size`, from 0 to size - 1 whatever the sign of `x`.
int wrapped(int x, int size) {
    return ((x % size) + size) % size;
}

// [from, to) split where it crosses a multiple of `size` (it is at most `size` long): the
// ranges and where each starts in a copy of `size`.
struct Range {
    int from, to, start;
};
int splitAtCopies(int from, int to, int size, std::array<Range, 2>& out) {
    const int seam = from - wrapped(from, size) + size;
    if (to <= seam) {
        out[0] = {from, to, wrapped(from, size)};
        return 1;
    }
    out[0] = {from, seam, wrapped(from, size)};
    out[1] = {seam, to, 0};
    return 2;
}

} // namespace

MapCache::MapCache(Rgba background) : background_(background) {
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Linear: while the run moves, the texture is drawn shifted and scaled.
    sampleLinearClamped();
}

MapCache::~MapCache() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

bool MapCache::note(std::span<const DrawItem> items) {
    std::swap(lastFrame_, items_);
    std::sort(lastFrame_.begin(), lastFrame_.end(),
              [](const Entry& a, const Entry& b) { return a.picture < b.picture; });
    items_.clear();
    for (const DrawItem& item : items) {
        // A picture drawn at another level of detail is the same picture.
        Entry now;
        static_cast<RunPlacement&>(now) = placementIn(item, items.front());
        now.picture = item.picture;
        const auto [from, to] =
            std::equal_range(lastFrame_.begin(), lastFrame_.end(), now,
                             [](const Entry& a, const Entry& b) { return a.picture < b.picture; });
        // One that only came into view is as still as the rest.
        now.still = kRestingFrames;
        if (from != to) {
            const auto was =
                std::find_if(from, to, [&](const Entry& e) { return samePlacement(e, now); });
            now.still = was == to ? 0 : std::min(was->still + 1, kRestingFrames);
        }
        items_.push_back(now);
    }
    // A run that starts with a new picture (the first frame, the map coming on) is new as a
    // whole: drawn directly, its texture made only if it stays.
    return !items.empty() &&
           std::none_of(lastFrame_.begin(), lastFrame_.end(),
                        [&](const Entry& e) { return e.picture == items.front().picture; });
}

MapCache::Box MapCache::bounded(const Entry& entry, const DrawItem& item) {
    auto [found, added] = meshBoxes_.try_emplace(item.mesh);
    Box& own = found->second;
    if (added) {
        own = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
               std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (const Vertex& v : item.mesh->vertices) {
            own.left = std::min(own.left, v.x);
            own.right = std::max(own.right, v.x);
            own.bottom = std::min(own.bottom, v.y);
            own.top = std::max(own.top, v.y);
        }
    }
    if (own.left > own.right) {
        return {0, 0, 0, 0};
    }
    const float x0 = entry.x + entry.scaleX * own.left, x1 = entry.x + entry.scaleX * own.right;
    const float y0 = entry.y + entry.scaleY * own.bottom, y1 = entry.y + entry.scaleY * own.top;
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

MapCache::PixelTransform MapCache::shown(const PixelTransform& now) const {
    if (!sameScale(now.scaleX, madeAt_.scaleX) || !sameScale(now.scaleY, madeAt_.scaleY)) {
        return now;
    }
    return {madeAt_.offsetX + std::round(now.offsetX - madeAt_.offsetX),
            madeAt_.offsetY + std::round(now.offsetY - madeAt_.offsetY), madeAt_.scaleX,
            madeAt_.scaleY};
}

MapCache::Pixels MapCache::onScreen(const Entry& e, const PixelTransform& at) {
    const float x0 = at.offsetX + at.scaleX * e.box.left;
    const float x1 = at.offsetX + at.scaleX * e.box.right;
    const float y0 = at.offsetY + at.scaleY * e.box.bottom;
    const float y1 = at.offsetY + at.scaleY * e.box.top;
    return {static_cast<int>(std::floor(std::min(x0, x1))),
            static_cast<int>(std::floor(std::min(y0, y1))),
            static_cast<int>(std::ceil(std::max(x0, x1))),
            static_cast<int>(std::ceil(std::max(y0, y1)))};
}

bool MapCache::within(const Entry& e, const PixelTransform& at, const Pixels& screen) {
    // The engine leaves out what lies off the screen as the run is placed, not as the
    // texture is shown, on whole pixels: a pixel at an edge is given either way.
    const Pixels p = onScreen(e, at);
    return p.x1 > screen.x0 + 1 && p.x0 < screen.x1 - 1 && p.y1 > screen.y0 + 1 &&
           p.y0 < screen.y1 - 1;
}

MapCache::Pixels MapCache::drawnIn(const Entry& e, const Pixels& window) const {
    // Its pixels in the texture's grid, with its outline and what the smoothing reads.
    const Pixels p = onScreen(e, madeAt_);
    constexpr int pad = kRim + kRead;
    return {std::max(p.x0 - pad, window.x0), std::max(p.y0 - pad, window.y0),
            std::min(p.x1 + pad, window.x1), std::min(p.y1 + pad, window.y1)};
}

bool MapCache::changesWithin(const PixelTransform& at, const Pixels& screen, const Pixels& window,
                             std::vector<Pixels>* redraw) {
    if (held_.empty() || still_.empty() || held_.front().picture != still_.front().picture) {
        return false;
    }
    // The items there on both lists, in the same place and the same order, keep their
    // pixels; the others are drawn again where they were and where they are, if they are few.
    heldMatched_.assign(held_.size(), false);
    stillMatch_.assign(still_.size(), kOutOfView);
    std::size_t lastMatch = 0;
    const auto changed = [&](const Entry& e) {
        return redraw && redrawAlso(drawnIn(e, window), *redraw);
    };
    for (std::size_t s = 0; s < still_.size(); ++s) {
        const Entry& now = still_[s];
        if (!within(now, at, screen)) {
            continue;
        }
        std::size_t h = 0;
        while (h < held_.size() &&
               (heldMatched_[h] || held_[h].picture != now.picture ||
                !samePlacement(held_[h], now) || !within(held_[h], at, screen))) {
            ++h;
        }
        if (h == held_.size()) {
            stillMatch_[s] = kNew;
            if (!changed(now)) {
                return false;
            }
            continue;
        }
        if (h < lastMatch) {
            return false; // drawn in another order
        }
        heldMatched_[h] = true;
        stillMatch_[s] = h;
        lastMatch = h;
    }
    for (std::size_t h = 0; h < held_.size(); ++h) {
        if (!heldMatched_[h] && within(held_[h], at, screen) && !changed(held_[h])) {
            return false;
        }
    }
    return true;
}

bool MapCache::redrawAlso(Pixels part, std::vector<Pixels>& redraw) const {
    const auto area = [](const Pixels& p) {
        return static_cast<long>(p.x1 - p.x0) * (p.y1 - p.y0);
    };
    if (part.x0 < part.x1 && part.y0 < part.y1) {
        // Each part is a pass of its own, which costs about as much as drawing kPassPixels:
        // parts near each other are drawn as one.
        for (auto other = redraw.begin(); other != redraw.end();) {
            const Pixels joined{std::min(part.x0, other->x0), std::min(part.y0, other->y0),
                                std::max(part.x1, other->x1), std::max(part.y1, other->y1)};
            if (area(joined) <= area(part) + area(*other) + kPassPixels) {
                part = joined;
                redraw.erase(other);
                other = redraw.begin();
            } else {
                ++other;
            }
        }
        redraw.push_back(part);
    }
    long cost = 0;
    for (const Pixels& p : redraw) {
        cost += area(p) + kPassPixels;
    }
    return cost <= static_cast<long>(textureWidth_) * textureHeight_ / kMostRedrawnShare;
}

bool MapCache::covers(const PixelTransform& now, int width, int height) const {
    if (!valid_ || width != textureWidth_ || height != textureHeight_) {
        return false;
    }
    const float zoomX = now.scaleX / madeAt_.scaleX, zoomY = now.scaleY / madeAt_.scaleY;
    for (const float zoom : {zoomX, zoomY}) {
        // A texture made for a zoom out is shown at the most zoom at first: up to rounding.
        if (!(zoom <= kMostZoom * (1 + kSameZoom) && zoom >= 1 / kMostZoom)) {
            return false;
        }
    }
    // The screen, in the grid the texture was made in, must lie within the texture.
    const PixelTransform at = shown(now);
    const auto covered = [](float offset, float scale, float madeOffset, float madeScale,
                            int screen, int origin) {
        const auto grid = [&](float pixel) {
            return madeOffset + madeScale * (pixel - offset) / scale;
        };
        const float a = grid(0), b = grid(static_cast<float>(screen));
        return std::min(a, b) >= static_cast<float>(origin) - 0.5f &&
               std::max(a, b) <= static_cast<float>(origin + screen) + 0.5f;
    };
    return covered(at.offsetX, at.scaleX, madeAt_.offsetX, madeAt_.scaleX, width, originX_) &&
           covered(at.offsetY, at.scaleY, madeAt_.offsetY, madeAt_.scaleY, height, originY_);
}

bool MapCache::fits(const PixelTransform& now, int width, int height) {
    return covers(now, width, height) &&
           changesWithin(shown(now), {0, 0, width, height}, {}, nullptr);
}

bool MapCache::exact(const PixelTransform& now) const {
    return sameScale(now.scaleX, madeAt_.scaleX) && sameScale(now.scaleY, madeAt_.scaleY) &&
           wholePixels(now.offsetX - madeAt_.offsetX) && wholePixels(now.offsetY - madeAt_.offsetY);
}

MapCache::Placement MapCache::place(std::span<const DrawItem> items, const View& view, int width,
                                    int height, bool changed, EdgeSmoothing& smoothing,
                                    const DrawRun& drawRun) {
    const PixelTransform now = placedAt(items.front(), view, width, height);
    noteMotion(now);
    if (note(items)) {
        valid_ = false;
        stillSinceNew_ = true;
        changesWhileStill_ = 0;
        return {};
    }
    stillSinceNew_ = stillSinceNew_ && stillFrames_ > 0;
    changesWhileStill_ += changed ? 1 : 0;
    sortStillFromMoving(items);
    Placement placement;
    if (!keepTextureUp(now, view, width, height, smoothing, drawRun, placement)) {
        return {};
    }
    settled_ = moving_.empty() && exact(now) && fits(now, width, height);
    placement.texture = texture_;
    placement.framebuffer = framebuffer_;
    placeParts(shown(now), view, placement);
    placement.moving = moving_;
    if (!moving_.empty()) {
        boundMoving(items, now, width, height, placement);
    }
    return placement;
}

MapCache::PixelTransform MapCache::placedAt(const DrawItem& anchor, const View& view, int width,
                                            int height) {
    const float pixelsX = static_cast<float>(width) / (2 * view.halfWidth);
    const float pixelsY = static_cast<float>(height) / (2 * view.halfHeight);
    return {(anchor.x - (view.centerX - view.halfWidth)) * pixelsX,
            (anchor.y - (view.centerY - view.halfHeight)) * pixelsY,
            nonZeroScale(anchor.scaleX) * pixelsX, nonZeroScale(anchor.scaleY) * pixelsY};
}

void MapCache::noteMotion(const PixelTransform& now) {
    const bool still = sameScale(now.scaleX, last_.scaleX) && sameScale(now.scaleY, last_.scaleY) &&
                       std::abs(now.offsetX - last_.offsetX) <= kSamePixel &&
                       std::abs(now.offsetY - last_.offsetY) <= kSamePixel;
    stillFrames_ = still ? stillFrames_ + 1 : 0;
    before_ = last_;
    last_ = now;
    ++framesSinceMade_;
    settled_ = false;
}

void MapCache::sortStillFromMoving(std::span<const DrawItem> items) {
    // What moves on its own (a dragged piece, the candidate on its card) is drawn over the
    // texture each frame; the rest is in the texture.
    still_.clear();
    stillItems_.clear();
    moving_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items_[i].still >= kRestingFrames) {
            items_[i].box = bounded(items_[i], items[i]);
            still_.push_back(items_[i]);
            stillItems_.push_back(items[i]);
        } else {
            moving_.push_back(items[i]);
        }
    }
}

bool MapCache::keepTextureUp(const PixelTransform& now, const View& view, int width, int height,
                             EdgeSmoothing& smoothing, const DrawRun& drawRun,
                             Placement& placement) {
    const bool resting = stillFrames_ >= kRestingFrames;
    if (fits(now, width, height) && (!resting || exact(now))) {
        return true;
    }
    // A pan keeps what it can, a zoom what stays within the texture; a resting run off the
    // texture's pixels is made again.
    placement.updated =
        (!resting || exact(now)) && (scroll(now, view, width, height, smoothing, drawRun) ||
                                     mend(now, view, width, height, smoothing, drawRun));
    if (placement.updated) {
        return true;
    }
    if (framesSinceMade_ < kRestingFrames) {
        // Changing faster than a texture pays for itself: drawn directly meanwhile.
        return false;
    }
    if (!valid_ && stillSinceNew_ && changesWhileStill_ < kRestingFrames) {
        // Standing still since it came and drawn again only now and then (a menu at rest), the
        // run costs less drawn than kept: its texture is made once it moves or frames that
        // change keep coming over it (a board's timer, a piece gliding, a button fading).
        settled_ = moving_.empty();
        return false;
    }
    make(view, now, width, height, smoothing, drawRun);
    if (!valid_) {
        // No texture can be made of it (none of it on the screen): drawn directly each frame,
        // the same while it rests.
        settled_ = moving_.empty();
        return false;
    }
    placement.made = true;
    return true;
}

MapCache::PixelTransform MapCache::gridFor(const PixelTransform& now, int width, int height) const {
    const bool zoomingOut = now.scaleX < before_.scaleX && now.scaleY < before_.scaleY;
    if (stillFrames_ >= kRestingFrames || !zoomingOut) {
        return now;
    }
    // Zooming out, a texture at the screen's zoom would be outgrown at once: it is made at
    // the zoom it will show at the most, about the point the zoom is about (where the last
    // two frames put the same point of the run), so the screen grows into it; at rest it is
    // made again at the screen's zoom, as after a zoom in.
    const auto about = [](float offset, float scale, float lastOffset, float lastScale,
                          int screen) {
        const float fixed = (lastOffset * scale - offset * lastScale) / (scale - lastScale);
        const float pixel = std::clamp(fixed, 0.f, static_cast<float>(screen));
        const float made = scale / kMostZoom;
        return std::array{pixel - made * (pixel - offset) / scale, made};
    };
    const auto [offsetX, scaleX] =
        about(now.offsetX, now.scaleX, before_.offsetX, before_.scaleX, width);
    const auto [offsetY, scaleY] =
        about(now.offsetY, now.scaleY, before_.offsetY, before_.scaleY, height);
    return {offsetX, offsetY, scaleX, scaleY};
}

void MapCache::boundMoving(std::span<const DrawItem> items, const PixelTransform& now, int width,
                           int height, Placement& placement) {
    // The pixels they cover, with their outlines and the smoothing's samples.
    float x0 = static_cast<float>(width), y0 = static_cast<float>(height), x1 = 0, y1 = 0;
    for (std::size_t i = 0, m = 0; i < items.size(); ++i) {
        if (items_[i].still >= kRestingFrames) {
            continue;
        }
        const Box box = bounded(items_[i], moving_[m++]);
        for (const float x : {box.left, box.right}) {
            x0 = std::min(x0, now.offsetX + now.scaleX * x);
            x1 = std::max(x1, now.offsetX + now.scaleX * x);
        }
        for (const float y : {box.bottom, box.top}) {
            y0 = std::min(y0, now.offsetY + now.scaleY * y);
            y1 = std::max(y1, now.offsetY + now.scaleY * y);
        }
    }
    placement.movingX = std::max(0, static_cast<int>(std::floor(x0)) - kRim);
    placement.movingY = std::max(0, static_cast<int>(std::floor(y0)) - kRim);
    placement.movingWidth =
        std::min(width, static_cast<int>(std::ceil(x1)) + kRim) - placement.movingX;
    placement.movingHeight =
        std::min(height, static_cast<int>(std::ceil(y1)) + kRim) - placement.movingY;
}

MapCache::WorldPoint MapCache::world(int gridX, int gridY, const PixelTransform& now,
                                     const View& view) const {
    const float unitX = (static_cast<float>(gridX) - madeAt_.offsetX) / madeAt_.scaleX;
    const float unitY = (static_cast<float>(gridY) - madeAt_.offsetY) / madeAt_.scaleY;
    const float pixelsX = static_cast<float>(textureWidth_) / (2 * view.halfWidth);
    const float pixelsY = static_cast<float>(textureHeight_) / (2 * view.halfHeight);
    return {view.centerX - view.halfWidth + (now.offsetX + now.scaleX * unitX) / pixelsX,
            view.centerY - view.halfHeight + (now.offsetY + now.scaleY * unitY) / pixelsY};
}

void MapCache::placeParts(const PixelTransform& now, const View& view, Placement& placement) const {
    std::array<Range, 2> columns, rows;
    const int columnCount =
        splitAtCopies(originX_, originX_ + textureWidth_, textureWidth_, columns);
    const int rowCount = splitAtCopies(originY_, originY_ + textureHeight_, textureHeight_, rows);
    const float w = static_cast<float>(textureWidth_), h = static_cast<float>(textureHeight_);
    // Shown at the zoom it was made at, the grid's pixels are the screen's, shifted.
    placement.onPixels =
        sameScale(now.scaleX, madeAt_.scaleX) && sameScale(now.scaleY, madeAt_.scaleY);
    const auto shiftX = static_cast<int>(std::lround(now.offsetX - madeAt_.offsetX));
    const auto shiftY = static_cast<int>(std::lround(now.offsetY - madeAt_.offsetY));
    placement.partCount = 0;
    for (int c = 0; c < columnCount; ++c) {
        for (int r = 0; r < rowCount; ++r) {
            const Range& x = columns[static_cast<std::size_t>(c)];
            const Range& y = rows[static_cast<std::size_t>(r)];
            Part& part = placement.parts[static_cast<std::size_t>(placement.partCount++)];
            const WorldPoint from = world(x.from, y.from, now, view);
            const WorldPoint to = world(x.to, y.to, now, view);
            part.left = from.x;
            part.bottom = from.y;
            part.right = to.x;
            part.top = to.y;
            part.u0 = static_cast<float>(x.start) / w;
            part.u1 = static_cast<float>(x.start + x.to - x.from) / w;
            part.v0 = static_cast<float>(y.start) / h;
            part.v1 = static_cast<float>(y.start + y.to - y.from) / h;
            part.texelX = x.start;
            part.texelY = y.start;
            part.screenX = x.from + shiftX;
            part.screenY = y.from + shiftY;
            part.width = x.to - x.from;
            part.height = y.to - y.from;
        }
    }
}

bool MapCache::scroll(const PixelTransform& now, const View& view, int width, int height,
                      EdgeSmoothing& smoothing, const DrawRun& drawRun) {
    if (!valid_ || width != textureWidth_ || height != textureHeight_ ||
        !sameScale(now.scaleX, madeAt_.scaleX) || !sameScale(now.scaleY, madeAt_.scaleY)) {
        return false;
    }
    // The screen's pixels in the texture's grid, as the texture is shown.
    const PixelTransform at = shown(now);
    const int toX = static_cast<int>(std::lround(madeAt_.offsetX - at.offsetX));
    const int toY = static_cast<int>(std::lround(madeAt_.offsetY - at.offsetY));
    const int dx = toX - originX_, dy = toY - originY_;
    if (std::abs(dx) >= width || std::abs(dy) >= height) {
        return false;
    }
    // What stays in view, on the screen, must show as it did, but for the pixels drawn again
    // next to what came into view: an outline of a picture that came into view reaches them.
    const Pixels kept{std::max(originX_, toX) - toX + (dx < 0 ? kRead : 0),
                      std::max(originY_, toY) - toY + (dy < 0 ? kRead : 0),
                      std::min(originX_, toX) + width - toX - (dx > 0 ? kRead : 0),
                      std::min(originY_, toY) + height - toY - (dy > 0 ? kRead : 0)};
    redraw_.clear();
    if (!changesWithin(at, kept, {toX, toY, toX + width, toY + height}, &redraw_)) {
        return false;
    }
    originX_ = toX;
    originY_ = toY;
    // The pixels that came into view, and those kept next to them, which were smoothed
    // without them.
    if (dx != 0) {
        const int from = dx > 0 ? toX + width - dx - kRead : toX;
        const int to = dx > 0 ? toX + width : toX - dx + kRead;
        draw({std::max(from, toX), toY, std::min(to, toX + width), toY + height}, now, view,
             smoothing, drawRun);
    }
    if (dy != 0) {
        const int from = dy > 0 ? toY + height - dy - kRead : toY;
        const int to = dy > 0 ? toY + height : toY - dy + kRead;
        draw({toX, std::max(from, toY), toX + width, std::min(to, toY + height)}, now, view,
             smoothing, drawRun);
    }
    for (const Pixels& part : redraw_) {
        draw(part, now, view, smoothing, drawRun);
    }
    held_ = still_;
    return true;
}

bool MapCache::mend(const PixelTransform& now, const View& view, int width, int height,
                    EdgeSmoothing& smoothing, const DrawRun& drawRun) {
    if (sameScale(now.scaleX, madeAt_.scaleX) || !covers(now, width, height)) {
        return false;
    }
    const Pixels screen{0, 0, width, height};
    const Pixels window{originX_, originY_, originX_ + width, originY_ + height};
    redraw_.clear();
    if (!changesWithin(now, screen, window, &redraw_)) {
        return false;
    }
    // Shown at another zoom, the texture may show more than the engine gave (it leaves out
    // what lies off the screen): what it holds out of view is kept as it is, but where a part
    // drawn again covers it, which then draws it again in full, for it may have changed.
    std::vector<bool> kept(held_.size());
    for (std::size_t h = 0; h < held_.size(); ++h) {
        kept[h] = !heldMatched_[h] && !within(held_[h], now, screen);
    }
    for (bool more = true; more;) {
        more = false;
        for (std::size_t h = 0; h < held_.size(); ++h) {
            const Pixels p = drawnIn(held_[h], window);
            if (kept[h] && std::any_of(redraw_.begin(), redraw_.end(), [&](const Pixels& r) {
                    return p.x0 < r.x1 && r.x0 < p.x1 && p.y0 < r.y1 && r.y0 < p.y1;
                })) {
                kept[h] = false;
                more = true;
                if (!redrawAlso(p, redraw_)) {
                    return false;
                }
            }
        }
    }
    for (const Pixels& part : redraw_) {
        draw(part, now, view, smoothing, drawRun);
    }
    // What the texture holds now, in drawing order: what is in view, what was kept out of it.
    std::vector<Entry> holds;
    std::size_t h = 0;
    for (std::size_t s = 0; s < still_.size(); ++s) {
        if (stillMatch_[s] == kOutOfView) {
            continue;
        }
        for (; stillMatch_[s] != kNew && h < stillMatch_[s]; ++h) {
            if (kept[h]) {
                holds.push_back(held_[h]);
            }
        }
        h = stillMatch_[s] == kNew ? h : stillMatch_[s] + 1;
        holds.push_back(still_[s]);
    }
    for (; h < held_.size(); ++h) {
        if (kept[h]) {
            holds.push_back(held_[h]);
        }
    }
    held_ = std::move(holds);
    return true;
}

void MapCache::make(const View& view, const PixelTransform& now, int width, int height,
                    EdgeSmoothing& smoothing, const DrawRun& drawRun) {
    valid_ = false;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (width > largest || height > largest || width <= 0 || height <= 0) {
        return;
    }
    if (width != textureWidth_ || height != textureHeight_) {
        textureWidth_ = width;
        textureHeight_ = height;
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Two bytes a pixel: the map's flat colours move by at most a step of 1/64 or 1/32,
        // and a screen-sized texture costs half as much. Four where the GL cannot draw so.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                     nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    }
    madeAt_ = gridFor(now, width, height);
    originX_ = originY_ = 0;
    draw({0, 0, width, height}, now, view, smoothing, drawRun);
    held_ = still_;
    valid_ = true;
    framesSinceMade_ = 0;
}

void MapCache::draw(const Pixels& grid, const PixelTransform& now, const View& view,
                    EdgeSmoothing& smoothing, const DrawRun& drawRun) {
    if (grid.x0 >= grid.x1 || grid.y0 >= grid.y1) {
        return;
    }
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    std::array<Range, 2> columns, rows;
    const int columnCount = splitAtCopies(grid.x0, grid.x1, textureWidth_, columns);
    const int rowCount = splitAtCopies(grid.y0, grid.y1, textureHeight_, rows);
    for (int c = 0; c < columnCount; ++c) {
        for (int r = 0; r < rowCount; ++r) {
            const Range& x = columns[static_cast<std::size_t>(c)];
            const Range& y = rows[static_cast<std::size_t>(r)];
            drawPart({x.from, y.from, x.to, y.to}, x.start, y.start, now, view, smoothing, drawRun);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, textureWidth_, textureHeight_);
}

void MapCache::drawPart(const Pixels& grid, int texelX, int texelY, const PixelTransform& now,
                        const View& view, EdgeSmoothing& smoothing, const DrawRun& drawRun) {
    // What pixels of the grid show in world units: the grid's pixels are the screen's,
    // shifted.
    const auto shownBy = [&](const Pixels& pixels) {
        const WorldPoint corner = world(pixels.x0, pixels.y0, now, view);
        View part;
        part.halfWidth = view.halfWidth * static_cast<float>(pixels.x1 - pixels.x0) /
                         static_cast<float>(textureWidth_) * now.scaleX / madeAt_.scaleX;
        part.halfHeight = view.halfHeight * static_cast<float>(pixels.y1 - pixels.y0) /
                          static_cast<float>(textureHeight_) * now.scaleY / madeAt_.scaleY;
        part.centerX = corner.x + part.halfWidth;
        part.centerY = corner.y + part.halfHeight;
        return part;
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Drawn with the pixels the smoothing reads round it, within the texture's view; each
    // part as the whole texture would be drawn, moved by whole pixels, so that parts drawn
    // at different times meet without a seam.
    const Pixels within{originX_, originY_, originX_ + textureWidth_, originY_ + textureHeight_};
    const View whole = shownBy(within);
    smoothing.smooth(grid, within, texelX - grid.x0, texelY - grid.y0, [&](const Pixels& drawn) {
        glViewport(within.x0 - drawn.x0, within.y0 - drawn.y0, textureWidth_, textureHeight_);
        glClearColor(background_.r, background_.g, background_.b, background_.a);
        glClear(GL_COLOR_BUFFER_BIT);
        drawRun(stillItems_, whole, shownBy(drawn));
    });
}

} // namespace render
