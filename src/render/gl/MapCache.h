#pragma once

#include "render/DrawList.h"
#include "render/gl/EdgeSmoothing.h"
#include "render/gl/RunPlacement.h"

#include <GLES2/gl2.h>

#include <array>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

namespace render {

/// The first run of vector pictures (the map and its pieces) kept as a smoothed texture
/// while it only moves or zooms as a whole, for a rasteriser on the CPU: a pinch or a pan
/// then draws the texture instead of the run's triangles and the smoothing pass.
/// The texture is as large as the screen and made at the zoom it is shown at, or, while the
/// run zooms out, at a smaller zoom that reaches past the screen, which the screen then
/// grows into. A pan keeps what stays in view and draws only what came into view, where
/// what left it was: the texture wraps round at its edges; a zoom within it draws only what
/// changed or came into view. It is made again when the zoom strays too far from it or the
/// view leaves it otherwise, and, so that a resting map is as crisp as when drawn directly,
/// when the run stops off its pixels.
class MapCache {
  public:
    /// After this many frames in one place an item (or the run) is at rest: a gesture may
    /// skip a frame or two between its moves.
    static constexpr int kRestingFrames = 3;

    /// A rectangle of the texture and where it goes: world corners, texture corners; and, when
    /// it is shown pixel for pixel, its texels and the screen's pixels.
    struct Part {
        float left = 0, bottom = 0, right = 0, top = 0;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        int texelX = 0, texelY = 0, screenX = 0, screenY = 0, width = 0, height = 0;
    };
    /// Where the texture goes on the screen, in up to four parts side by side; and the items
    /// that move on their own, to be drawn over it, with the pixels they cover.
    struct Placement {
        GLuint texture = 0;
        GLuint framebuffer = 0; // the texture's, to copy from
        std::array<Part, 4> parts;
        int partCount = 0;
        bool onPixels = false; // shown at the zoom it was made at, pixel for pixel
        bool made = false;     // made again in full for this frame
        bool updated = false;  // or only what came into view drawn
        std::span<const DrawItem> moving;
        int movingX = 0, movingY = 0, movingWidth = 0, movingHeight = 0;
    };
    /// Draws `items` as `view` shows them on the bound viewport, over the cleared background;
    /// only what reaches into `seen`, a part of it, needs to be drawn.
    using DrawRun =
        std::function<void(std::span<const DrawItem> items, const View& view, const View& seen)>;

    explicit MapCache(Rgba background);
    ~MapCache();
    MapCache(const MapCache&) = delete;
    MapCache& operator=(const MapCache&) = delete;

    /// Called once a frame with the run (`items`, all vector) as `view` shows it on a
    /// framebuffer of `width` x `height` pixels, `changed` when the frame shows anything the
    /// one before did not. Returns where to draw the texture, made again or updated first
    /// when it has to be, with `smoothing` over `drawRun`'s result; or nothing (texture 0)
    /// while the run changes from frame to frame, or while it has stood still since it came
    /// and few frames changed over it (a menu): then draw it directly.
    Placement place(std::span<const DrawItem> items, const View& view, int width, int height,
                    bool changed, EdgeSmoothing& smoothing, const DrawRun& drawRun);
    /// Whether the last `place`, called again with the same run, would draw it the same:
    /// nothing in it still moving, its texture exact or none to be made.
    bool settled() const { return settled_; }

  private:
    /// What an item covers, in the run's units.
    struct Box {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    /// What one item of the run shows and where, relative to the first item.
    struct Entry : RunPlacement {
        const void* picture = nullptr;
        int still = 0; // frames it has not moved for, up to kRestingFrames
        Box box;
    };
    /// Run units to screen pixels: pixel = offset + scale * unit, on each axis.
    struct PixelTransform {
        float offsetX = 0, offsetY = 0, scaleX = 0, scaleY = 0;
    };
    using Pixels = EdgeSmoothing::Pixels;

