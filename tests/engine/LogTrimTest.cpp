// The debug log tests read: it keeps the newest lines when a long run fills it.

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

TEST(Log, AFullLogDropsItsOlderHalfAndKeepsTheNewest) {
    engine::Log::clear();
    constexpr int kFull = 20000;
    for (int i = 0; i < kFull; ++i) {
        engine::Log::write(std::to_string(i));
    }
    ASSERT_EQ(engine::Log::lines().size(), static_cast<std::size_t>(kFull)) << "not yet trimmed";
    engine::Log::write("one more");
    ASSERT_EQ(engine::Log::lines().size(), static_cast<std::size_t>(kFull / 2 + 1));
    EXPECT_EQ(engine::Log::lines().front(), std::to_string(kFull / 2));
    EXPECT_EQ(engine::Log::lines().back(), "one more");
    engine::Log::clear();
}
