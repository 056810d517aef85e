#include "MeshBuilder.h"

#include "Triangulator.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

// Sharp bends would make mitres spike out; past this length they are cut short.
constexpr double kMitreLimit = 2.5;

Point normalOf(Point a, Point b) {
    const Point d = b - a;
    const double len = length(d);
    return len > 0 ? Point{-d.y / len, d.x / len} : Point{0, 0};
}

} // namespace

std::uint32_t MeshBuilder::vertex(Point p, Rgba colour) {
    mesh_.vertices.push_back(
        {static_cast<float>(p.x), static_cast<float>(p.y), colour.r, colour.g, colour.b, colour.a});
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::fill(const Polygon& polygon, Rgba colour) {
    const Triangles triangles = triangulate(polygon);
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Point p : triangles.points) {
        vertex(p, colour);
    }
    for (const std::uint32_t i : triangles.indices) {
        mesh_.indices.push_back(base + i);
    }
}

void MeshBuilder::triangle(Point a, Point b, Point c, Rgba colour) {
    mesh_.indices.insert(mesh_.indices.end(),
                         {vertex(a, colour), vertex(b, colour), vertex(c, colour)});
}

void MeshBuilder::stroke(const Polyline& input, bool closed, double width, Rgba colour) {
    Polyline line;
    for (const Point p : input) {
        if (line.empty() || !(line.back() == p)) {
            line.push_back(p);
        }
    }
    if (closed && line.size() > 2 && line.front() == line.back()) {
        line.pop_back();
    }
    const std::size_t n = line.size();
    if (n < 2) {
        return;
    }
    const double half = width / 2;
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (std::size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        const Point before = hasPrev ? normalOf(line[(i + n - 1) % n], line[i]) : Point{};
        const Point after = hasNext ? normalOf(line[i], line[(i + 1) % n]) : Point{};
        Point normal = hasPrev && hasNext ? before + after : (hasPrev ? before : after);
        const double len = length(normal);
        normal = len > 0 ? normal * (1 / len) : after;
        const double cosHalf =
            hasPrev && hasNext ? std::max(normal.x * after.x + normal.y * after.y, 1 / kMitreLimit)
                               : 1;
        const Point offset = normal * (half / cosHalf);
        vertex(line[i] + offset, colour);
        vertex(line[i] - offset, colour);
    }
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        const auto a = base + static_cast<std::uint32_t>(2 * s);
        const auto b = base + static_cast<std::uint32_t>(2 * ((s + 1) % n));
        mesh_.indices.insert(mesh_.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
}

engine::VectorPictureData MeshBuilder::build(std::string name,
                                             const std::vector<Point>& outline) const {
    engine::VectorPictureData picture;
    picture.name = std::move(name);
    picture.mesh = mesh_;
    Box box;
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
