#pragma once

#include "render/DrawList.h"
#include "render/gl/EdgeSmoothing.h"
#include "render/gl/GlyphAtlas.h"
#include "render/gl/MapCache.h"
#include "render/gl/VectorRun.h"
#include "render/text/TextLayout.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace render {

class AtlasTextures;
class FontFace;
class GlProgram;
class QuadStream;

/// What one frame cost the GPU side.
struct FrameStats {
    int drawCalls = 0;
    std::size_t verticesUploaded = 0;
    bool mapFromTexture = false;    // the leading run of vector items drawn from its texture
    bool mapTextureMade = false;    // and that texture made for this frame
    bool mapTextureUpdated = false; // or only the part of it that came into view drawn
};

/// What the renderer is made with.
struct RendererConfig {
    /// Relative raster atlas paths are found under this folder.
    std::string assetsDir;
    /// The font for every text item, and its face in a collection.
    std::string fontFile;
    int fontFace = 0;
    /// The font used when that one cannot be (none: text is then not drawn).
    std::string fallbackFontFile;
    int fallbackFontFace = 0;
    /// What is behind everything.
    Rgba background{0.07f, 0.09f, 0.13f, 1};
    /// Smooths the edges of the first run of vector pictures (the map and its pieces) in a
    /// pass over the frame, where the framebuffer is not multisampled; text and images drawn
    /// after it keep their own antialiasing. The smoothed run is then also kept as a texture
    /// while it only moves and zooms.
    bool smoothEdges = false;
    /// Copies `width` x `height` pixels at (`fromX`, `fromY`) of framebuffer `from` to
    /// (`toX`, `toY`) of the bound one, where the GL can (a blit, OpenGL ES 3), for the map's
    /// texture shown pixel for pixel; none: it is drawn as textured rectangles.
    std::function<void(GLuint from, int fromX, int fromY, int width, int height, int toX, int toY)>
        copyPixels;
    /// Hands a part of a large run over to the driver in place of a flush, pacing the parts
    /// so that a rasteriser on the CPU holds few of them at once; none: each is flushed.
    std::function<void()> handOverPart;
    /// Where failures are reported (one line each).
    std::function<void(std::string_view)> log = [](std::string_view) {};
};

/// Draws draw lists with OpenGL ES 2.0 into the bound framebuffer. Needs a current context
/// for its whole life. Vector items go in runs that stay on the GPU, glyphs and raster
/// regions in streamed quads, so a full board is a handful of draw calls.
class GlRenderer {
  public:
    explicit GlRenderer(RendererConfig config);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Whether it can draw; when not, `error` says why.
    bool valid() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    /// Clears and draws `list` over a framebuffer of `width` x `height` pixels; `changed`:
    /// whether it shows anything the list drawn before did not (a list drawn again, as a loop
    /// drawing every frame does, is a picture at rest).
    void draw(const DrawList& list, int width, int height, bool changed = true);
    /// Whether drawing the last list again would draw the same pixels; while not, a picture
    /// that stopped moving is still being refined (its map made again at rest).
    bool settled() const { return settled_; }
    /// Draws texts with the font `file` from now on, its glyphs made afresh; keeps the one
    /// it has when that cannot be read (logged).
    void useFont(const std::string& file);
    /// Drops what it keeps drawn of the pictures (the map's texture): a picture that took
    /// more detail in place looks the same to it as before.
    void forgetDrawnPictures();
    /// Reads an atlas file into its texture now, at a moment with nothing else to do, rather
    /// than in the frame that first draws from it.
    void prepareAtlas(const std::string& file);
    /// Lets go of what only a change to the picture needs (the smoothing pass's screen-sized
    /// texture), made again when one is drawn: call when no frame is coming.
    void rest();
    /// What the last `draw` cost.
    const FrameStats& lastFrame() const { return stats_; }
    /// How many glyph images were made since the start.
    std::uint64_t glyphsRasterised() const;

  private:
    /// The glyphs of the text being drawn: world corners and texture coordinates.
    struct GlyphQuad {
        float left, top, right, bottom;
        float u0, v0, u1, v1;
    };

    void setBlending() const;
    /// Where the texture of the frame's leading run of vector items goes, made again when it
    /// has to be; nothing when the run is drawn directly.
    MapCache::Placement placeMapCache(std::span<const DrawItem> items, int width, int height,
                                      bool changed);
    void drawMapCache(const MapCache::Placement& map, int width, int height);
    /// Draws `items`, the first of them in the frame's vector run `run` if a run starts
    /// there; of vector runs only what reaches into `seen` (the screen's view or a part).
    void drawItems(std::span<const DrawItem> items, std::size_t run, const View& seen,
                   const MapCache::Placement& map, int width, int height);
    void clear() const;
    /// The part of the view that the screen's `pixels` show.
    View viewOf(const EdgeSmoothing::Pixels& pixels) const;
    void drawText(const DrawItem& item);
    /// Finds every glyph of placed_ (or its rim) in the atlas and where it goes, into `quads`;
    /// false when the atlas is full.
    bool placeGlyphs(const DrawItem& item, int px, float kx, float ky, bool exact, GlyphRim rim,
                     std::vector<GlyphQuad>& quads);
    /// Streams placed glyphs in a colour.
    void addGlyphQuads(const std::vector<GlyphQuad>& quads, const Rgba& colour);
    /// Streams the rectangle behind the placed glyphs.
    void addPanel(const DrawItem& item, float lineUnits);
    void drawRaster(const DrawItem& item);
    float snapX(float worldX) const;
    float snapY(float worldY) const;
    /// World units per line unit, the measure of vector outlines' screen offsets.
    float lineUnit() const;
    /// What a vector run drawn in `view` shows of itself.
    RunWindow windowOf(const View& view) const;

    RendererConfig config_;
    std::string error_;
    std::unique_ptr<GlProgram> program_;
    std::unique_ptr<GlProgram> solid_; // vector runs
    std::unique_ptr<FontFace> font_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::uint64_t glyphsOfFontsBefore_ = 0; // rasterised with a font replaced since
    std::unique_ptr<AtlasTextures> atlases_;
    std::unique_ptr<QuadStream> quads_;
    std::unique_ptr<EdgeSmoothing> smoothing_; // none: edges as the framebuffer draws them
    std::unique_ptr<MapCache> mapCache_;       // with smoothing only: multisampling has none
    std::unique_ptr<VectorRun> moving_;        // what moves over the map's texture
    std::vector<VectorRun> runs_;
    std::vector<PlacedGlyph> placed_;
    std::vector<GlyphQuad> glyphQuads_;
    std::vector<GlyphQuad> rimQuads_; // the glyphs' rims, drawn under them
    FrameStats stats_;
    bool settled_ = true;
    View view_;
    float pixelsPerUnitX_ = 1, pixelsPerUnitY_ = 1;
};

} // namespace render
