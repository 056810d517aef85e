/*
 * Turns records into an XML tree and back, and merges two sets of them. Reading goes from text to
 * tree, then checks the root and its version, then reads the modes one by one; a mode that fails
 * is emptied and reported while the others stay. Elements and attributes that are not recognised
 * pass through one Keeper, which holds them to a byte budget shared by the whole file, and
 * recordsToXml writes them back in the place they came from. The caller does the file access.
 */
#include "core/RecordsContent.h"

#include "core/CalendarDay.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* kRoot = "records";
constexpr const char* kVersion = "version";
constexpr const char* kMode = "mode";
constexpr const char* kNumber = "number";
constexpr const char* kBest = "bestSeconds";
constexpr const char* kFirstTry = "firstTry";
constexpr const char* kArea = "area";
constexpr const char* kHistory = "history";
// An area's history: <area index="3" box="2" last="2027-01-03" how="firstTry" due="2027-01-05"/>
constexpr const char* kIndex = "index";
constexpr const char* kBox = "box";
constexpr const char* kLast = "last";
constexpr const char* kHow = "how";
constexpr const char* kDue = "due";

/// A whole non-negative decimal integer (XML may put white space around it).
std::optional<int> naturalNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // Empty or blank text has no first character; this has to be ruled out before the positions
    // are turned into pointers.
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it cannot use, so ptr must also have reached the
    // end: "12" passes, while "12x", "1 2" and "+5" do not. A number too large for int comes back
    // as an error in ec.
    if (ec != std::errc() || ptr != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

engine::XmlElement textElement(std::string name, int value) {
    return {std::move(name), {}, std::to_string(value), {}};
}

// Keeps what a newer version wrote while, as written back, it fits in kMostKeptBytes.
struct Keeper {
    // Bytes still free for kept items, counted down over all modes and the top level together.
    std::size_t left = kMostKeptBytes;
    int dropped = 0;

    // An item larger than what is left is counted and skipped, but a smaller one after it may
    // still fit: with 100 bytes left, an item of 120 is dropped and a following one of 80 is kept,
    // leaving 20.
    template <typename T> void keep(std::vector<T>& into, const T& item, std::size_t size) {
        if (size > left) {
            ++dropped;
            return;
        }
        left -= size;
        into.push_back(item);
    }
    void element(std::vector<engine::XmlElement>& into, const engine::XmlElement& item, int depth) {
        keep(into, item, engine::writtenXmlSize(item, depth));
    }
    void attribute(std::vector<std::pair<std::string, std::string>>& into,
                   const std::pair<std::string, std::string>& item) {
        keep(into, item, engine::writtenXmlAttributeSize(item));
    }
};

// Depths of the elements within records.xml as written (the root's is 0).
constexpr int kModeDepth = 1;
constexpr int kInModeDepth = 2;
// Serves the entries of history as well, which lie just as deep as those of firstTry.
constexpr int kInFirstTryDepth = 3;

// One area's history; fails with the reason when a field is missing or out of range.
engine::Result<std::pair<int, AreaHistory>> historyEntry(const engine::XmlElement& area, int mode) {
    using R = engine::Result<std::pair<int, AreaHistory>>;
    // A missing attribute reads as empty text, which naturalNumber rejects, so a missing number
    // and a malformed one fail in the same way.
    const auto field = [&](const char* name) -> std::string_view {
        const std::string* text = area.attribute(name);
        return text ? std::string_view(*text) : std::string_view();
    };
    const auto index = naturalNumber(field(kIndex));
    const auto box = naturalNumber(field(kBox));
    const auto last = calendar::dayOfIsoDate(field(kLast));
    const auto how = difficultyNamed(field(kHow));
    const auto due = calendar::dayOfIsoDate(field(kDue));
    // Checked before the other fields because the next message dereferences index. Areas count
    // from 0: with a pieceCount of 16 the highest index accepted is 15.
    if (!index || *index >= content::modeInfo(mode).pieceCount) {
        return R::failure("history holds no area of the mode");
    }
    // Boxes count from 1, and the number of entries in kBoxDays is itself still a valid box.
    if (!box || *box < 1 || *box > static_cast<int>(kBoxDays.size()) || !last || !how || !due) {
        return R::failure("history of area " + std::to_string(*index) + " is not readable");
    }
    return std::pair{*index, AreaHistory{*box, *last, *how, *due}};
}

// Fills `out` as it goes, so a failure leaves `out` half filled and `keeper` partly spent; the
// caller has to undo both. `mode` must have passed content::isMode, since the piece count of that
// mode bounds the area numbers.
engine::Status readMode(const engine::XmlElement& element, int mode, ModeRecords& out,
                        Keeper& keeper) {
    for (const auto& attribute : element.attributes) {
        if (attribute.first != kNumber) {
            keeper.attribute(out.otherAttributes, attribute);
        }
    }
    const std::string where = "mode " + std::to_string(mode);
    for (const engine::XmlElement& child : element.children) {
        if (child.name == kBest) {
            const auto seconds = naturalNumber(child.text);
            // A best time already in `out` means a second bestSeconds element, which fails the
            // whole mode just as an unreadable number does.
            if (!seconds || out.bestSeconds) {
                return engine::Status::failure(where + ": bestSeconds is not one whole number");
            }
            out.bestSeconds = seconds;
        } else if (child.name == kFirstTry) {
            for (const engine::XmlElement& area : child.children) {
                if (area.name != kArea) {
                    // Kept apart from the mode's other unknown elements, so that it can be written
                    // back inside firstTry and not beside it.
                    keeper.element(out.otherInFirstTry, area, kInFirstTryDepth);
                    continue;
                }
                const auto index = naturalNumber(area.text);
                if (!index || *index >= content::modeInfo(mode).pieceCount) {
                    return engine::Status::failure(where + ": firstTry holds no area of the mode");
                }
                // A set, so an area listed twice is simply held once.
                out.firstTry.insert(*index);
            }
        } else if (child.name == kHistory) {
            for (const engine::XmlElement& area : child.children) {
                if (area.name != kArea) {
                    keeper.element(out.otherInHistory, area, kInFirstTryDepth);
                    continue;
                }
                const auto entry = historyEntry(area, mode);
                if (!entry) {
                    return engine::Status::failure(where + ": " + entry.error());
                }
                // If an area is listed twice, the later entry replaces the earlier one.
                out.history[entry->first] = entry->second;
            }
        } else {
            keeper.element(out.otherElements, child, kInModeDepth);
        }
    }
    return engine::success();
}

} // namespace

