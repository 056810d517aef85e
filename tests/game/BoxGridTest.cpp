// The grid finds the same shared area as looking at every box, boxes on several cells and on
// negative coordinates included, and stops counting once told enough.

#include "core/BoxGrid.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

TEST(BoxGrid, SharesTheSameAreaAsEveryBoxLookedAt) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(-300, 300), size(1, 150);
    const auto box = [&] {
        const engine::Vec2 p{at(random), at(random)};
        return ScreenBox{p, {p.x + size(random), p.y + size(random) / 4}};
    };
    BoxGrid grid(64);
    std::vector<ScreenBox> all;
    for (int round = 0; round < 2; ++round) {
        grid.clear();
        all.clear();
        for (int i = 0; i < 200; ++i) {
            const ScreenBox b = box();
            grid.add(b);
            all.push_back(b);
        }
        for (int q = 0; q < 300; ++q) {
            const ScreenBox b = box();
            float expected = 0;
            for (const ScreenBox& other : all) {
                expected += b.overlap(other);
            }
            EXPECT_NEAR(grid.overlap(b, 1e30f), expected, 1e-2f * (1 + expected));
            if (expected > 0) {
                EXPECT_GT(grid.overlap(b, 0), 0);
                EXPECT_LE(grid.overlap(b, 0), expected + 1e-2f);
            }
        }
    }
}
