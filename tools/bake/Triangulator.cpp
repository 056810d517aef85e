#include "Triangulator.h"

#include "MonotonePolygon.h"

#include <algorithm>
#include <map>

namespace bake {

namespace {

// Edges closer than this on the sweep line count as meeting (picture or world units).
constexpr double kTouching = 1e-9;

/// A ring edge that is not horizontal, from its lower end to its upper end.
struct Edge {
    Point low, high;

    /// Exact at the ends, so that neighbouring regions agree on shared corners.
    double xAt(double y) const {
        if (y == low.y) {
            return low.x;
        }
        if (y == high.y) {
            return high.x;
        }
        return low.x + (y - low.y) * (high.x - low.x) / (high.y - low.y);
    }
};

/// Horizontal edges never change which side of the rings a sweep line is on, so they go.
std::vector<Edge> sweptEdges(const Polygon& polygon) {
    std::vector<Edge> edges;
    const auto add = [&](const Ring& ring) {
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const Point a = ring[j], b = ring[i];
            if (a.y != b.y) {
                edges.push_back(a.y < b.y ? Edge{a, b} : Edge{b, a});
            }
        }
    };
    add(polygon.outer);
    for (const Ring& hole : polygon.holes) {
        add(hole);
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) {
        return a.low.y < b.low.y || (a.low.y == b.low.y && a.low.x < b.low.x);
    });
    return edges;
}

/// Orders the edges crossing the band from y0 up to y1 left to right and lowers y1 to the
/// first crossing of two of them, so that the order holds through the whole band.
double orderBand(std::vector<std::size_t>& active, const std::vector<Edge>& edges, double y0,
                 double y1) {
    std::sort(active.begin(), active.end(), [&](std::size_t a, std::size_t b) {
        const double a0 = edges[a].xAt(y0), b0 = edges[b].xAt(y0);
        return a0 < b0 || (a0 == b0 && edges[a].xAt(y1) < edges[b].xAt(y1));
    });
    for (bool changed = true; changed;) {
        changed = false;
        double top = y1;
        for (std::size_t k = 0; k + 1 < active.size(); ++k) {
            const Edge& a = edges[active[k]];
            const Edge& b = edges[active[k + 1]];
            const double below = b.xAt(y0) - a.xAt(y0), above = b.xAt(y1) - a.xAt(y1);
            if (above >= -kTouching) {
                continue;
            }
            const double crossing = y0 + (y1 - y0) * below / (below - above);
            if (crossing > y0) {
                top = std::min(top, crossing);
            } else {
                // They meet on the sweep line itself (rounding hid it): swap them.
                std::swap(active[k], active[k + 1]);
                changed = true;
            }
        }
        if (top < y1) {
            y1 = top;
            changed = true;
        }
    }
    return y1;
}

/// A covered stretch between two edges, grown band by band while it keeps its width at
/// each band's edge; it is a monotone polygon.
struct Region {
    MonotonePolygon shape;
    std::size_t leftEdge, rightEdge;
};

/// Collects triangles, sharing corners that regions have in common.
class TriangleSink {
  public:
    void add(Point a, Point b, Point c) {
        for (const Point p : {a, b, c}) {
            const auto [at, added] =
                index_.try_emplace({p.x, p.y}, static_cast<std::uint32_t>(out_.points.size()));
            if (added) {
                out_.points.push_back(p);
            }
            out_.indices.push_back(at->second);
        }
    }
    void close(Region& region, double y, double leftX, double rightX) {
        region.shape.left.push_back({leftX, y});
        region.shape.right.push_back({rightX, y});
        triangulateMonotone(region.shape, [&](Point a, Point b, Point c) { add(a, b, c); });
    }
    Triangles take() { return std::move(out_); }

  private:
    Triangles out_;
    std::map<std::pair<double, double>, std::uint32_t> index_;
};

using OpenRegions = std::map<std::pair<double, double>, Region>; // by their x pair at the top

} // namespace

Triangles triangulate(const Polygon& polygon) {
    const std::vector<Edge> edges = sweptEdges(polygon);
    std::vector<double> levels;
    for (const Edge& e : edges) {
        levels.push_back(e.low.y);
        levels.push_back(e.high.y);
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    TriangleSink sink;
    OpenRegions open;
    std::vector<std::size_t> active;
    std::size_t nextEdge = 0;
    std::size_t level = 0;
    double y0 = levels.empty() ? 0 : levels.front();
    while (!levels.empty() && y0 < levels.back()) {
        std::erase_if(active, [&](std::size_t e) { return edges[e].high.y <= y0; });
        while (nextEdge < edges.size() && edges[nextEdge].low.y <= y0) {
            active.push_back(nextEdge++);
        }
        while (levels[level + 1] <= y0) {
            ++level;
        }
        const double y1 = orderBand(active, edges, y0, levels[level + 1]);
        OpenRegions next;
        // Even-odd: the stretches between the first and second edge, third and fourth, ...
        for (std::size_t k = 0; k + 1 < active.size(); k += 2) {
            const std::size_t l = active[k], r = active[k + 1];
            const double l0 = edges[l].xAt(y0), r0 = edges[r].xAt(y0);
            const double l1 = edges[l].xAt(y1), r1 = edges[r].xAt(y1);
            if (l0 >= r0 && l1 >= r1) {
                continue;
            }
            Region region{{{{l0, y0}}, {{r0, y0}}}, l, r};
            if (const auto below = open.find({l0, r0}); below != open.end() && l0 < r0) {
                region = std::move(below->second);
                open.erase(below);
                if (region.leftEdge != l) {
                    region.shape.left.push_back({l0, y0});
                }
                if (region.rightEdge != r) {
                    region.shape.right.push_back({r0, y0});
                }
                region.leftEdge = l;
                region.rightEdge = r;
            }
            if (l1 < r1) {
                next.emplace(std::pair{l1, r1}, std::move(region));
            } else {
                sink.close(region, y1, l1, r1);
            }
        }
        for (auto& [x, region] : open) {
            sink.close(region, y0, x.first, x.second);
        }
        open = std::move(next);
        y0 = y1;
    }
    for (auto& [x, region] : open) {
        sink.close(region, y0, x.first, x.second);
    }
    return sink.take();
}

} // namespace bake
