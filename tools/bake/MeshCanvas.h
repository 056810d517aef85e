#pragma once

#include "Geometry.h"
#include "engine/VectorPictureFile.h"

#include <cairo.h>
#include <filesystem>

namespace bake {

/// The world box a picture covers when placed as the map is.
Box worldBoxOf(const engine::VectorPictureData& picture);

/// A cairo image whose user space is world units, y up, one world unit per `pixelsPerUnit`,
/// on a white ground; for PNGs made from baked pictures.
class MeshCanvas {
  public:
    MeshCanvas(Box world, double pixelsPerUnit);
    ~MeshCanvas();
    MeshCanvas(const MeshCanvas&) = delete;
    MeshCanvas& operator=(const MeshCanvas&) = delete;

    /// Covers the whole image with one colour (0 to 1 each).
    void paint(double r, double g, double b);
    /// Draws a picture with its pivot at `at` (world units) and the given scale; a line unit
    /// of its fine strokes is a pixel of the image.
    void draw(const engine::VectorPictureData& picture, Point at, double scale, double alpha = 1);
    void dot(Point at, double radius);
    /// Writes the image as PNG, `shrink` times smaller on each side (smoothed).
    void save(const std::filesystem::path& file, int shrink = 1);

  private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
    double offsetStep_; // world units per step of a vertex's screen offset
};

} // namespace bake
