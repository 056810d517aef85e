/*
 * Joins the separate lines of a course into one connected whole. Each round groups the lines that
 * touch, takes the group of the line with the most points as the main one, and adds a straight
 * link from it to the nearest end outside it. It stops when everything is connected or the next
 * gap is too wide.
 */
#include "RiverCourse.h"

#include <algorithm>
#include <numeric>

namespace bake {

namespace {

// Line ends this close (degrees) to another line meet it.
constexpr double kMeeting = 1e-3;

struct Link {
    double distance = 1e300;
    Point from, to;
};

/// Groups lines whose end lies on another line; returns each line's group.
std::vector<std::size_t> groups(const std::vector<Polyline>& lines) {
    std::vector<std::size_t> group(lines.size());
    std::iota(group.begin(), group.end(), 0);
    // Follows the links up to the line that stands for the group, the one that points to itself.
    const auto root = [&](std::size_t i) {
        while (group[i] != i) {
            i = group[i];
        }
        return i;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (std::size_t j = 0; j < lines.size(); ++j) {
            for (const Point end : {lines[i].front(), lines[i].back()}) {
                if (i != j && distanceToPolyline(end, lines[j]) <= kMeeting) {
                    // Linking root to root merges the two whole groups, not just the two lines; if
                    // they already share a root, nothing changes.
                    group[root(i)] = root(j);
                }
            }
        }
    }
    // Flattened so that callers can compare group numbers directly.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        group[i] = root(i);
    }
    return group;
}

} // namespace

// Lines with fewer than two points go first, as they have no course to join. Lines farther off
// than `widestGap` stay in the result, unconnected.
std::vector<Polyline> joinedCourse(std::vector<Polyline> lines, double widestGap) {
    std::erase_if(lines, [](const Polyline& line) { return line.size() < 2; });
    while (!lines.empty()) {
        const std::vector<std::size_t> group = groups(lines);
        const auto longest =
            static_cast<std::size_t>(std::max_element(lines.begin(), lines.end(),
                                                      [](const Polyline& a, const Polyline& b) {
                                                          return a.size() < b.size();
                                                      }) -
                                     lines.begin());
        const std::size_t main = group[longest];
        Link best;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (group[i] == main) {
                continue;
            }
            // Only the ends of outside lines are tried, but they may meet a main line anywhere
            // along it, as a tributary does.
            for (const Point end : {lines[i].front(), lines[i].back()}) {
                for (std::size_t j = 0; j < lines.size(); ++j) {
                    if (group[j] != main) {
                        continue;
                    }
                    const Point q = nearestOnPolyline(end, lines[j]);
                    if (length(q - end) < best.distance) {
                        best = {length(q - end), end, q};
                    }
                }
            }
        }
        // Also ends the loop when every line is in the main group: no link was found, so the
        // distance is still 1e300.
        if (best.distance > widestGap) {
            return lines;
        }
        // The link's ends lie on both lines, so the next round's grouping finds the two groups
        // merged and looks for the next gap.
        lines.push_back({best.from, best.to});
    }
    return lines;
}

} // namespace bake
