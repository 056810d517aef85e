#pragma once

#include "core/RecordsContent.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>

/// What the player is to be told of records.xml, once, on the menu.
enum class RecordsNotice { None, SetAside, NotSaved };

/// The player's records, kept in records.xml beside the save file: each mode's best time
/// and the areas placed at the first try. A damaged or foreign file is set aside for the
/// user (renamed with a ".damaged-N" suffix), the reason logged, and a fresh book begun
/// with the modes that read well.
class RecordBook {
  public:
    /// records.xml holds a few kilobytes; a file far larger than this is damaged.
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;

    /// Reads the book at `path` (once per program run, at start-up).
    static void Load(const std::string& path);
    /// Writes the book whole, merged under the directory's lock with what another copy of
    /// the game saved meanwhile (the book in memory takes that in too); a failure is logged
    /// and the book in memory stays in force.
    static void Save();

    /// Offers a finished game's time for `mode`; true (and kept) when it beats the best.
    static bool OfferTime(int mode, int seconds);
    /// Notes an area placed at the first try; true when it is new to the book.
    static bool AddFirstTry(int mode, int area);
    /// Moves an area along the spaced schedule after it was placed today in a whole game or
    /// a learn round.
    static void NotePlacement(int mode, int area, Difficulty how);
    /// The mode's areas placed so far, with their schedule.
    static const std::map<int, AreaHistory>& History(int mode);

    static std::optional<int> Best(int mode);
    /// How many of the mode's areas were ever placed at the first try.
    static int Progress(int mode);
    static const RecordsContent& Content() { return content_; }
    static void ResetToProgramStart();
    /// What the player has not yet been told of the file (a damaged one set aside, a save
    /// that failed), forgotten once taken; each is told once a run.
    static RecordsNotice TakeNotice();

  private:
    static ModeRecords& modeRecords(int mode);
    static RecordsContent content_;
    static std::string path_;
    /// False when a damaged file could not be set aside: it is not written over.
    static bool writable_;
    static RecordsNotice notice_;
    static std::set<RecordsNotice> told_;
    static void tell(RecordsNotice notice);
};
