#include "render/gl/GlRenderer.h"

#include "render/gl/AtlasTextures.h"
#include "render/gl/EdgeSmoothing.h"
#include "render/gl/GlProgram.h"
#include "render/gl/GlyphAtlas.h"
#include "render/gl/MapCache.h"
#include "render/gl/QuadStream.h"
#include "render/gl/VectorRun.h"
#include "render/text/FontFace.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace render {

namespace {

// The glyph atlas starts at a size that holds a screen of text and grows on demand.
constexpr int kFirstGlyphAtlasSize = 512;
constexpr int kLargestGlyphAtlasSize = 2048;
constexpr int kExactGlyphsUpTo = 32; // pixels
constexpr int kLargestGlyphs = 256;  // pixels; larger text is scaled up from this
// A part of the map's texture drawn again that covers less than this share of the screen is
// a strip of a pan or a changed item.
constexpr float kStripShare = 0.25f;

// The pixel height glyphs are made at for text shown `screenPixels` high: small text at its
// exact size so it stays crisp; larger text in steps of an eighth of an octave, so a pinch
// does not make a new set of glyphs every frame.
int glyphPixelHeight(float screenPixels) {
    if (screenPixels <= static_cast<float>(kExactGlyphsUpTo)) {
        return std::max(1, static_cast<int>(std::lround(screenPixels)));
    }
    const float steps = std::round(8 * std::log2(screenPixels / kExactGlyphsUpTo));
    const auto px = static_cast<int>(std::lround(kExactGlyphsUpTo * std::exp2(steps / 8)));
    return std::min(px, kLargestGlyphs);
}

std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

bool hasUint32Indices() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return (version && std::strncmp(version, "OpenGL ES 3", 11) == 0) ||
           (extensions && std::strstr(extensions, "GL_OES_element_index_uint"));
}

} // namespace

