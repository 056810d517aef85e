#pragma once

#include "Stroke.h"
#include "Triangulator.h"
#include "engine/VectorPictureFile.h"

#include <cstdint>
#include <functional>

namespace bake {

struct Rgba {
    std::uint8_t r, g, b, a = 255;
};

/// Collects coloured triangles in drawing order into one vector picture mesh.
class MeshBuilder {
  public:
    /// Fills a polygon with holes.
    void fill(const Polygon& polygon, Rgba colour);
    /// A line of constant width (same units as the points), which grows with the zoom; see
    /// strokeTriangles.
    void stroke(const Polyline& line, bool closed, double width, Rgba colour);
    /// A line whose width, in line units (pixels of a screen 720 high), stays the same on the
    /// screen at every zoom; given for each point of the line, or for the whole line.
    void fineStroke(const Polyline& line, bool closed,
                    const std::function<double(std::size_t)>& widthAt, Rgba colour);
    void fineStroke(const Polyline& line, bool closed, double width, Rgba colour);
    /// A band along the outside of a filled region's edge, `width` line units wide, fading
    /// from `colour` on the edge to clear: the fill ends softly. The edge is a closed ring or
    /// an open run of one; `outsideOnLeft` says on which side the fill is not.
    void softEdge(const Polyline& edge, bool closed, bool outsideOnLeft, double width, Rgba colour);
    /// A ring about `centre`, `radius` picture units plus `screenRadius` line units from it and
    /// `width` line units wide: round a tiny area, it grows with the area as the map zooms
    /// but never closes in on it.
    void ring(Point centre, double radius, double screenRadius, double width, Rgba colour);
    /// One triangle, counter-clockwise or not.
    void triangle(Point a, Point b, Point c, Rgba colour);

    bool empty() const { return mesh_.indices.empty(); }

    /// The picture with bounds over every vertex.
    engine::VectorPictureData build(std::string name, const std::vector<Point>& outline) const;

  private:
    /// A strip vertex's colour and how far it lies from the line, line units.
    struct StripVertex {
        Rgba colour;
        double lineUnits;
    };
    void addStrip(const StrokeStrip& strip, const std::function<StripVertex(std::size_t)>& styleOf);
    std::uint32_t vertex(Point p, Rgba colour, Point offsetSteps = {0, 0});
    void add(const Triangles& triangles, Rgba colour);
    render::VectorMesh mesh_;
};

} // namespace bake
