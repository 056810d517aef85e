/*
 * Gives summits their drawn outline and keeps their marks from crowding. Outlines come from a
 * table of unit profiles looked up by English name and scaled to the height asked for. Spacing is
 * worked out apart from the outlines, as one offset for each summit, which the caller adds to the
 * positions it passed in.
 */
#include "SummitMarks.h"

#include <array>
#include <span>

namespace bake {

namespace {

// Profiles from the left foot to the right foot, x in -1..1, y in 0..1.
constexpr std::array<Point, 3> kPyramid = {{{-1, 0}, {0, 1}, {1, 0}}};
constexpr std::array<Point, 7> kJagged = {
    {{-1, 0}, {-0.45, 0.62}, {-0.25, 0.5}, {0.05, 1}, {0.3, 0.7}, {0.5, 0.78}, {1, 0}}};
constexpr std::array<Point, 7> kRidge = {
    {{-1, 0}, {-0.55, 0.7}, {-0.3, 0.6}, {0, 0.92}, {0.25, 0.68}, {0.55, 0.8}, {1, 0}}};
constexpr std::array<Point, 5> kMassif = {{{-1, 0}, {-0.4, 0.72}, {0.1, 1}, {0.45, 0.8}, {1, 0}}};
constexpr std::array<Point, 6> kDome = {
    {{-1, 0}, {-0.6, 0.55}, {-0.25, 0.9}, {0.2, 0.95}, {0.6, 0.6}, {1, 0}}};
constexpr std::array<Point, 5> kHorn = {{{-0.8, 0}, {-0.3, 0.45}, {0.12, 1}, {0.3, 0.6}, {1, 0}}};
constexpr std::array<Point, 6> kTwinCone = {
    {{-1, 0}, {-0.35, 0.82}, {-0.15, 0.9}, {0.05, 0.8}, {0.3, 0.95}, {1, 0}}};
constexpr std::array<Point, 6> kFlatTop = {
    {{-1, 0}, {-0.55, 0.5}, {-0.3, 0.8}, {0.3, 0.8}, {0.55, 0.5}, {1, 0}}};
constexpr std::array<Point, 7> kCone = {
    {{-1, 0}, {-0.55, 0.28}, {-0.25, 0.65}, {-0.12, 0.85}, {0.12, 0.85}, {0.25, 0.65}, {1, 0}}};

struct PeakProfile {
    std::string_view englishName;
    // A view of one of the arrays above, which live as long as the program.
    std::span<const Point> profile;
};

constexpr std::array<PeakProfile, 10> kPeakProfiles = {{
    {"Mount Everest", kJagged},
    {"Chhogori", kPyramid},
    {"Kangchenjunga", kRidge},
    {"Aconcagua", kMassif},
    {"Denali", kDome},
    {"Mount Kilimanjaro", kFlatTop},
    {"Mount Elbrus", kTwinCone},
    {"Mont Blanc", kDome},
    {"Matterhorn", kHorn},
    {"Mount Fuji", kCone},
}};

} // namespace

Ring summitSilhouette(std::string_view englishName, double height) {
    // A name missing from the table keeps the plain pyramid.
    std::span<const Point> profile = kPyramid;
    for (const PeakProfile& p : kPeakProfiles) {
        if (p.englishName == englishName) {
            profile = p.profile;
        }
    }
    Ring ring;
    for (const Point p : profile) {
        // Narrows the profile: at height 10 the pyramid's feet stand at -6 and 6. The ring's
        // closing edge, from right foot to left, is the base.
        ring.push_back(Point{p.x * 0.6, p.y} * height);
    }
    return ring;
}

std::vector<Point> summitMarkOffsets(const std::vector<Point>& summits, double spacing) {
    std::vector<Point> offsets(summits.size(), Point{0, 0});
    for (std::size_t i = 0; i < summits.size(); ++i) {
        for (std::size_t j = 0; j < summits.size(); ++j) {
            const Point away = summits[i] - summits[j];
            const double d = length(away);
            // Distances come from the original positions, not from offsets found so far, so the
            // order of the summits does not sway the result.
            if (i != j && d < spacing) {
                // Each moves half the shortfall, so the pair ends `spacing` apart.
                const Point direction = d > 0 ? away * (1 / d) : Point{i < j ? -1.0 : 1.0, 0};
                // With spacing 10 and summits 4 apart, each moves 3. Two on the same spot part
                // sideways, the earlier to negative x, 5 each. Pushes from several neighbours add
                // up.
                offsets[i] = offsets[i] + direction * ((spacing - d) / 2);
            }
        }
    }
    return offsets;
}

} // namespace bake
