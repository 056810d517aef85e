#include "Stroke.h"

namespace bake {

namespace {

Point leftNormal(Point a, Point b) {
    const Point d = b - a;
    const double len = length(d);
    return len > 0 ? Point{-d.y / len, d.x / len} : Point{0, 0};
}

Polyline withoutRepeats(const Polyline& input, bool closed) {
    Polyline line;
    for (const Point p : input) {
        if (line.empty() || !(line.back() == p)) {
            line.push_back(p);
        }
    }
    if (closed && line.size() > 2 && line.front() == line.back()) {
        line.pop_back();
    }
    return line;
}

/// Where the stroke's two sides meet a point: the segment before ends on `in`, the one after
/// starts on `out`; the two differ only at a bevel.
struct Join {
    std::uint32_t inLeft, inRight, outLeft, outRight;
};

class Stroker {
  public:
    explicit Stroker(double half) : half_(half) {}

    Join end(Point p, Point normal) {
        const std::uint32_t left = add(p + normal * half_), right = add(p - normal * half_);
        return {left, right, left, right};
    }

    Join bend(Point before, Point p, Point after) {
        const Point nIn = leftNormal(before, p), nOut = leftNormal(p, after);
        const Point sum = nIn + nOut;
        const double cosHalf = length(sum) / 2; // of half the angle the line turns through
        if (cosHalf * kMitreLimit >= 1) {
            const Point mitre = sum * (half_ / (2 * cosHalf * cosHalf));
            const std::uint32_t left = add(p + mitre), right = add(p - mitre);
            return {left, right, left, right};
        }
        // Past the limit both segments end square, overlapping on the inside of the bend, and
        // a triangle bevels the outside (it holds the wedge between their outer corners).
        const Join in = end(p, nIn), out = end(p, nOut);
        if (cross(p - before, after - p) >= 0) {
            out_.indices.insert(out_.indices.end(), {in.inLeft, in.inRight, out.outRight});
        } else {
            out_.indices.insert(out_.indices.end(), {in.inRight, in.inLeft, out.outLeft});
        }
        return {in.inLeft, in.inRight, out.outLeft, out.outRight};
    }

    void segment(const Join& from, const Join& to) {
        out_.indices.insert(out_.indices.end(), {from.outLeft, from.outRight, to.inLeft, to.inLeft,
                                                 from.outRight, to.inRight});
    }

    Triangles take() { return std::move(out_); }

  private:
    std::uint32_t add(Point p) {
        out_.points.push_back(p);
        return static_cast<std::uint32_t>(out_.points.size() - 1);
    }

    double half_;
    Triangles out_;
};

} // namespace

Triangles strokeTriangles(const Polyline& input, bool closed, double width) {
    const Polyline line = withoutRepeats(input, closed);
    const std::size_t n = line.size();
    if (n < 2) {
        return {};
    }
    Stroker stroker(width / 2);
    std::vector<Join> joins;
    joins.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (closed || (i > 0 && i + 1 < n)) {
            joins.push_back(stroker.bend(line[(i + n - 1) % n], line[i], line[(i + 1) % n]));
        } else {
            joins.push_back(i == 0 ? stroker.end(line[0], leftNormal(line[0], line[1]))
                                   : stroker.end(line[i], leftNormal(line[i - 1], line[i])));
        }
    }
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        stroker.segment(joins[s], joins[(s + 1) % n]);
    }
    return stroker.take();
}

} // namespace bake
