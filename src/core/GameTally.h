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

/// What a game is played for: a whole game of the mode (its time can be a record), the
/// practice of a review's hardest areas, or a learn round of the areas due on the schedule.
/// A whole game, a practice game, a learn round, or the map of what is known (where nothing
/// is played and nothing recorded).
enum class GameKind { Whole, Practice, Learn, Known };

/// The current game's count of misses and hint uses per area, from its start to its end.
class GameTally {
  public:
    /// At each game start.
    static void Begin(int mode, GameKind kind);
    static void NoteMiss(int area);
    static void NoteHint(int area);
    /// After an area's piece has snapped: in a whole game or a learn round, an area placed at
    /// the first try goes into the records and the area moves along its schedule (saved at
    /// once); practice and the map of what is known prove nothing.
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
    static GameKind Kind() { return kind_; }
    static bool Practice() { return kind_ == GameKind::Practice; }
    static void ResetToProgramStart();

  private:
    static AreaTroubles& of(int area);
    static int mode_;
    static GameKind kind_;
    static std::map<int, AreaTroubles> areas_;
    static std::map<int, engine::ObjectRef> placed_;
};
