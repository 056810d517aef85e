#pragma once

#include "render/DrawList.h"
#include "render/gl/RunPlacement.h"

#include <GLES2/gl2.h>

#include <functional>
#include <span>
#include <vector>

namespace render {

class EdgeSmoothing;

/// The first run of vector pictures (the map and its pieces) kept as a smoothed texture
/// while it only moves or zooms as a whole, for a rasteriser on the CPU: a pinch or a pan
/// then draws one textured rectangle instead of the run's triangles and the smoothing pass.
/// The texture is made at the zoom it is shown at, over the screen and a margin around it;
/// it is made again when the view leaves it, when the zoom strays too far from it, and, so
/// that a resting map is as crisp as when drawn directly, when the run stops moving.
class MapCache {
  public:
    /// After this many frames in one place an item (or the run) is at rest: a gesture may
    /// skip a frame or two between its moves.
    static constexpr int kRestingFrames = 3;

    /// Where the texture goes on the screen: world corners and its texture; and the items
    /// that move on their own, to be drawn over it, with the pixels they cover.
    struct Placement {
        GLuint texture = 0;
        float left = 0, bottom = 0, right = 0, top = 0;
        bool made = false; // made again for this frame
        std::span<const DrawItem> moving;
        int movingX = 0, movingY = 0, movingWidth = 0, movingHeight = 0;
    };
    /// Draws `view` of `items` into the bound framebuffer, over the cleared background.
    using DrawRun = std::function<void(std::span<const DrawItem> items, const View& view)>;

    explicit MapCache(Rgba background);
    ~MapCache();
    MapCache(const MapCache&) = delete;
    MapCache& operator=(const MapCache&) = delete;

    /// Called once a frame with the run (`items`, all vector) as `view` shows it on a
    /// framebuffer of `width` x `height` pixels. Returns where to draw the texture, made
    /// again first when it has to be, with `smoothing` over `drawRun`'s result; or nothing
    /// (texture 0) while the run changes from frame to frame: then draw it directly.
    Placement place(std::span<const DrawItem> items, const View& view, int width, int height,
                    EdgeSmoothing& smoothing, const DrawRun& drawRun);
    /// Whether the last `place`, called again with the same run, would draw it the same:
    /// nothing in it still moving, its texture exact or none to be made.
    bool settled() const { return settled_; }

  private:
    /// What one item of the run shows and where, relative to the first item; in the
    /// texture's list also what it covers, in the run's units.
    struct Entry : RunPlacement {
        const void* picture = nullptr;
        int still = 0; // frames it has not moved for, up to kRestingFrames
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    /// Run units to screen pixels: pixel = offset + scale * unit, on each axis.
    struct PixelTransform {
        float offsetX = 0, offsetY = 0, scaleX = 0, scaleY = 0;
    };
    /// Notes this frame's items and how long each has been still; whether the run is new.
    bool note(std::span<const DrawItem> items);
    /// `entry` with what `item` covers.
    static Entry bounded(Entry entry, const DrawItem& item);
    /// Whether the texture shows every resting item of this frame where it is, and no other
    /// on the screen (pictures out of view come and go from the run).
    bool holdsTheseItems(const PixelTransform& now, int width, int height) const;
    /// Whether the texture can stand for the run as `now` places it.
    bool fits(const PixelTransform& now, int width, int height) const;
    /// Whether the texture shows the run pixel for pixel as `now` places it.
    bool exact(const PixelTransform& now) const;
    void make(const View& view, const PixelTransform& now, int width, int height,
              EdgeSmoothing& smoothing, const DrawRun& drawRun);

    Rgba background_;
    std::vector<Entry> items_;     // this frame's, in drawing order
    std::vector<Entry> lastFrame_; // the last frame's, by picture
    std::vector<Entry> still_;     // this frame's at rest, in drawing order
    std::vector<DrawItem> stillItems_, moving_;
    std::vector<Entry> held_; // the texture's, in drawing order
    PixelTransform last_;
    int stillFrames_ = 0;     // frames since the run last moved
    int framesSinceMade_ = 0; // frames since the texture was last made
    bool valid_ = false;
    bool settled_ = false;
    // The texture: the run's units it spans, and the transform it was made at.
    GLuint framebuffer_ = 0, texture_ = 0;
    int textureWidth_ = 0, textureHeight_ = 0;
    float unitLeft_ = 0, unitBottom_ = 0, unitRight_ = 0, unitTop_ = 0;
    // What the run covers, in its units, when the texture was made.
    float runLeft_ = 0, runBottom_ = 0, runRight_ = 0, runTop_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
    PixelTransform madeAt_;
};

} // namespace render