// In each element the known data goes out first and the kept items follow, so their order may
// differ from the file that was read. Reading does not depend on how the two are mixed.
engine::XmlElement recordsToXml(const RecordsContent& records) {
    engine::XmlElement root{kRoot, {{kVersion, std::to_string(records.version)}}, {}, {}};
    root.attributes.insert(root.attributes.end(), records.otherAttributes.begin(),
                           records.otherAttributes.end());
    for (int m = 0; m < content::kModeCount; ++m) {
        const ModeRecords& mode = records.modes[static_cast<std::size_t>(m)];
        // A mode with nothing in it is not written, and one absent from the file reads back as
        // empty. The kept items are part of the test because they would otherwise be lost in a
        // mode that has no records yet.
        if (!mode.bestSeconds && mode.firstTry.empty() && mode.history.empty() &&
            mode.otherAttributes.empty() && mode.otherElements.empty() &&
            mode.otherInFirstTry.empty() && mode.otherInHistory.empty()) {
            continue;
        }
        engine::XmlElement element{kMode, {{kNumber, std::to_string(m)}}, {}, {}};
        element.attributes.insert(element.attributes.end(), mode.otherAttributes.begin(),
                                  mode.otherAttributes.end());
        if (mode.bestSeconds) {
            element.children.push_back(textElement(kBest, *mode.bestSeconds));
        }
        // Written for kept items alone too, as they are only read back into otherInFirstTry from
        // within this element.
        if (!mode.firstTry.empty() || !mode.otherInFirstTry.empty()) {
            engine::XmlElement firstTry{kFirstTry, {}, {}, {}};
            for (const int area : mode.firstTry) {
                firstTry.children.push_back(textElement(kArea, area));
            }
            firstTry.children.insert(firstTry.children.end(), mode.otherInFirstTry.begin(),
                                     mode.otherInFirstTry.end());
            element.children.push_back(std::move(firstTry));
        }
        if (!mode.history.empty() || !mode.otherInHistory.empty()) {
            engine::XmlElement history{kHistory, {}, {}, {}};
            for (const auto& [area, h] : mode.history) {
                history.children.push_back({kArea,
                                            {{kIndex, std::to_string(area)},
                                             {kBox, std::to_string(h.box)},
                                             {kLast, calendar::isoDate(h.lastDay)},
                                             {kHow, std::string(difficultyName(h.how))},
                                             {kDue, calendar::isoDate(h.dueDay)}},
                                            {},
                                            {}});
            }
            history.children.insert(history.children.end(), mode.otherInHistory.begin(),
                                    mode.otherInHistory.end());
            element.children.push_back(std::move(history));
        }
        element.children.insert(element.children.end(), mode.otherElements.begin(),
                                mode.otherElements.end());
        root.children.push_back(std::move(element));
    }
    root.children.insert(root.children.end(), records.otherElements.begin(),
                         records.otherElements.end());
    return root;
}

