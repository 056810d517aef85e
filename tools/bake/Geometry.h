#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace bake {

/// A point in whichever plane the caller works in (degrees, world or picture units).
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(double s) const { return {x * s, y * s}; }
    bool operator==(const Point&) const = default;
};

/// A closed ring (the last point is not repeated).
using Ring = std::vector<Point>;
using Polyline = std::vector<Point>;

/// An outer ring with holes.
struct Polygon {
    Ring outer;
    std::vector<Ring> holes;
};

struct Box {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;

    void add(Point p);
    void add(const Box& b);
    bool empty() const { return minX > maxX; }
    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
    Point centre() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
};

double cross(Point a, Point b);
double length(Point a);

/// Signed area: positive for counter-clockwise rings.
double signedArea(const Ring& ring);
double area(const Polygon& polygon);
Point centroid(const Ring& ring);

Box boundsOf(const std::vector<Point>& points);
Box boundsOf(const Polygon& polygon);

bool insideRing(Point p, const Ring& ring);
/// Inside the outer ring and outside every hole.
bool inside(Point p, const Polygon& polygon);

double distanceToSegment(Point p, Point a, Point b);
Point nearestOnSegment(Point p, Point a, Point b);
/// Distance from p to the nearest edge of a ring or of a polyline.
double distanceToRing(Point p, const Ring& ring);
double distanceToPolyline(Point p, const Polyline& line);
Point nearestOnPolyline(Point p, const Polyline& line);
/// Distance to the polygon's boundary, negative when p lies outside.
double signedDistance(Point p, const Polygon& polygon);

/// Douglas-Peucker: drops points closer than `tolerance` to the kept line.
Polyline simplifyLine(const Polyline& line, double tolerance);
/// The same for a closed ring; rings that collapse come back with fewer than 3 points.
Ring simplifyRing(const Ring& ring, double tolerance);

/// The ring's runs of edges between the edges that `isCut` marks (where the ring was cut
/// rather than met the sea), or nothing when no edge is cut.
std::optional<std::vector<Polyline>>
runsBetweenCuts(const Ring& ring, const std::function<bool(Point, Point)>& isCut);

/// Parts of a ring on each side of the vertical line x = cut (Sutherland-Hodgman).
Ring clipLeftOf(const Ring& ring, double cut);
Ring clipRightOf(const Ring& ring, double cut);

} // namespace bake
