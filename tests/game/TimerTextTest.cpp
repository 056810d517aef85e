// The timer's text: minutes and seconds, each of at least two digits.

#include "core/TimerText.h"

#include <gtest/gtest.h>

TEST(TimerText, MinutesAndSecondsKeepTwoDigitsEach) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},   {9, "00:09"},   {10, "00:10"},   {59, "00:59"},    {60, "01:00"},
        {599, "09:59"}, {600, "10:00"}, {3599, "59:59"}, {6000, "100:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimerText(c.seconds), c.text) << c.seconds;
    }
}
