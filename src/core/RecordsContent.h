#pragma once

#include "content/Modes.h"
#include "core/LearningSchedule.h"
#include "engine/Result.h"
#include "engine/XmlTree.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// What records.xml keeps of one mode.
struct ModeRecords {
    /// The fastest finished game that was not a practice game, in timer seconds.
    std::optional<int> bestSeconds;
    /// The areas placed at the first try (no miss, no hint) in at least one game.
    std::set<int> firstTry;
    /// Each area placed in a whole game or a learn round: its place on the spaced schedule.
    std::map<int, AreaHistory> history;
    /// Attributes and elements a newer version wrote here, and among the first-try areas,
    /// kept as read.
    std::vector<std::pair<std::string, std::string>> otherAttributes;
    std::vector<engine::XmlElement> otherElements;
    std::vector<engine::XmlElement> otherInFirstTry;
    std::vector<engine::XmlElement> otherInHistory;
};

/// The whole of records.xml.
struct RecordsContent {
    /// The file format this program writes; a newer one's number is kept when written back.
    static constexpr int kVersion = 1;
    int version = kVersion;
    std::array<ModeRecords, content::kModeCount> modes;
    /// What a newer version wrote at the top level (more modes among it), kept as read.
    std::vector<std::pair<std::string, std::string>> otherAttributes;
    std::vector<engine::XmlElement> otherElements;
};

/// What was read of records.xml.
struct RecordsReading {
    /// Every mode that read well.
    RecordsContent records;
    /// Why a mode was left out (a field of the wrong type or out of range, a mode without a
    /// number or given twice); empty when every mode read well.
    std::string damage;
    /// Elements and attributes of a newer version left out to keep the file within its
    /// bound when written back.
    int dropped = 0;
};

/// What a newer version wrote is kept while, as written back, it takes at most this much:
/// with the most our own modes can hold, the file stays well under RecordBook's bound.
constexpr std::size_t kMostKeptBytes = 64 * 1024;

/// The document element of records.xml for `records`.
engine::XmlElement recordsToXml(const RecordsContent& records);
/// Reads records.xml's document element; fails with the reason when it is foreign (another
/// root) or has no version number.
engine::Result<RecordsReading> recordsFromXml(const engine::XmlElement& root);
/// Reads records.xml's text: not XML, or as recordsFromXml.
engine::Result<RecordsReading> recordsFromText(std::string_view text);

/// Takes into `records` what another copy of the game saved in `other`: the areas placed at
/// the first try in either, the smaller best time per mode, and of each area's history the
/// one placed last.
void mergeRecords(RecordsContent& records, const RecordsContent& other);
