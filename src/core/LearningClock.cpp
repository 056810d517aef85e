/*
 * Adds a running shift, zero at program start, to the device's local day.
 */
#include "core/LearningClock.h"

#include "core/CalendarDay.h"

int LearningClock::moved_ = 0;

int LearningClock::Today() {
    return calendar::localToday() + moved_;
}

void LearningClock::MoveDays(int days) {
    moved_ += days;
}

void LearningClock::ResetToProgramStart() {
    moved_ = 0;
}
