#include "MonotonePolygon.h"

#include <algorithm>

namespace bake {

namespace {

struct Corner {
    Point p;
    bool onLeft;
};

/// Whether the diagonal from `to` down to `from` passes inside, `middle` being the corner of
/// to's chain between them: the chain must bend away from the inside there.
bool visible(Corner from, Corner middle, Corner to) {
    const double turn = cross(to.p - from.p, middle.p - from.p);
    return to.onLeft ? turn > 0 : turn < 0;
}

} // namespace

void triangulateMonotone(const MonotonePolygon& polygon,
                         const std::function<void(Point, Point, Point)>& triangle) {
    std::vector<Corner> left, right;
    for (const Point p : polygon.left) {
        left.push_back({p, true});
    }
    for (const Point p : polygon.right) {
        right.push_back({p, false});
    }
    if (!left.empty() && !right.empty() && left.front().p == right.front().p) {
        right.erase(right.begin());
    }
    if (!left.empty() && !right.empty() && left.back().p == right.back().p) {
        right.pop_back();
    }
    // Bottom to top; on one level the left corner comes first, as if the plane were tilted.
    std::vector<Corner> corners(left.size() + right.size());
    std::merge(
        left.begin(), left.end(), right.begin(), right.end(), corners.begin(),
        [](Corner a, Corner b) { return a.p.y < b.p.y || (a.p.y == b.p.y && a.p.x < b.p.x); });
    if (corners.size() < 3) {
        return;
    }
    const auto emit = [&](Point a, Point b, Point c) {
        if (cross(b - a, c - a) != 0) {
            triangle(a, b, c);
        }
    };
    std::vector<Corner> stack = {corners[0], corners[1]};
    for (std::size_t j = 2; j + 1 < corners.size(); ++j) {
        const Corner u = corners[j];
        if (u.onLeft != stack.back().onLeft) {
            for (std::size_t k = 0; k + 1 < stack.size(); ++k) {
                emit(u.p, stack[k].p, stack[k + 1].p);
            }
            stack = {corners[j - 1], u};
        } else {
            Corner last = stack.back();
            stack.pop_back();
            while (!stack.empty() && visible(stack.back(), last, u)) {
                emit(u.p, last.p, stack.back().p);
                last = stack.back();
                stack.pop_back();
            }
            stack.push_back(last);
            stack.push_back(u);
        }
    }
    const Point top = corners.back().p;
    for (std::size_t k = 0; k + 1 < stack.size(); ++k) {
        emit(top, stack[k].p, stack[k + 1].p);
    }
}

} // namespace bake
