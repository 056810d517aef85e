#pragma once

#include <string>

/// Lays out the map screen's review panel (the finished game's review, or the key of the map
/// of what is known) for its texts: the game's time (where it shows) on top, the list `list`
/// below it, the key beside the panel's button below, the panel as large
/// as they are, in the right-hand column between the timer (or the title) and "+".
/// Where that column is too short, the list's last lines are left out. Nothing while the
/// panel is hidden.
void fitReviewPanel(std::string list);
/// The same again for the screen's new size, with the list last given.
void refitReviewPanel();
