/*
 * Gathers coloured shapes into one indexed triangle mesh and hands it out as a named picture with
 * its bounds. Shapes append their corners through vertex() and then indices that count from the
 * mesh's size before they began, so shapes can be added in any order. Plain fills and strokes hold
 * their full extent in the vertex positions. Rings, fine strokes and soft edges keep positions on
 * the centre line or edge and carry their width as small whole-number offsets beside each
 * position.
 */
#include "MeshBuilder.h"

#include "Stroke.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bake {

namespace {

std::int8_t offsetStep(double steps) {
    // Rounds before the range check, so 127.4 is kept as 127 while 127.5 becomes 128 and throws
    // instead of wrapping in the narrowing cast.
    const long rounded = std::lround(steps);
    if (rounded < -127 || rounded > 127) {
        throw std::runtime_error("a fine stroke is too wide for its vertex offsets");
    }
    return static_cast<std::int8_t>(rounded);
}

} // namespace

std::uint32_t MeshBuilder::vertex(Point p, Rgba colour, Point offsetSteps) {
    mesh_.vertices.push_back({static_cast<float>(p.x), static_cast<float>(p.y), colour.r, colour.g,
                              colour.b, colour.a, offsetStep(offsetSteps.x),
                              offsetStep(offsetSteps.y)});
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::fill(const Polygon& polygon, Rgba colour) {
    add(triangulate(polygon), colour);
}

void MeshBuilder::add(const Triangles& triangles, Rgba colour) {
    // Must be read before the loop adds vertices: with 10 already in the mesh, the triangles'
    // index 2 becomes 12.
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Point p : triangles.points) {
        vertex(p, colour);
    }
    for (const std::uint32_t i : triangles.indices) {
        mesh_.indices.push_back(base + i);
    }
}

void MeshBuilder::triangle(Point a, Point b, Point c, Rgba colour) {
    // A braced list is evaluated left to right, so the corners are stored in the order a, b, c.
    mesh_.indices.insert(mesh_.indices.end(),
                         {vertex(a, colour), vertex(b, colour), vertex(c, colour)});
}

void MeshBuilder::stroke(const Polyline& line, bool closed, double width, Rgba colour) {
    add(strokeTriangles(line, closed, width), colour);
}

void MeshBuilder::ring(Point centre, double radius, double screenRadius, double width,
                       Rgba colour) {
    constexpr int kSegments = 32;
    const double steps = render::kOffsetStepsPerLineUnit;
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int i = 0; i < kSegments; ++i) {
        const double a = 2 * std::numbers::pi * i / kSegments;
        const Point d{std::cos(a), std::sin(a)};
        // Both vertices of a pair share one position and differ only in offset: a screenRadius of
        // 5 and a width of 2 put them 4 and 6 line units outwards.
        vertex(centre + d * radius, colour, d * ((screenRadius - width / 2) * steps));
        vertex(centre + d * radius, colour, d * ((screenRadius + width / 2) * steps));
    }
    for (std::uint32_t i = 0; i < kSegments; ++i) {
        // The modulo closes the ring: for i = 31, next is base again, the first pair's inner
        // vertex.
        const std::uint32_t inner = base + 2 * i, next = base + 2 * ((i + 1) % kSegments);
        mesh_.indices.insert(mesh_.indices.end(),
                             {inner, inner + 1, next + 1, inner, next + 1, next});
    }
}

void MeshBuilder::addStrip(const StrokeStrip& strip,
                           const std::function<StripVertex(std::size_t)>& styleOf) {
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (std::size_t i = 0; i < strip.centres.size(); ++i) {
        const StripVertex style = styleOf(i);
        vertex(strip.centres[i], style.colour,
               strip.offsets[i] *
                   (style.lineUnits * static_cast<double>(render::kOffsetStepsPerLineUnit)));
    }
    for (const std::uint32_t i : strip.indices) {
        mesh_.indices.push_back(base + i);
    }
}

void MeshBuilder::fineStroke(const Polyline& line, bool closed,
                             const std::function<double(std::size_t)>& widthAt, Rgba colour) {
    const StrokeStrip strip = strokeStrip(line, closed);
    addStrip(strip, [&](std::size_t i) {
        // Half the width goes to either side of the centre line; linePoint turns the strip's
        // vertex index into the line's point index that widthAt expects.
        return StripVertex{colour, widthAt(strip.linePoint[i]) / 2};
    });
}

void MeshBuilder::fineStroke(const Polyline& line, bool closed, double width, Rgba colour) {
    fineStroke(
        line, closed, [&](std::size_t) { return width; }, colour);
}

void MeshBuilder::softEdge(const Polyline& edge, bool closed, bool outsideOnLeft, double width,
                           Rgba colour) {
    const StrokeStrip strip = strokeStrip(edge, closed);
    const Rgba clear{colour.r, colour.g, colour.b, 0};
    addStrip(strip, [&](std::size_t i) {
        // The width is not halved here, as the whole fade lies on the outer side; the other side's
        // zero offset keeps full colour exactly on the edge.
        return strip.onLeft[i] == outsideOnLeft ? StripVertex{clear, width}
                                                : StripVertex{colour, 0};
    });
}

engine::VectorPictureData MeshBuilder::build(std::string name,
                                             const std::vector<Point>& outline) const {
    engine::VectorPictureData picture;
    picture.name = std::move(name);
    picture.mesh = mesh_;
    Box box;
    // Only positions count towards the bounds, not the offsets that widen fine strokes.
    for (const render::Vertex& v : mesh_.vertices) {
        box.add(Point{v.x, v.y});
    }
    picture.minX = static_cast<float>(box.minX);
    picture.minY = static_cast<float>(box.minY);
    picture.maxX = static_cast<float>(box.maxX);
    picture.maxY = static_cast<float>(box.maxY);
    for (const Point p : outline) {
        picture.outline.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    }
    return picture;
}

} // namespace bake
