#include "render/gl/MapCache.h"

#include "render/gl/EdgeSmoothing.h"
#include "render/gl/TextureSampling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace render {

namespace {

// The texture reaches this share of the screen past each of its edges, so that a pan or a
// zoom out (to 1 / (1 + 2 * kMargin)) stays within it.
constexpr float kMargin = 0.125f;
// The texture is shown at most this much larger or smaller than it was made: larger, its
// pixels would show; smaller, its thin lines would flicker.
constexpr float kMostZoom = 1.25f;
// Outlines reach this many pixels past their vertices (they are widened on the screen), and
// the smoothing reads a pixel past what it smooths.
constexpr int kRim = 4;
// Pixels that shift by less than this are where they were.
constexpr float kSamePixel = 1e-3f;

bool sameScale(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::abs(a);
}

bool wholePixels(float shift) {
    return std::abs(shift - std::round(shift)) <= kSamePixel;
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

MapCache::Entry MapCache::bounded(Entry entry, const DrawItem& item) {
    entry.left = entry.bottom = std::numeric_limits<float>::max();
    entry.right = entry.top = std::numeric_limits<float>::lowest();
    for (const Vertex& v : item.mesh->vertices) {
        const float x = entry.x + entry.scaleX * v.x, y = entry.y + entry.scaleY * v.y;
        entry.left = std::min(entry.left, x);
        entry.right = std::max(entry.right, x);
        entry.bottom = std::min(entry.bottom, y);
        entry.top = std::max(entry.top, y);
    }
    return entry;
}

bool MapCache::holdsTheseItems(const PixelTransform& now, int width, int height) const {
    const auto onScreen = [&](const Entry& e) {
        const float x0 = now.offsetX + now.scaleX * e.left, x1 = now.offsetX + now.scaleX * e.right;
        const float y0 = now.offsetY + now.scaleY * e.bottom, y1 = now.offsetY + now.scaleY * e.top;
        const float rim = kRim;
        return std::max(x0, x1) + rim > 0 && std::min(x0, x1) - rim < static_cast<float>(width) &&
               std::max(y0, y1) + rim > 0 && std::min(y0, y1) - rim < static_cast<float>(height);
    };
    if (held_.empty() || still_.empty() || held_.front().picture != still_.front().picture) {
        return false;
    }
    // The items in the texture's order, those of the texture between them out of view.
    std::size_t next = 0;
    for (const Entry& item : still_) {
        while (next < held_.size() &&
               !(held_[next].picture == item.picture && samePlacement(held_[next], item))) {
            if (onScreen(held_[next++])) {
                return false;
            }
        }
        if (next == held_.size()) {
            return false;
        }
        ++next;
    }
    return std::none_of(held_.begin() + static_cast<std::ptrdiff_t>(next), held_.end(), onScreen);
}

bool MapCache::fits(const PixelTransform& now, int width, int height) const {
    if (!valid_ || width != screenWidth_ || height != screenHeight_ ||
        !holdsTheseItems(now, width, height)) {
        return false;
    }
    const float zoomX = now.scaleX / madeAt_.scaleX, zoomY = now.scaleY / madeAt_.scaleY;
    for (const float zoom : {zoomX, zoomY}) {
        if (!(zoom <= kMostZoom && zoom >= 1 / kMostZoom)) {
            return false;
        }
    }
    // The run's part of the screen must lie within the texture.
    const auto covered = [](float offset, float scale, float runA, float runB, float unitA,
                            float unitB, float screen) {
        const float a = offset + scale * runA, b = offset + scale * runB;
        const float run0 = std::max(0.f, std::min(a, b)), run1 = std::min(screen, std::max(a, b));
        const float t0 = offset + scale * unitA, t1 = offset + scale * unitB;
        return run0 >= run1 || (run0 >= std::min(t0, t1) - 0.5f && run1 <= std::max(t0, t1) + 0.5f);
    };
    return covered(now.offsetX, now.scaleX, runLeft_, runRight_, unitLeft_, unitRight_,
                   static_cast<float>(width)) &&
           covered(now.offsetY, now.scaleY, runBottom_, runTop_, unitBottom_, unitTop_,
                   static_cast<float>(height));
}

bool MapCache::exact(const PixelTransform& now) const {
    return sameScale(now.scaleX, madeAt_.scaleX) && sameScale(now.scaleY, madeAt_.scaleY) &&
           wholePixels(now.offsetX - madeAt_.offsetX) && wholePixels(now.offsetY - madeAt_.offsetY);
}

MapCache::Placement MapCache::place(std::span<const DrawItem> items, const View& view, int width,
                                    int height, EdgeSmoothing& smoothing, const DrawRun& drawRun) {
    const DrawItem& anchor = items.front();
    const float pixelsX = static_cast<float>(width) / (2 * view.halfWidth);
    const float pixelsY = static_cast<float>(height) / (2 * view.halfHeight);
    const PixelTransform now{(anchor.x - (view.centerX - view.halfWidth)) * pixelsX,
                             (anchor.y - (view.centerY - view.halfHeight)) * pixelsY,
                             nonZeroScale(anchor.scaleX) * pixelsX,
                             nonZeroScale(anchor.scaleY) * pixelsY};
    const bool still = sameScale(now.scaleX, last_.scaleX) && sameScale(now.scaleY, last_.scaleY) &&
                       std::abs(now.offsetX - last_.offsetX) <= kSamePixel &&
                       std::abs(now.offsetY - last_.offsetY) <= kSamePixel;
    stillFrames_ = still ? stillFrames_ + 1 : 0;
    last_ = now;
    ++framesSinceMade_;
    settled_ = false;
    if (note(items)) {
        valid_ = false;
        return {};
    }
    // What moves on its own (a dragged piece, the candidate on its card) is drawn over the
    // texture each frame; the rest is in the texture.
    still_.clear();
    stillItems_.clear();
    moving_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items_[i].still >= kRestingFrames) {
            still_.push_back(items_[i]);
            stillItems_.push_back(items[i]);
        } else {
            moving_.push_back(items[i]);
        }
    }
    const bool remake =
        !fits(now, width, height) || (stillFrames_ >= kRestingFrames && !exact(now));
    if (remake) {
        if (framesSinceMade_ < kRestingFrames) {
            // Changing faster than a texture pays for itself: drawn directly meanwhile.
            return {};
        }
        make(view, now, width, height, smoothing, drawRun);
        if (!valid_) {
            // No texture can be made of it (none of it on the screen): drawn directly
            // each frame, the same while it rests.
            settled_ = moving_.empty();
            return {};
        }
    }
    settled_ = moving_.empty() && exact(now);
    const auto world = [&](float unitX, float unitY, float& x, float& y) {
        x = anchor.x + nonZeroScale(anchor.scaleX) * unitX;
        y = anchor.y + nonZeroScale(anchor.scaleY) * unitY;
    };
    Placement placement;
    placement.texture = texture_;
    placement.made = remake;
    world(unitLeft_, unitBottom_, placement.left, placement.bottom);
    world(unitRight_, unitTop_, placement.right, placement.top);
    placement.moving = moving_;
    if (!moving_.empty()) {
        // The pixels they cover, with their outlines and the smoothing's samples.
        float x0 = static_cast<float>(width), y0 = static_cast<float>(height), x1 = 0, y1 = 0;
        for (std::size_t i = 0, m = 0; i < items.size(); ++i) {
            if (items_[i].still >= kRestingFrames) {
                continue;
            }
            const Entry e = bounded(items_[i], moving_[m++]);
            for (const float x : {e.left, e.right}) {
                x0 = std::min(x0, now.offsetX + now.scaleX * x);
                x1 = std::max(x1, now.offsetX + now.scaleX * x);
            }
            for (const float y : {e.bottom, e.top}) {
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
    return placement;
}

void MapCache::make(const View& view, const PixelTransform& now, int width, int height,
                    EdgeSmoothing& smoothing, const DrawRun& drawRun) {
    valid_ = false;
    // What the run covers, in its units.
    float left = std::numeric_limits<float>::max(), bottom = left;
    float right = std::numeric_limits<float>::lowest(), top = right;
    held_.clear();
    for (std::size_t i = 0; i < still_.size(); ++i) {
        const Entry& e = held_.emplace_back(bounded(still_[i], stillItems_[i]));
        left = std::min(left, e.left);
        right = std::max(right, e.right);
        bottom = std::min(bottom, e.bottom);
        top = std::max(top, e.top);
    }
    if (left > right) {
        return;
    }
    // That part of the screen and its margin, in whole pixels, a rim round it for outlines and
    // the smoothing's samples.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const auto span = [&](float offset, float scale, float runA, float runB, int screen, int& from,
                          int& to) {
        const float a = offset + scale * runA, b = offset + scale * runB;
        const float margin = std::ceil(kMargin * static_cast<float>(screen));
        from = static_cast<int>(std::max(-margin, std::floor(std::min(a, b)) - kRim));
        to = static_cast<int>(
            std::min(static_cast<float>(screen) + margin, std::ceil(std::max(a, b)) + kRim));
        to = std::min(to, from + largest);
        return from < to;
    };
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!span(now.offsetX, now.scaleX, left, right, width, x0, x1) ||
        !span(now.offsetY, now.scaleY, bottom, top, height, y0, y1)) {
        return;
    }
    textureWidth_ = x1 - x0;
    textureHeight_ = y1 - y0;
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureWidth_, textureHeight_, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);