    /// Where the run's first item places the run on a `width` x `height` framebuffer.
    static PixelTransform placedAt(const DrawItem& anchor, const View& view, int width, int height);
    /// Notes where the run is this frame and how long it has been still.
    void noteMotion(const PixelTransform& now);
    /// Sorts this frame's items into those at rest, kept in the texture, and those moving.
    void sortStillFromMoving(std::span<const DrawItem> items);
    /// Scrolls or makes the texture again where it no longer stands for the run as `now`
    /// places it, noting that in `placement`; false: draw the run directly this frame.
    bool keepTextureUp(const PixelTransform& now, const View& view, int width, int height,
                       EdgeSmoothing& smoothing, const DrawRun& drawRun, Placement& placement);
    /// The screen pixels the moving items cover, into `placement`.
    void boundMoving(std::span<const DrawItem> items, const PixelTransform& now, int width,
                     int height, Placement& placement);
    /// Notes this frame's items and how long each has been still; whether the run is new.
    bool note(std::span<const DrawItem> items);
    /// What `item`, placed as `entry`, covers.
    Box bounded(const Entry& entry, const DrawItem& item);
    /// How the texture is shown for the run placed as `now`: at the zoom it was made, on
    /// whole pixels, so that it stays as sharp as it was made.
    PixelTransform shown(const PixelTransform& now) const;
    /// The screen pixels `e` covers with the run placed as `at`.
    static Pixels onScreen(const Entry& e, const PixelTransform& at);
    /// Whether `e` shows within `screen`, the run placed as `at`.
    static bool within(const Entry& e, const PixelTransform& at, const Pixels& screen);
    /// The pixels of the texture's grid that drawing `e` there touches, within `window`.
    Pixels drawnIn(const Entry& e, const Pixels& window) const;
    /// Whether the texture shows the same items in the same order as this frame's resting
    /// ones within `screen`, with the run placed as `at` (pictures out of view come and go
    /// from the run); or, given `redraw`, whether it does but for a few items, whose pixels
    /// then and now, in the grid and within `window`, it adds there. Notes which items of
    /// the two lists matched.
    bool changesWithin(const PixelTransform& at, const Pixels& screen, const Pixels& window,
                       std::vector<Pixels>* redraw);
    /// Adds `part` to `redraw`, joined with the parts near it; false once they cost too much
    /// to be drawn again alone.
    bool redrawAlso(Pixels part, std::vector<Pixels>& redraw) const;
    /// Whether the texture's grid reaches over the whole screen with the run placed as `now`,
    /// at a zoom it can be shown at.
    bool covers(const PixelTransform& now, int width, int height) const;
    /// Whether the texture can stand for the run as `now` places it.
    bool fits(const PixelTransform& now, int width, int height);
    /// Whether the texture shows the run pixel for pixel as `now` places it.
    bool exact(const PixelTransform& now) const;
    /// Moves the texture's pixels to the view of a pan to `now`, drawing what came into view;
    /// false when that cannot be done and it has to be made again.
    bool scroll(const PixelTransform& now, const View& view, int width, int height,
                EdgeSmoothing& smoothing, const DrawRun& drawRun);
    /// At another zoom than the texture's and within it, draws the items that changed (or
    /// came into view) again; false when that cannot be done and it has to be made again.
    bool mend(const PixelTransform& now, const View& view, int width, int height,
              EdgeSmoothing& smoothing, const DrawRun& drawRun);
    /// The grid a texture made now is made in: the screen's, or while zooming out a coarser
    /// one that reaches past the screen.
    PixelTransform gridFor(const PixelTransform& now, int width, int height) const;
    void make(const View& view, const PixelTransform& now, int width, int height,
              EdgeSmoothing& smoothing, const DrawRun& drawRun);
    /// Draws `grid` (pixels of the grid the texture was made in, within it) into the texture,
    /// the run placed as `now` in `view`.
    void draw(const Pixels& grid, const PixelTransform& now, const View& view,
              EdgeSmoothing& smoothing, const DrawRun& drawRun);
    /// Draws `grid` (within one copy of the texture) to its texels at (`texelX`, `texelY`).
    void drawPart(const Pixels& grid, int texelX, int texelY, const PixelTransform& now,
                  const View& view, EdgeSmoothing& smoothing, const DrawRun& drawRun);
    struct WorldPoint {
        float x = 0, y = 0;
    };
    /// Where a corner of the grid's pixels lies in world units, the run placed as `now`.
    WorldPoint world(int gridX, int gridY, const PixelTransform& now, const View& view) const;
    /// The parts of the screen the texture's pixels go to, with the run placed as `now`.
    void placeParts(const PixelTransform& now, const View& view, Placement& placement) const;

    Rgba background_;
    std::vector<Entry> items_;     // this frame's, in drawing order
    std::vector<Entry> lastFrame_; // the last frame's, by picture
    std::vector<Entry> still_;     // this frame's at rest, in drawing order
    std::vector<DrawItem> stillItems_, moving_;
    std::vector<Entry> held_;    // the texture's, in drawing order
    std::vector<Pixels> redraw_; // of the grid, to draw again
    // Which of held_ the last changesWithin matched, and for each of still_ the match in
    // held_, or one of these.
    static constexpr std::size_t kOutOfView = static_cast<std::size_t>(-1);
    static constexpr std::size_t kNew = kOutOfView - 1;
    std::vector<bool> heldMatched_;
    std::vector<std::size_t> stillMatch_;
    std::unordered_map<const VectorMesh*, Box> meshBoxes_; // in each mesh's own units
    PixelTransform last_, before_; // where the run was this frame and the one before
    int stillFrames_ = 0;          // frames since the run last moved
    bool stillSinceNew_ = false;   // the run has not moved since it came
    int changesWhileStill_ = 0;    // frames since then that changed anything
    int framesSinceMade_ = 0;      // frames since the texture was last made
    bool valid_ = false;
    bool settled_ = false;
    // The texture: pixels [originX_, originX_ + width) x [originY_, originY_ + height) of the
    // grid the run had on the screen when it was made (madeAt_), each at its place modulo
    // the texture's size.
    GLuint framebuffer_ = 0, texture_ = 0;
    int textureWidth_ = 0, textureHeight_ = 0;
    int originX_ = 0, originY_ = 0;
    PixelTransform madeAt_;
};

} // namespace render
