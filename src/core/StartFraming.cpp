#include "content/Lang.h"
#include "core/AreaTarget.h"
#include "core/ScreenBox.h"
#include "core/ScreenFurniture.h"
#include "core/canvas.h"
#include "engine/Engine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

engine::Vec3 canvas::StartPan() {
    // A target is covered when a marker drawn on it would touch a box.
    constexpr float kMarkerPad = 8;
    // The drag draws a piece this far left of the finger, which must stay on the screen.
    constexpr float kFingerLead = 100;
    // The pans tried: every kStep world units, kStepsX steps either way across and kStepsY
    // up and down from where the map is.
    constexpr int kStep = 10;
    constexpr int kStepsX = 30;
    constexpr int kStepsY = 12;
    constexpr int kColumns = 2 * kStepsX + 1;
    constexpr int kRows = 2 * kStepsY + 1;
    static_assert(kColumns <= 64 && kRows <= 32, "a column or a row of pans is one mask");
    constexpr std::uint64_t kAllColumns = (std::uint64_t{1} << kColumns) - 1;
    const auto shift = [](int i, int steps) { return static_cast<float>(kStep * (i - steps)); };

    const std::vector<ScreenBox> boxes = screenFurniture();
    const engine::Vec2 centre = engine::Engine::current().camera().position;
    const float right = centre.x + worldScreenWidthHalf;
    // Whether a pan covers a target or leaves it out of reach is a test of x and one of y,
    // so each target is tested a column and a row of pans at a time (86 tests a box, not
    // 1525), and the pans counted from those masks.
    std::array<std::array<int, kColumns>, kRows> covered{};
    std::array<std::array<int, kColumns>, kRows> unreachable{};
    const auto count = [](std::uint64_t columns, std::array<int, kColumns>& into) {
        for (; columns != 0; columns &= columns - 1) {
            ++into[static_cast<std::size_t>(std::countr_zero(columns))];
        }
    };
    std::vector<std::uint64_t> boxColumns(boxes.size());
    std::vector<std::uint32_t> boxRows(boxes.size());
    const std::size_t areas =
        Lang::AreaVectorList.at(static_cast<std::size_t>(scoreObj->mode)).size();
    for (std::size_t a = 0; a < areas; ++a) {
        const engine::Vec3 t = areaTarget(static_cast<int>(a)).snapped();
        std::fill(boxColumns.begin(), boxColumns.end(), 0);
        std::fill(boxRows.begin(), boxRows.end(), 0);
        std::uint64_t reachColumns = 0;
        for (int i = 0; i < kColumns; ++i) {
            const float x = t.x + shift(i, kStepsX);
            if (PlaceableX(x) && !(x + kFingerLead > right)) {
                reachColumns |= std::uint64_t{1} << i;
            }
            for (std::size_t b = 0; b < boxes.size(); ++b) {
                boxColumns[b] |= std::uint64_t{boxes[b].holdsX(x, kMarkerPad)} << i;
            }
        }
        std::uint32_t reachRows = 0;
        for (int j = 0; j < kRows; ++j) {
            const float y = t.y + shift(j, kStepsY);
            reachRows |= std::uint32_t{PlaceableY(y)} << j;
            for (std::size_t b = 0; b < boxes.size(); ++b) {
                boxRows[b] |= std::uint32_t{boxes[b].holdsY(y, kMarkerPad)} << j;
            }
        }
        for (int j = 0; j < kRows; ++j) {
            std::uint64_t coveredColumns = 0;
            for (std::size_t b = 0; b < boxes.size(); ++b) {
                if ((boxRows[b] >> j & 1) != 0) {
                    coveredColumns |= boxColumns[b];
                }
            }
            const auto row = static_cast<std::size_t>(j);
            count(coveredColumns, covered[row]);
            count((reachRows >> j & 1) != 0 ? kAllColumns & ~reachColumns : kAllColumns,
                  unreachable[row]);
        }
    }

    // A map framed smaller than ConstScale to show its whole width keeps it whole.
    const engine::Picture* map = MapParent ? MapParent->picture : nullptr;
    const auto wholeWidth = [&](engine::Vec3 pan) {
        return Scale >= ConstScale || !map ||
               (pan.x + map->min.x * Scale >= centre.x - worldScreenWidthHalf &&
                pan.x + map->max.x * Scale <= right);
    };
    const engine::Vec3 from = MapNew;
    engine::Vec3 best = from;
    long bestScore = std::numeric_limits<long>::max();
    for (int j = 0; j < kRows; ++j) {
        for (int i = 0; i < kColumns; ++i) {
            const float dx = shift(i, kStepsX);
            const float dy = shift(j, kStepsY);
            const engine::Vec3 pan{from.x + dx, from.y + dy, from.z};
            if (ClampPan(pan).x != pan.x || ClampPan(pan).y != pan.y || !wholeWidth(pan)) {
                continue;
            }
            const auto row = static_cast<std::size_t>(j);
            const auto column = static_cast<std::size_t>(i);
            const long score = (covered[row][column] * 1000L + unreachable[row][column]) * 1000 +
                               static_cast<long>(std::abs(dx) + std::abs(dy));
            if (score < bestScore) {
                bestScore = score;
                best = pan;
            }
        }
    }
    return best;
}
