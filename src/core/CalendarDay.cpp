/*
 * Converts between civil dates and day numbers, and between day numbers and ISO text. dayOf() and
 * isoDate() undo each other, and dayOfIsoDate() relies on that to refuse dates that do not exist.
 * localToday() passes the device's local date through dayOf().
 */
#include "core/CalendarDay.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace calendar {

// Days from civil dates and back after the well-known era arithmetic: a year runs from
// March, so the leap day ends it.
int dayOf(int year, int month, int day) {
    // January and February belong to the year that began the March before.
    year -= month <= 2;
    // Division truncates towards zero, so a negative year is shifted first to round down;
    // yearOfEra then stays within 0 to 399.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    // Months count from March as 0, and (153 * m + 2) / 5 is the days before month m: 31 for
    // April, 61 for May.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days; 719468 moves the zero from 0000-03-01 to 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

std::string isoDate(int day) {
    day += 719468;
    const int era = (day >= 0 ? day : day - 146096) / 146097;
    const int dayOfEra = day - era * 146097;
    // Takes out the leap days before dividing: day 1460, a 29 February, gives 1459 / 365 = 3 and
    // not 4.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shifted = (5 * dayOfYear + 2) / 153;
    const int dayOfMonth = dayOfYear - (153 * shifted + 2) / 5 + 1;
    const int month = shifted < 10 ? shifted + 3 : shifted - 9;
    const int year = yearOfEra + era * 400 + (month <= 2);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, dayOfMonth);
    return text;
}

std::optional<int> dayOfIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
        int value = 0;
        const char* first = text.data() + at;
        const auto [end, error] = std::from_chars(first, first + length, value);
        // The number must fill its field: "5x" stops at the x and is refused.
        return error == std::errc() && end == first + length ? std::optional(value) : std::nullopt;
    };
    const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) {
        return std::nullopt;
    }
    const int result = dayOf(*year, *month, *day);
    // A day past its month's end (2027-02-30) reads back as another date.
    return isoDate(result) == text ? std::optional(result) : std::nullopt;
}

int localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return dayOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace calendar
