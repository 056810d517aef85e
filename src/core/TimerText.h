#pragma once

#include <string>

/// A game time as the timer shows it: minutes (two digits at least) and seconds, "01:05".
std::string TimerText(int seconds);
