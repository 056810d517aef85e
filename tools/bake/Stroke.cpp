#include "Stroke.h"

namespace bake {

namespace {

Point leftNormal(Point a, Point b) {
    const Point d = b - a;
    const double len = length(d);
    return len > 0 ? Point{-d.y / len, d.x / len} : Point{0, 0};
}

/// The line without repeated points, and for each kept point its index in the input.
struct CleanLine {
    Polyline points;
    std::vector<std::size_t> from;
};

CleanLine withoutRepeats(const Polyline& input, bool closed) {
    CleanLine line;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (line.points.empty() || !(line.points.back() == input[i])) {
            line.points.push_back(input[i]);
            line.from.push_back(i);
        }
    }
    if (closed && line.points.size() > 2 && line.points.front() == line.points.back()) {
        line.points.pop_back();
        line.from.pop_back();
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
    Join end(std::size_t at, Point p, Point normal) {
        const std::uint32_t left = add(at, p, normal, true), right = add(at, p, normal * -1, false);
        return {left, right, left, right};
    }

    Join bend(std::size_t at, Point before, Point p, Point after) {
        const Point nIn = leftNormal(before, p), nOut = leftNormal(p, after);
        const Point sum = nIn + nOut;
        const double cosHalf = length(sum) / 2; // of half the angle the line turns through
        if (cosHalf * kMitreLimit >= 1) {
            const Point mitre = sum * (1 / (2 * cosHalf * cosHalf));
            const std::uint32_t left = add(at, p, mitre, true),
                                right = add(at, p, mitre * -1, false);
            return {left, right, left, right};
        }
        // Past the limit both segments end square, overlapping on the inside of the bend, and
        // a triangle bevels the outside (it holds the wedge between their outer corners).
        const Join in = end(at, p, nIn), out = end(at, p, nOut);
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

    StrokeStrip take() { return std::move(out_); }

  private:
    std::uint32_t add(std::size_t at, Point p, Point offset, bool left) {
        out_.centres.push_back(p);
        out_.offsets.push_back(offset);
        out_.linePoint.push_back(at);
        out_.onLeft.push_back(left);
        return static_cast<std::uint32_t>(out_.centres.size() - 1);
    }

    StrokeStrip out_;
};

} // namespace

Triangles StrokeStrip::widened(const std::function<double(std::size_t)>& halfWidthAt) const {
    Triangles out;
    out.indices = indices;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        out.points.push_back(centres[i] + offsets[i] * halfWidthAt(linePoint[i]));
    }
    return out;
}

StrokeStrip strokeStrip(const Polyline& input, bool closed) {
    const CleanLine clean = withoutRepeats(input, closed);
    const Polyline& line = clean.points;
    const std::size_t n = line.size();
    if (n < 2) {
        return {};
    }
    Stroker stroker;
    std::vector<Join> joins;
    joins.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = clean.from[i];
        if (closed || (i > 0 && i + 1 < n)) {
            joins.push_back(stroker.bend(at, line[(i + n - 1) % n], line[i], line[(i + 1) % n]));
        } else {
            joins.push_back(i == 0 ? stroker.end(at, line[0], leftNormal(line[0], line[1]))
                                   : stroker.end(at, line[i], leftNormal(line[i - 1], line[i])));
        }
    }
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        stroker.segment(joins[s], joins[(s + 1) % n]);
    }
    return stroker.take();
}

Triangles strokeTriangles(const Polyline& line, bool closed, double width) {
    return strokeStrip(line, closed).widened([&](std::size_t) { return width / 2; });
}

} // namespace bake
