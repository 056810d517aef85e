#pragma once

#include <GLES2/gl2.h>

#include <string>

namespace render {

/// The shader program items are drawn with. A vertex carries a position, a colour, texture
/// coordinates and a mode: below 0 plain colour (vector meshes), 0 colour times the texture
/// (raster atlases), above 0 colour with the texture's alpha (glyphs). The solid kind draws
/// plain colour alone, for vector meshes, at a fraction of the cost per pixel. A vertex may
/// also carry a screen offset added after the transform (vector outlines).
class GlProgram {
  public:
    enum class Fill { Any, Solid };
    enum Attribute : GLuint { kPosition = 0, kColor = 1, kTexCoord = 2, kMode = 3, kOffset = 4 };
    static constexpr float kModeSolid = -1;
    static constexpr float kModeImage = 0;
    static constexpr float kModeGlyph = 1;

    explicit GlProgram(Fill fill = Fill::Any);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Whether it compiled and linked; when not, `error` says why.
    bool valid() const { return program_ != 0; }
    const std::string& error() const { return error_; }

    void use() const;
    /// The visible rectangle: its centre and half extents, world units; and the line unit
    /// that vertex offsets are measured in, world units.
    void setView(float centerX, float centerY, float halfWidth, float halfHeight,
                 float lineUnit) const;
    /// The transform from vertex positions to world units: world = offset + scale * position.
    void setTransform(float offsetX, float offsetY, float scaleX, float scaleY) const;

  private:
    GLuint program_ = 0;
    GLint view_ = -1;
    GLint transform_ = -1;
    GLint offsetStep_ = -1;
    GLint texture_ = -1;
    std::string error_;
};

} // namespace render
