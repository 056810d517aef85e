/*
 * Draws baked meshes into a cairo image and writes it as PNG. The constructor sets up a transform
 * from world units to pixels, which the drawing calls then rely on, so callers pass world
 * positions. Screen offsets of fine strokes are turned back into world units first, which gives
 * them the same pixel width at any picture scale.
 */
#include "MeshCanvas.h"

#include "Projection.h"

#include <stdexcept>

namespace bake {

Box worldBoxOf(const engine::VectorPictureData& picture) {
    Box box;
    box.add(pictureToWorld({picture.minX, picture.minY}));
    box.add(pictureToWorld({picture.maxX, picture.maxY}));
    return box;
}

// The pixel size is cut down to whole numbers. The surface must be made before the context that
// draws on it, which the order of the members ensures.
MeshCanvas::MeshCanvas(Box world, double pixelsPerUnit)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                          static_cast<int>(world.width() * pixelsPerUnit),
                                          static_cast<int>(world.height() * pixelsPerUnit))),
      cr_(cairo_create(surface_)),
      offsetStep_(1 / pixelsPerUnit / render::kOffsetStepsPerLineUnit) {
    paint(1, 1, 1);
    // Without antialiasing the seams between a mesh's triangles stay invisible, as on a GPU.
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    // Cairo applies the later call to a point first: translate, then scale and flip. For a world
    // box from (0, 0) to (10, 5) at 100 pixels per unit, (0, 5) lands on pixel (0, 0) and (10, 0)
    // on (1000, 500).
    cairo_scale(cr_, pixelsPerUnit, -pixelsPerUnit);
    cairo_translate(cr_, -world.minX, -world.maxY);
}

MeshCanvas::~MeshCanvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void MeshCanvas::paint(double r, double g, double b) {
    cairo_set_source_rgb(cr_, r, g, b);
    cairo_paint(cr_);
}

void MeshCanvas::draw(const engine::VectorPictureData& picture, Point at, double scale,
                      double alpha) {
    const auto& v = picture.mesh.vertices;
    const auto& idx = picture.mesh.indices;
    // Only the position is multiplied by the scale. At 100 pixels per unit, an offset of one line
    // unit is 0.01 world units, which is one pixel.
    const auto place = [&](const render::Vertex& p) {
        return Point{at.x + p.x * scale + p.offsetX * offsetStep_,
                     at.y + p.y * scale + p.offsetY * offsetStep_};
    };
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const render::Vertex& a = v[idx[i]];
        const Point pa = place(a), pb = place(v[idx[i + 1]]), pc = place(v[idx[i + 2]]);
        cairo_move_to(cr_, pa.x, pa.y);
        cairo_line_to(cr_, pb.x, pb.y);
        cairo_line_to(cr_, pc.x, pc.y);
        cairo_close_path(cr_);
        // One flat colour per triangle, that of its first corner; the given alpha multiplies the
        // vertex's own.
        cairo_set_source_rgba(cr_, a.r / 255.0, a.g / 255.0, a.b / 255.0, a.a / 255.0 * alpha);
        cairo_fill(cr_);
    }
}

void MeshCanvas::dot(Point at, double radius) {
    // Slightly more than a full turn, so the circle closes without a gap.
    cairo_arc(cr_, at.x, at.y, radius, 0, 6.2832);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_fill(cr_);
}

void MeshCanvas::save(const std::filesystem::path& file, int shrink) {
    cairo_surface_t* out = surface_;
    if (shrink > 1) {
        out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                         cairo_image_surface_get_width(surface_) / shrink,
                                         cairo_image_surface_get_height(surface_) / shrink);
        cairo_t* cr = cairo_create(out);
        cairo_scale(cr, 1.0 / shrink, 1.0 / shrink);
        // Must follow the scale: cairo fixes a source to the transform in force when it is set.
        // With a shrink of 4, an image 1000 pixels wide then fills one of 250.
        cairo_set_source_surface(cr, surface_, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    // The result is kept rather than thrown on at once, so that the smaller surface is released
    // first.
    const bool written = cairo_surface_write_to_png(out, file.c_str()) == CAIRO_STATUS_SUCCESS;
    if (out != surface_) {
        cairo_surface_destroy(out);
    }
    if (!written) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace bake