    // The view of those pixels: the screen's, shifted by whole pixels, so the run lands on
    // the same pixels as on the screen.
    const float pixelsX = static_cast<float>(width) / (2 * view.halfWidth);
    const float pixelsY = static_cast<float>(height) / (2 * view.halfHeight);
    const float viewLeft = view.centerX - view.halfWidth;
    const float viewBottom = view.centerY - view.halfHeight;
    View part;
    part.halfWidth = static_cast<float>(textureWidth_) / (2 * pixelsX);
    part.halfHeight = static_cast<float>(textureHeight_) / (2 * pixelsY);
    part.centerX = viewLeft + static_cast<float>(x0) / pixelsX + part.halfWidth;
    part.centerY = viewBottom + static_cast<float>(y0) / pixelsY + part.halfHeight;

    smoothing.begin(textureWidth_, textureHeight_);
    glViewport(0, 0, textureWidth_, textureHeight_);
    glClearColor(background_.r, background_.g, background_.b, background_.a);
    glClear(GL_COLOR_BUFFER_BIT);
    drawRun(stillItems_, part);
    smoothing.finish();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, width, height);

    unitLeft_ = (static_cast<float>(x0) - now.offsetX) / now.scaleX;
    unitRight_ = (static_cast<float>(x1) - now.offsetX) / now.scaleX;
    unitBottom_ = (static_cast<float>(y0) - now.offsetY) / now.scaleY;
    unitTop_ = (static_cast<float>(y1) - now.offsetY) / now.scaleY;
    runLeft_ = left;
    runRight_ = right;
    runBottom_ = bottom;
    runTop_ = top;
    screenWidth_ = width;
    screenHeight_ = height;
    madeAt_ = now;
    valid_ = true;
    framesSinceMade_ = 0;
}

} // namespace render
