/*
 * Splits seconds into minutes and a remainder, each padded to two digits: 605 gives "10:05" and
 * 6005 gives "100:05".
 */
#include "core/TimerText.h"

std::string TimerText(int seconds) {
    const int t = seconds;
    const int m = t / 60;
    const int s = t - 60 * m;
    std::string minutes = std::to_string(m);
    if (t < 600) {
        minutes = "0" + minutes;
    }
    std::string secondsText = std::to_string(s);
    if (s <= 9) {
        secondsText = "0" + secondsText;
    }
    return minutes + ":" + secondsText;
}
