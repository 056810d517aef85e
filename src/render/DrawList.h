#pragma once

#include "render/Mesh.h"

#include <string>
#include <string_view>
#include <vector>

namespace render {

/// A colour as four floats 0 to 1.
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

/// A region of a raster atlas image.
struct RasterRegion {
    const std::string* atlasFile; // full path of the atlas PNG
    int x, y, width, height;      // pixels, origin top-left
    float halfWidth, halfHeight;  // picture units, pivot at the centre
};

enum class TextAlign { Left, Center, Right };

/// The bands along a vector picture's edges that keep their shape when it is drawn stretched,
/// so that a button's round corners stay round at every size. A corner, where two bands meet,
/// is drawn at the scale of the item's shorter side in both directions; a band is stretched
/// along its edge alone, and the middle takes up the rest.
struct Slice {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;   // the picture's bounds, picture units
    float left = 0, bottom = 0, right = 0, top = 0; // each band's width in from its edge
};

/// One thing to draw, in world units. A picture point (u, v) lies at
/// (x + scaleX * u, y + scaleY * v).
struct DrawItem {
    enum class Kind { Vector, Raster, Text };
    Kind kind = Kind::Vector;
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    Rgba tint;
    const VectorMesh* mesh = nullptr;    // Vector
    const void* picture = nullptr;       // Vector: what mesh shows, the same at every detail
    const Slice* slice = nullptr;        // Vector: the bands kept when stretched; none: none
    RasterRegion raster{};               // Raster
    std::string_view text;               // Text: UTF-8, lines split at LF (CR is ignored)
    float lineHeight = 0;                // Text: picture units
    TextAlign align = TextAlign::Center; // Text: about x; lines are centred on y as a block
    Rgba halo{0, 0, 0, 0};               // Text: a rim around each glyph; alpha 0: none
    Rgba panel{0, 0, 0, 0};              // Text: a rectangle behind the text; alpha 0: none
};

/// What the camera sees.
struct View {
    float centerX = 0, centerY = 0;
    float halfWidth = 1, halfHeight = 1;
};

/// One frame's drawing, back to front: draw the items in order.
struct DrawList {
    View view;
    std::vector<DrawItem> items;
};

} // namespace render
