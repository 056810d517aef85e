/*
 * Holds the player's records as one book in static memory, loaded from an XML file and written
 * back merged with what the file then contains. Load sets the path and contents that the other
 * calls work on. New times, first tries and placements change memory only, so a Save must follow
 * for them to reach the disk. Trouble with the file goes through tell(), which leaves a notice for
 * TakeNotice() to hand over.
 */
#include "core/RecordBook.h"

#include "core/DamagedCopies.h"
#include "core/LearningClock.h"
#include "core/StaleFiles.h"
#include "engine/AtomicFile.h"
#include "engine/FileBytes.h"
#include "engine/Log.h"

#include <filesystem>
#include <utility>

RecordsContent RecordBook::content_;
std::string RecordBook::path_;
bool RecordBook::writable_ = true;
RecordsNotice RecordBook::notice_ = RecordsNotice::None;
// Outlives the taking of a notice, which is what stops the same kind from being raised again.
std::set<RecordsNotice> RecordBook::told_;

namespace {

std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

} // namespace

// All state is reset first, so nothing of an earlier book survives. After that, an empty reason
// never reaches the setting aside: a missing file and a reading without damage both return early.
void RecordBook::Load(const std::string& path) {
    path_ = path;
    content_ = {};
    writable_ = true;
    notice_ = RecordsNotice::None;
    told_.clear();
    removeStaleSaves(path);
    const auto text = engine::readRegularFile(path, kMaxFileBytes);
    // A missing file is the normal first run: the book stays empty and writable, and no notice is
    // raised.
    if (text.reason() == engine::ReadFailure::Missing) {
        engine::Log::write("records: none yet");
        return;
    }
    std::string reason;
    bool modesKept = false;
    if (!text) {
        reason = text.error();
    } else if (auto reading = recordsFromText(text.value()); !reading) {
        reason = reading.error();
    } else {
        content_ = std::move(reading->records);
        if (reading->dropped > 0) {
            engine::Log::write(fileName(path) + ": " + std::to_string(reading->dropped) +
                               " elements or attributes of a newer version are dropped, over " +
                               std::to_string(kMostKeptBytes / 1024) + " KiB");
        }
        if (reading->damage.empty()) {
            return;
        }
        reason = reading->damage + "; the other modes are kept";
        modesKept = true;
    }
    if (const auto name = setAsideDamaged(path)) {
        engine::Log::write(fileName(path) + " set aside as " + fileName(*name) + ": " + reason);
        tell(RecordsNotice::SetAside);
        // Writes the modes that read well back under the usual name at once, rather than leaving
        // them only in memory and in the damaged copy until the next save.
        if (modesKept) {
            Save();
        }
    } else {
        // Blocks every later Save, which would otherwise replace the damaged file, until the book
        // is loaded or reset again.
        writable_ = false;
        tell(RecordsNotice::NotSaved);
        engine::Log::write(fileName(path) + " is damaged (" + reason +
                           ") and cannot be set aside; records are not saved");
    }
}

void RecordBook::Save() {
    if (!writable_ || path_.empty()) {
        return;
    }
    // Another copy of the game may have saved since: what it added is kept.
    const auto written = engine::updateFileAtomically(
        path_, kMaxFileBytes, [](const engine::Result<std::string>& current) {
            // If the current text cannot be read or parsed, nothing is merged and the book in
            // memory is written alone. A merge changes content_ before the write, so it remains
            // even if the write then fails.
            if (current) {
                if (const auto theirs = recordsFromText(current.value())) {
                    mergeRecords(content_, theirs->records);
                }
            }
            return engine::writeXmlTree(recordsToXml(content_));
        });
    if (!written) {
        engine::Log::write("records save failed: " + written.error());
        tell(RecordsNotice::NotSaved);
    }
}

ModeRecords& RecordBook::modeRecords(int mode) {
    // A negative mode becomes a huge index in the cast, so at() rejects it like one that is too
    // large.
    return content_.modes.at(static_cast<std::size_t>(mode));
}

bool RecordBook::OfferTime(int mode, int seconds) {
    std::optional<int>& best = modeRecords(mode).bestSeconds;
    // An equal time is no improvement: against a best of 90, 90 is refused and 89 is kept. With no
    // best yet, any time is taken.
    if (best && *best <= seconds) {
        return false;
    }
    best = seconds;
    return true;
}

void RecordBook::NotePlacement(int mode, int area, Difficulty how) {
    std::map<int, AreaHistory>& history = modeRecords(mode).history;
    // Looked up with find() because operator[] would insert a default record, and a new area would
    // then pass for one already in the first box.
    const auto before = history.find(area);
    history[area] =
        afterPlacement(before == history.end() ? std::nullopt : std::optional(before->second), how,
                       LearningClock::Today());
}

const std::map<int, AreaHistory>& RecordBook::History(int mode) {
    return modeRecords(mode).history;
}

bool RecordBook::AddFirstTry(int mode, int area) {
    // The set ignores an area it already holds, so repeats do not raise Progress().
    return modeRecords(mode).firstTry.insert(area).second;
}

std::optional<int> RecordBook::Best(int mode) {
    return modeRecords(mode).bestSeconds;
}

int RecordBook::Progress(int mode) {
    return static_cast<int>(modeRecords(mode).firstTry.size());
}

void RecordBook::ResetToProgramStart() {
    content_ = {};
    // With no path, Save does nothing until the next Load.
    path_.clear();
    writable_ = true;
    notice_ = RecordsNotice::None;
    told_.clear();
}

// There is room for one notice, so a different kind raised later replaces one not yet taken.
void RecordBook::tell(RecordsNotice notice) {
    // Each trouble is told once a run: a save that fails fails again at every placement.
    if (told_.insert(notice).second) {
        notice_ = notice;
    }
}

RecordsNotice RecordBook::TakeNotice() {
    return std::exchange(notice_, RecordsNotice::None);
}
