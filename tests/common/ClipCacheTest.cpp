// Decoded clips kept within a budget: the least recently played go first and are handed back
// to be released, what cannot be decoded is remembered at no cost, and a clip larger than the
// budget is kept alone.

#include "platform/common/ClipCache.h"

#include <gtest/gtest.h>

namespace {

// A clip by its number, a "second" of sound 1000 bytes.
constexpr std::size_t kSecond = 1000;

ClipSource name(int area) {
    return {"sounds/0/names.ogg", engine::SampleRange{static_cast<std::size_t>(area) * 100, 100}};
}

} // namespace

TEST(ClipCache, LetsGoOfTheLeastRecentlyPlayedBeyondItsBudget) {
    ClipCache<int> cache(3 * kSecond);
    const ClipSource snap{"sounds/3OK.ogg", std::nullopt};
    EXPECT_TRUE(cache.keep(snap, 10, kSecond).empty());
    EXPECT_TRUE(cache.keep(name(1), 1, kSecond).empty());
    EXPECT_TRUE(cache.keep(name(2), 2, kSecond).empty());
    ASSERT_NE(cache.find(snap), nullptr) << "within the budget, everything is kept";
    EXPECT_EQ(*cache.find(snap), 10);
    // Name 1 is now the least recently played.
    EXPECT_EQ(cache.keep(name(3), 3, kSecond), std::vector<int>{1});
    EXPECT_EQ(cache.find(name(1)), nullptr);
    EXPECT_EQ(cache.keptBytes(), 3 * kSecond);
    // Played since: name 2, name 3, the snap; a clip twice as long lets the first two go.
    cache.find(name(2));
    cache.find(name(3));
    cache.find(snap);
    EXPECT_EQ(cache.keep(name(4), 4, 2 * kSecond), (std::vector<int>{2, 3}));
    EXPECT_NE(cache.find(snap), nullptr);
    EXPECT_NE(cache.find(name(4)), nullptr);
    EXPECT_EQ(cache.keptBytes(), 3 * kSecond);
}

TEST(ClipCache, RemembersWhatCannotBeDecodedAndKeepsAClipLargerThanItsBudgetAlone) {
    ClipCache<int> cache(2 * kSecond);
    cache.keep(name(1), 0, 0); // cannot be decoded
    cache.keep(name(2), 2, kSecond);
    cache.keep(name(3), 3, kSecond);
    cache.keep(name(4), 4, kSecond);
    ASSERT_NE(cache.find(name(1)), nullptr) << "a clip that cannot be decoded is not tried again";
    EXPECT_EQ(cache.keep(name(5), 5, 3 * kSecond), (std::vector<int>{3, 4}));
    EXPECT_NE(cache.find(name(5)), nullptr) << "the clip being played stays while it is the newest";
    EXPECT_NE(cache.find(name(1)), nullptr);
    EXPECT_EQ(cache.keep(name(6), 6, kSecond), std::vector<int>{5});
    EXPECT_EQ(cache.keptBytes(), kSecond);
}
