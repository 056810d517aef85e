// The seedable random source.

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

TEST(Random, TheSameSeedGivesTheSameNumbers) {
    engine::Random::seed(7);
    std::vector<int> a, b;
    for (int i = 0; i < 100; ++i) {
        a.push_back(engine::Random::range(0, 1000));
    }
    // The generator's state is shared by the whole process; seeding restarts the sequence whatever
    // was drawn before.
    engine::Random::seed(7);
    for (int i = 0; i < 100; ++i) {
        b.push_back(engine::Random::range(0, 1000));
    }
    EXPECT_EQ(a, b);
}

// The end is exclusive: range(3, 10) gives 3 to 9, seven values. Each is expected 70000 / 7 =
// 10000 times, give or take 500, which is over five standard deviations for a fair source. The
// fixed seed makes the outcome repeatable.
TEST(Random, DrawsEveryValueOfTheRangeEquallyOften) {
    engine::Random::seed(11);
    std::array<int, 7> counts{};
    const int draws = 70000;
    for (int i = 0; i < draws; ++i) {
        const int v = engine::Random::range(3, 10);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 10);
        ++counts[static_cast<std::size_t>(v - 3)];
    }
    for (int c : counts) {
        EXPECT_NEAR(c, draws / 7, draws / 7 / 20) << "within 5%";
    }
    EXPECT_EQ(engine::Random::range(5, 5), 5) << "an empty range gives its start";
}
