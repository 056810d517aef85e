#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Calendar days as whole numbers: days since 1970-01-01 in the proleptic Gregorian calendar.
namespace calendar {

/// The day of a year, month (1-12) and day of the month (1-31).
int dayOf(int year, int month, int day);
/// "YYYY-MM-DD" for a day.
std::string isoDate(int day);
/// The day of a "YYYY-MM-DD" text; none when it is not one.
std::optional<int> dayOfIsoDate(std::string_view text);
/// Today, as the device's clock and time zone have it.
int localToday();

} // namespace calendar