GlRenderer::GlRenderer(RendererConfig config)
    : config_(std::move(config)), program_(std::make_unique<GlProgram>()),
      solid_(std::make_unique<GlProgram>(GlProgram::Fill::Solid)),
      atlases_(std::make_unique<AtlasTextures>(config_.assetsDir, config_.log)),
      quads_(std::make_unique<QuadStream>()) {
    if (!program_->valid() || !solid_->valid()) {
        error_ = program_->valid() ? solid_->error() : program_->error();
        return;
    }
    if (!hasUint32Indices()) {
        error_ = "OpenGL ES lacks 32-bit indices (GL_OES_element_index_uint)";
        return;
    }
    if (config_.smoothEdges) {
        smoothing_ = std::make_unique<EdgeSmoothing>();
        if (!smoothing_->valid()) {
            config_.log("renderer: edges are not smoothed: " + smoothing_->error());
            smoothing_.reset();
        } else {
            mapCache_ = std::make_unique<MapCache>(config_.background);
            moving_ = std::make_unique<VectorRun>();
        }
    }
    std::string fontError;
    font_ = FontFace::load(config_.fontFile, config_.fontFace, fontError);
    if (!font_ && !config_.fallbackFontFile.empty()) {
        std::string fallbackError;
        font_ = FontFace::load(config_.fallbackFontFile, config_.fallbackFontFace, fallbackError);
        if (font_) {
            config_.log("renderer: the font cannot be used: " + fontError +
                        "; text is drawn with " + config_.fallbackFontFile);
        } else {
            fontError += "; " + fallbackError;
        }
    }
    if (font_) {
        glyphs_ =
            std::make_unique<GlyphAtlas>(*font_, kFirstGlyphAtlasSize, kLargestGlyphAtlasSize);
    } else {
        config_.log("renderer: no font, text is not drawn: " + fontError);
    }
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::prepareAtlas(const std::string& file) {
    atlases_->get(file);
}

void GlRenderer::rest() {
    if (smoothing_) {
        smoothing_->release();
    }
}

std::uint64_t GlRenderer::glyphsRasterised() const {
    return glyphsOfFontsBefore_ + (glyphs_ ? glyphs_->rasterised() : 0);
}

void GlRenderer::useFont(const std::string& file) {
    std::string error;
    std::unique_ptr<FontFace> font = FontFace::load(file, config_.fontFace, error);
    if (!font) {
        config_.log("renderer: the font cannot be used: " + error);
        return;
    }
    glyphsOfFontsBefore_ = glyphsRasterised();
    // As large as the texts shown so far needed: growing again would make each glyph twice.
    const int size = glyphs_ ? glyphs_->size() : kFirstGlyphAtlasSize;
    glyphs_.reset(); // made from the old face
    font_ = std::move(font);
    glyphs_ = std::make_unique<GlyphAtlas>(*font_, size, kLargestGlyphAtlasSize);
}

float GlRenderer::snapX(float worldX) const {
    const float left = view_.centerX - view_.halfWidth;
    return left + std::round((worldX - left) * pixelsPerUnitX_) / pixelsPerUnitX_;
}

float GlRenderer::snapY(float worldY) const {
    const float bottom = view_.centerY - view_.halfHeight;
    return bottom + std::round((worldY - bottom) * pixelsPerUnitY_) / pixelsPerUnitY_;
}

float GlRenderer::lineUnit() const {
    // A pixel of a screen kLineUnitScreenPixels high, but never less than a pixel of this one,
    // where a thinner line would fade away.
    return std::max(2 * view_.halfHeight / kLineUnitScreenPixels, 1 / pixelsPerUnitY_);
}

RunWindow GlRenderer::windowOf(const View& view) const {
    return {view.centerX - view.halfWidth, view.centerY - view.halfHeight,
            view.centerX + view.halfWidth, view.centerY + view.halfHeight, lineUnit()};
}

void GlRenderer::setBlending() const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

MapCache::Placement GlRenderer::placeMapCache(std::span<const DrawItem> items, int width,
                                              int height, bool changed) {
    // Only a run that is the first thing drawn: the texture covers what is under it.
    std::size_t leading = 0;
    while (leading < items.size() && items[leading].kind == DrawItem::Kind::Vector) {
        ++leading;
    }
    settled_ = true;
    if (!mapCache_ || leading == 0) {
        return {};
    }
    if (runs_.empty()) {
        runs_.emplace_back();
    }
    const MapCache::Placement placement =
        mapCache_->place(items.first(leading), view_, width, height, changed, *smoothing_,
                         [&](std::span<const DrawItem> still, const View& whole, const View& part) {
                             setBlending();
                             solid_->use();
                             // The screen's line unit: outlines as wide as drawn directly.
                             solid_->setView(whole.centerX, whole.centerY, whole.halfWidth,
                                             whole.halfHeight, lineUnit());
                             // Made now and then, the whole run at once: each part drawn
                             // before the next, for the least memory. What came into view
                             // in a pan is a strip, a few of its triangles, handed over at
                             // once.
                             const bool strip = part.halfWidth * part.halfHeight <
                                                kStripShare * view_.halfWidth * view_.halfHeight;
                             runs_.front().draw(still, windowOf(part), *solid_, stats_,
                                                strip ? VectorRun::Handover::AtOnce
                                                      : VectorRun::Handover::InFinishedParts);
                         });
    settled_ = mapCache_->settled();
    return placement;
}

void GlRenderer::drawMapCache(const MapCache::Placement& map, int width, int height) {
    // The texture's pixels where the screen's `shown` pixels go, their bottom-left corner at
    // that of the bound framebuffer.
    const auto drawTexture = [&](const EdgeSmoothing::Pixels& shown) {
        if (map.onPixels && config_.copyPixels) {
            // A software rasteriser copies rows of pixels far faster than it samples them.
            for (int i = 0; i < map.partCount; ++i) {
                const MapCache::Part& p = map.parts[static_cast<std::size_t>(i)];
                config_.copyPixels(map.framebuffer, p.texelX, p.texelY, p.width, p.height,
                                   p.screenX - shown.x0, p.screenY - shown.y0);
            }
            return;
        }
        // Opaque, over nothing: blending would only read the framebuffer for nothing.
        glDisable(GL_BLEND);
        program_->use();
        glViewport(-shown.x0, -shown.y0, width, height);
        quads_->useTexture(map.texture, *program_, stats_);
        const float m = GlProgram::kModeImage;
        for (int i = 0; i < map.partCount; ++i) {
            const MapCache::Part& p = map.parts[static_cast<std::size_t>(i)];
            // The texture's rows go up from its bottom, as the framebuffer's did.
            const QuadVertex corners[4] = {{p.left, p.top, p.u0, p.v1, 255, 255, 255, 255, m},
                                           {p.right, p.top, p.u1, p.v1, 255, 255, 255, 255, m},
                                           {p.right, p.bottom, p.u1, p.v0, 255, 255, 255, 255, m},
                                           {p.left, p.bottom, p.u0, p.v0, 255, 255, 255, 255, m}};
            quads_->add(corners, *program_, stats_);
        }
        quads_->flush(*program_, stats_);
        glEnable(GL_BLEND);
    };
    const EdgeSmoothing::Pixels screen{0, 0, width, height};
    drawTexture(screen);
    if (map.moving.empty() || map.movingWidth <= 0 || map.movingHeight <= 0) {
        return;
    }
    // What moves on its own, smoothed over the texture within the pixels it covers.
    smoothing_->smooth(
        {map.movingX, map.movingY, map.movingX + map.movingWidth, map.movingY + map.movingHeight},
        screen, 0, 0, [&](const EdgeSmoothing::Pixels& drawn) {
            drawTexture(drawn);
            glViewport(-drawn.x0, -drawn.y0, width, height);
            solid_->use();
            moving_->draw(map.moving, windowOf(viewOf(drawn)), *solid_, stats_);
        });
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    program_->use();
}

View GlRenderer::viewOf(const EdgeSmoothing::Pixels& pixels) const {
    View part = view_;
    part.halfWidth = static_cast<float>(pixels.x1 - pixels.x0) / (2 * pixelsPerUnitX_);
    part.halfHeight = static_cast<float>(pixels.y1 - pixels.y0) / (2 * pixelsPerUnitY_);
    part.centerX = view_.centerX - view_.halfWidth +
                   static_cast<float>(pixels.x0 + pixels.x1) / (2 * pixelsPerUnitX_);
    part.centerY = view_.centerY - view_.halfHeight +
                   static_cast<float>(pixels.y0 + pixels.y1) / (2 * pixelsPerUnitY_);
    return part;
}

void GlRenderer::forgetDrawnPictures() {
    if (mapCache_) {
        mapCache_ = std::make_unique<MapCache>(config_.background);
    }
}

void GlRenderer::draw(const DrawList& list, int width, int height, bool changed) {
    stats_ = {};
    view_ = list.view;
    pixelsPerUnitX_ = static_cast<float>(width) / (2 * view_.halfWidth);
    pixelsPerUnitY_ = static_cast<float>(height) / (2 * view_.halfHeight);
    const auto& items = list.items;
    // An atlas first shown in this frame is read while what is under it draws.
    for (const DrawItem& item : items) {
        if (item.kind == DrawItem::Kind::Raster && item.raster.atlasFile) {
            atlases_->prefetch(*item.raster.atlasFile);
        }
    }
    if (smoothing_) {
        smoothing_->fit(width, height);
    }
    const MapCache::Placement map = placeMapCache(items, width, height, changed);
    stats_.mapFromTexture = map.texture != 0;
    stats_.mapTextureMade = map.made;
    stats_.mapTextureUpdated = map.updated;
    glViewport(0, 0, width, height);
    setBlending();
    glActiveTexture(GL_TEXTURE0);
    // Up to the end of the first run of vector items, smoothed where its texture does not
    // stand in for it; the rest is drawn straight into the target, over it.
    std::size_t smoothed = 0;
    if (smoothing_ && !map.texture) {
        while (smoothed < items.size() && items[smoothed].kind != DrawItem::Kind::Vector) {
            ++smoothed;
        }
        while (smoothed < items.size() && items[smoothed].kind == DrawItem::Kind::Vector) {
            ++smoothed;
        }
        const EdgeSmoothing::Pixels screen{0, 0, width, height};
        smoothing_->smooth(screen, screen, 0, 0, [&](const EdgeSmoothing::Pixels& drawn) {
            // The screen's view moved by whole pixels: drawn as it would be in one piece.
            glViewport(-drawn.x0, -drawn.y0, width, height);
            clear();
            setBlending(); // the pass over the band before left it off
            drawItems(std::span(items).first(smoothed), 0, viewOf(drawn), map, width, height);
        });
        glViewport(0, 0, width, height);
        glEnable(GL_BLEND);
    } else {
        clear();
    }
    // The first run, if any, was smoothed.
    drawItems(std::span(items).subspan(smoothed), smoothed > 0 ? 1 : 0, view_, map, width, height);
}

void GlRenderer::clear() const {
    const Rgba& bg = config_.background;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::drawItems(std::span<const DrawItem> items, std::size_t run, const View& seen,
                           const MapCache::Placement& map, int width, int height) {
    solid_->use();
    solid_->setView(view_.centerX, view_.centerY, view_.halfWidth, view_.halfHeight, lineUnit());
    program_->use();
    program_->setView(view_.centerX, view_.centerY, view_.halfWidth, view_.halfHeight, lineUnit());
    for (std::size_t i = 0; i < items.size();) {
        if (items[i].kind == DrawItem::Kind::Vector) {
            std::size_t end = i;
            while (end < items.size() && items[end].kind == DrawItem::Kind::Vector) {
                ++end;
            }
            if (run == runs_.size()) {
                runs_.emplace_back();
            }
            if (i == 0 && map.texture) {
                drawMapCache(map, width, height);
                ++run;
                i = end;
                continue;
            }
            quads_->flush(*program_, stats_);
            solid_->use();
            // Edges smoothed in a pass mean a rasteriser on the CPU.
            runs_[run++].draw(items.subspan(i, end - i), windowOf(seen), *solid_, stats_,
                              smoothing_ ? VectorRun::Handover::InParts
                                         : VectorRun::Handover::AtOnce,
                              config_.handOverPart);
            program_->use();
            i = end;
        } else {
            items[i].kind == DrawItem::Kind::Text ? drawText(items[i]) : drawRaster(items[i]);
            ++i;
        }
    }
    quads_->flush(*program_, stats_);
}

void GlRenderer::drawRaster(const DrawItem& item) {
    const RasterRegion& region = item.raster;
    const AtlasTextures::Texture* texture =
        region.atlasFile ? atlases_->get(*region.atlasFile) : nullptr;
    if (!texture) {
        return;
    }
    quads_->useTexture(texture->id, *program_, stats_);
    const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
    const float u0 = static_cast<float>(region.x) / w;
    const float u1 = static_cast<float>(region.x + region.width) / w;
    const float v0 = static_cast<float>(region.y) / h;
    const float v1 = static_cast<float>(region.y + region.height) / h;
    const float hw = region.halfWidth * item.scaleX, hh = region.halfHeight * item.scaleY;
    const std::uint8_t r = toByte(item.tint.r), g = toByte(item.tint.g), b = toByte(item.tint.b),
                       a = toByte(item.tint.a);
    const float m = GlProgram::kModeImage;
    const QuadVertex corners[4] = {{item.x - hw, item.y + hh, u0, v0, r, g, b, a, m},
                                   {item.x + hw, item.y + hh, u1, v0, r, g, b, a, m},
                                   {item.x + hw, item.y - hh, u1, v1, r, g, b, a, m},
                                   {item.x - hw, item.y - hh, u0, v1, r, g, b, a, m}};
    quads_->add(corners, *program_, stats_);
}

void GlRenderer::drawText(const DrawItem& item) {
    const float lineUnits = item.lineHeight * std::abs(item.scaleY);
    const float screenPixels = lineUnits * pixelsPerUnitY_;
    if (!glyphs_ || screenPixels < 1) {
        return;
    }
    const int px = glyphPixelHeight(screenPixels);
    // Glyphs made at the size they are shown are put on whole pixels, to stay crisp.
    const bool exact = px == static_cast<int>(std::lround(screenPixels));
    const float ky = lineUnits / static_cast<float>(px);
    const float kx = ky * std::abs(item.scaleX) / std::abs(item.scaleY);
    layoutText(*font_, item.text, static_cast<float>(px), item.align, placed_);
    quads_->useTexture(glyphs_->texture(), *program_, stats_);
    // A rim is one picture per glyph in the atlas, drawn once under the glyph: as eight
    // copies a little apart it cost eight times the glyph's pixels on a software rasteriser.
    GlyphRim rim;
    if (item.halo.a > 0) {
        const float rimPixels = std::max(1.0f, screenPixels / 10);
        rim.eighths =
            std::clamp(static_cast<int>(std::lround(8 * rimPixels * px / screenPixels)), 1, 255);
        rim.alpha = toByte(item.halo.a);
    }
    const auto placeAll = [&] {
        return (rim.eighths == 0 || placeGlyphs(item, px, kx, ky, exact, rim, rimQuads_)) &&
               placeGlyphs(item, px, kx, ky, exact, {}, glyphQuads_);
    };
    if (!placeAll()) {
        // The atlas is full: draw what refers to it, then start it again (larger).
        quads_->flush(*program_, stats_);
        glyphs_->reset();
        placeAll();
    }
    if (item.panel.a > 0 && !glyphQuads_.empty()) {
        addPanel(item, lineUnits);
    }
    if (rim.eighths > 0) {
        addGlyphQuads(rimQuads_, {item.halo.r, item.halo.g, item.halo.b, 1});
    }
    addGlyphQuads(glyphQuads_, item.tint);
}

bool GlRenderer::placeGlyphs(const DrawItem& item, int px, float kx, float ky, bool exact,
                             GlyphRim rim, std::vector<GlyphQuad>& quads) {
    quads.clear();
    for (const PlacedGlyph& glyph : placed_) {
        const GlyphEntry* e = glyphs_->find(glyph.glyph, px, rim);
        if (!e) {
            return false;
        }
        if (e->width == 0) {
            continue;
        }
        float left = item.x + (glyph.x + static_cast<float>(e->offsetX)) * kx;
        float top = item.y + (glyph.baseline - static_cast<float>(e->offsetY)) * ky;
        float right = left + static_cast<float>(e->width) * kx;
        float bottom = top - static_cast<float>(e->height) * ky;
        if (exact) {
            left = snapX(left);
            top = snapY(top);
            right = left + static_cast<float>(e->width) / pixelsPerUnitX_;
            bottom = top - static_cast<float>(e->height) / pixelsPerUnitY_;
        }
        quads.push_back({left, top, right, bottom, e->u0, e->v0, e->u1, e->v1});
    }
    return true;
}

void GlRenderer::addGlyphQuads(const std::vector<GlyphQuad>& quads, const Rgba& colour) {
    const std::uint8_t r = toByte(colour.r), g = toByte(colour.g), b = toByte(colour.b),
                       a = toByte(colour.a);
    const float m = GlProgram::kModeGlyph;
    for (const GlyphQuad& q : quads) {
        const QuadVertex corners[4] = {{q.left, q.top, q.u0, q.v0, r, g, b, a, m},
                                       {q.right, q.top, q.u1, q.v0, r, g, b, a, m},
                                       {q.right, q.bottom, q.u1, q.v1, r, g, b, a, m},
                                       {q.left, q.bottom, q.u0, q.v1, r, g, b, a, m}};
        quads_->add(corners, *program_, stats_);
    }
}

void GlRenderer::addPanel(const DrawItem& item, float lineUnits) {
    // Around the lines' full height (not only the inked part), with a margin.
    float left = glyphQuads_.front().left, right = glyphQuads_.front().right;
    for (const GlyphQuad& q : glyphQuads_) {
        left = std::min(left, q.left);
        right = std::max(right, q.right);
    }
    const int lines = 1 + static_cast<int>(std::count(item.text.begin(), item.text.end(), '\n'));
    const float halfHeight = lineUnits * (static_cast<float>(lines) / 2 + 0.15f);
    const float margin = lineUnits * 0.3f;
    left -= margin;
    right += margin;
    const float top = item.y + halfHeight, bottom = item.y - halfHeight;
    const std::uint8_t r = toByte(item.panel.r), g = toByte(item.panel.g), b = toByte(item.panel.b),
                       a = toByte(item.panel.a);
    const float m = GlProgram::kModeSolid;
    const QuadVertex corners[4] = {{left, top, 0, 0, r, g, b, a, m},
                                   {right, top, 0, 0, r, g, b, a, m},
                                   {right, bottom, 0, 0, r, g, b, a, m},
                                   {left, bottom, 0, 0, r, g, b, a, m}};
    quads_->add(corners, *program_, stats_);
}

} // namespace render
