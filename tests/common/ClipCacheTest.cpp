// Decoded clips kept within a budget: the least recently played go first, what cannot be
// decoded is remembered at no cost, and a clip larger than the budget is not kept.

#include "platform/common/ClipCache.h"

#include <gtest/gtest.h>

namespace {

ClipCache::Samples seconds(float length) {
    return std::make_shared<const std::vector<float>>(static_cast<std::size_t>(length * 1000));
}

ClipSource name(int area) {
    return {"sounds/0/names.ogg", engine::SampleRange{static_cast<std::size_t>(area) * 100, 100}};
}

} // namespace

TEST(ClipCache, LetsGoOfTheLeastRecentlyPlayedBeyondItsBudget) {
    ClipCache cache(3 * 1000 * sizeof(float)); // three clips of a "second"
    const ClipSource snap{"sounds/3OK.ogg", std::nullopt};
    cache.keep(snap, seconds(1));
    cache.keep(name(1), seconds(1));
    cache.keep(name(2), seconds(1));
    ASSERT_TRUE(cache.find(snap)) << "within the budget, everything is kept";
    cache.keep(name(3), seconds(1)); // name 1, the least recently played, goes
    EXPECT_FALSE(cache.find(name(1)));
    EXPECT_TRUE(cache.find(snap)) << "played again since, it stays";
    EXPECT_TRUE(cache.find(name(2)));
    EXPECT_TRUE(cache.find(name(3)));
    EXPECT_EQ(cache.keptBytes(), 3 * 1000 * sizeof(float));

    cache.keep(name(4), seconds(2)); // the two least recently played go: the snap, name 2
    EXPECT_FALSE(cache.find(snap));
    EXPECT_FALSE(cache.find(name(2)));
    EXPECT_TRUE(cache.find(name(3)));
    EXPECT_TRUE(cache.find(name(4)));
    EXPECT_EQ(cache.keptBytes(), 3 * 1000 * sizeof(float));
}

TEST(ClipCache, RemembersWhatCannotBeDecodedAndKeepsNoClipLargerThanItsBudget) {
    ClipCache cache(2 * 1000 * sizeof(float));
    cache.keep(name(1), nullptr);
    cache.keep(name(2), seconds(1));
    cache.keep(name(3), seconds(1));
    cache.keep(name(4), seconds(1));
    const std::optional<ClipCache::Samples> damaged = cache.find(name(1));
    ASSERT_TRUE(damaged) << "a clip that cannot be decoded is not decoded again";
    EXPECT_EQ(*damaged, nullptr);
    cache.keep(name(5), seconds(3));
    EXPECT_FALSE(cache.find(name(5))) << "larger than the budget alone";
    EXPECT_TRUE(cache.find(name(3))) << "and nothing let go for it";
    EXPECT_TRUE(cache.find(name(4)));
    EXPECT_EQ(cache.keptBytes(), 2 * 1000 * sizeof(float));
}
