#pragma once

#include "engine/ObjectRef.h"

#include <map>
#include <vector>

/// How one area went in the current game.
struct AreaTroubles {
    int area = 0;
    /// Drops of its piece that did not snap.
    int misses = 0;
    /// Presses of the hint control while it was the candidate.
    int hints = 0;
};

/// The current game's count of misses and hint uses per area, from its start to its end.
class GameTally {
  public:
    /// At each game start: a practice game of the mode, or a whole one.
    static void Begin(int mode, bool practice);
    static void NoteMiss(int area);
    static void NoteHint(int area);
    /// After an area's piece has snapped: an area placed at the first try in a whole game
    /// goes into the records (saved at once when it is new to them).
    static void NotePlaced(int area, engine::ObjectRef piece);
    /// The placed pieces, by area.
    static const std::map<int, engine::ObjectRef>& Placed() { return placed_; }

    /// The areas that took a miss or a hint, hardest first: most misses, then most hint
    /// uses, then by area index.
    static std::vector<AreaTroubles> Hardest();
    /// No miss and no hint so far.
    static bool AtFirstTry(int area);
    /// The area's misses and hint uses so far.
    static AreaTroubles Of(int area);

    static int Mode() { return mode_; }
    static bool Practice() { return practice_; }
    static void ResetToProgramStart();

  private:
    static AreaTroubles& of(int area);
    static int mode_;
    static bool practice_;
    static std::map<int, AreaTroubles> areas_;
    static std::map<int, engine::ObjectRef> placed_;
};