engine::Result<RecordsReading> recordsFromXml(const engine::XmlElement& root) {
    using R = engine::Result<RecordsReading>;
    if (root.name != kRoot) {
        return R::failure("the root element is " + root.name + ", not " + kRoot);
    }
    RecordsReading reading;
    RecordsContent& records = reading.records;
    const std::string* version = root.attribute(kVersion);
    const auto number = version ? naturalNumber(*version) : std::nullopt;
    if (!number || *number < 1) {
        return R::failure("no version number");
    }
    // A newer file keeps its number: what it holds beyond ours is written back with it.
    records.version = std::max(*number, RecordsContent::kVersion);
    Keeper keeper;
    for (const auto& attribute : root.attributes) {
        if (attribute.first != kVersion) {
            keeper.attribute(records.otherAttributes, attribute);
        }
    }
    // A damaged mode is left out; the others are kept.
    const auto damaged = [&](std::string reason) {
        // Only the first reason is reported, though each damaged mode is left out.
        if (reading.damage.empty()) {
            reading.damage = std::move(reason);
        }
    };
    // Numbers met so far, entered before the mode is read. A second element for a mode that failed
    // is therefore refused too and does not take its place.
    std::set<int> seen;
    for (const engine::XmlElement& child : root.children) {
        if (child.name != kMode) {
            keeper.element(records.otherElements, child, kModeDepth);
            continue;
        }
        const std::string* text = child.attribute(kNumber);
        const auto mode = text ? naturalNumber(*text) : std::nullopt;
        if (!mode) {
            damaged("a mode without a number");
            continue;
        }
        // Only a number that passes this test goes on to index records.modes; an element with
        // another number is kept whole, if the budget allows.
        if (!content::isMode(*mode)) {
            // A mode this version does not have.
            keeper.element(records.otherElements, child, kModeDepth);
            continue;
        }
        if (!seen.insert(*mode).second) {
            damaged("mode " + std::to_string(*mode) + " is given twice");
            continue;
        }
        ModeRecords& kept = records.modes[static_cast<std::size_t>(*mode)];
        // A copy to go back to, since readMode may have charged unknown items of this mode to the
        // budget before it failed. Without it, items thrown away with the mode would still use up
        // room and count as dropped.
        const Keeper before = keeper;
        if (const auto read = readMode(child, *mode, kept, keeper); !read) {
            damaged(read.error());
            // Removes what readMode stored before it failed, so that a damaged mode is empty and
            // not half read.
            kept = {};
            keeper = before;
        }
    }
    // Running out of budget is not damage: it shows in this count alone and leaves the reason
    // empty.
    reading.dropped = keeper.dropped;
    return reading;
}

engine::Result<RecordsReading> recordsFromText(std::string_view text) {
    const auto tree = engine::readXmlTree(text);
    if (!tree) {
        return engine::Result<RecordsReading>::failure(tree.error());
    }
    return recordsFromXml(tree.value());
}

// Works mode by mode and changes only `records`, whose version and kept items stay as they are;
// those of `other` are not taken over.
void mergeRecords(RecordsContent& records, const RecordsContent& other) {
    for (std::size_t m = 0; m < records.modes.size(); ++m) {
        ModeRecords& mode = records.modes[m];
        const ModeRecords& theirs = other.modes[m];
        mode.firstTry.insert(theirs.firstTry.begin(), theirs.firstTry.end());
        // No time at all loses to any time: none against 95 gives 95, and 95 against 80 gives 80.
        if (theirs.bestSeconds && (!mode.bestSeconds || *theirs.bestSeconds < *mode.bestSeconds)) {
            mode.bestSeconds = theirs.bestSeconds;
        }
        for (const auto& [area, h] : theirs.history) {
            const auto ours = mode.history.find(area);
            // On the same day ours stays. An entry is taken whole, so box, difficulty and due day
            // still belong to the day they were saved with.
            if (ours == mode.history.end() || h.lastDay > ours->second.lastDay) {
                mode.history[area] = h;
            }
        }
    }
}
