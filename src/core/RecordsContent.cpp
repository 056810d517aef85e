/*
 * Converts between the XML tree of the records and RecordsContent, in both directions. Reading is
 * strict about the fields it knows, where one bad value fails the whole document, and lenient
 * about the rest: unknown attributes, elements and modes are stored untouched. Writing puts those
 * back beside the known fields, so a load followed by a save does not lose them.
 */
#include "core/RecordsContent.h"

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

/// A whole non-negative decimal integer (XML may put white space around it).
std::optional<int> naturalNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // Blank text has no first character to point at, so it is refused before any pointer is formed
    // from the position.
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars stops at the first character that does not fit, so ptr must have reached the end:
    // "12" gives 12, "12a" stops early and fails, and a number too large for int sets ec.
    if (ec != std::errc() || ptr != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

engine::XmlElement textElement(std::string name, int value) {
    return {std::move(name), {}, std::to_string(value), {}};
}

// Fills `out` as it goes, so a failure leaves it half filled; recordsFromXml then drops the whole
// result. A second bestSeconds is an error, whereas a repeated firstTry element or area simply
// merges into the set.
engine::Status readMode(const engine::XmlElement& element, int mode, ModeRecords& out) {
    for (const auto& attribute : element.attributes) {
        // The number is not stored because recordsToXml writes it from the mode's index; kept here
        // as well, it would appear twice in the saved element.
        if (attribute.first != kNumber) {
            out.otherAttributes.push_back(attribute);
        }
    }
    const std::string where = "mode " + std::to_string(mode);
    for (const engine::XmlElement& child : element.children) {
        if (child.name == kBest) {
            const auto seconds = naturalNumber(child.text);
            if (!seconds || out.bestSeconds) {
                return engine::Status::failure(where + ": bestSeconds is not one whole number");
            }
            out.bestSeconds = seconds;
        } else if (child.name == kFirstTry) {
            for (const engine::XmlElement& area : child.children) {
                if (area.name != kArea) {
                    out.otherInFirstTry.push_back(area);
                    continue;
                }
                const auto index = naturalNumber(area.text);
                // Area indices count from 0: in a mode of 10 pieces, 9 is accepted and 10 fails
                // the document.
                if (!index || *index >= content::modeInfo(mode).pieceCount) {
                    return engine::Status::failure(where + ": firstTry holds no area of the mode");
                }
                out.firstTry.insert(*index);
            }
        } else {
            out.otherElements.push_back(child);
        }
    }
    return engine::success();
}

} // namespace

engine::XmlElement recordsToXml(const RecordsContent& records) {
    engine::XmlElement root{kRoot, {{kVersion, std::to_string(records.version)}}, {}, {}};
    root.attributes.insert(root.attributes.end(), records.otherAttributes.begin(),
                           records.otherAttributes.end());
    for (int m = 0; m < content::kModeCount; ++m) {
        const ModeRecords& mode = records.modes[static_cast<std::size_t>(m)];
        // A mode with nothing to keep is not written, and reading gives it the same empty default
        // back. The unknown parts are tested too, or a mode holding only those would be lost at
        // the next save.
        if (!mode.bestSeconds && mode.firstTry.empty() && mode.otherAttributes.empty() &&
            mode.otherElements.empty() && mode.otherInFirstTry.empty()) {
            continue;
        }
        engine::XmlElement element{kMode, {{kNumber, std::to_string(m)}}, {}, {}};
        element.attributes.insert(element.attributes.end(), mode.otherAttributes.begin(),
                                  mode.otherAttributes.end());
        if (mode.bestSeconds) {
            element.children.push_back(textElement(kBest, *mode.bestSeconds));
        }
        if (!mode.firstTry.empty() || !mode.otherInFirstTry.empty()) {
            engine::XmlElement firstTry{kFirstTry, {}, {}, {}};
            for (const int area : mode.firstTry) {
                firstTry.children.push_back(textElement(kArea, area));
            }
            firstTry.children.insert(firstTry.children.end(), mode.otherInFirstTry.begin(),
                                     mode.otherInFirstTry.end());
            element.children.push_back(std::move(firstTry));
        }
        // Unknown elements go after the known ones, so they may move relative to those, but they
        // keep their order among themselves.
        element.children.insert(element.children.end(), mode.otherElements.begin(),
                                mode.otherElements.end());
        root.children.push_back(std::move(element));
    }
    root.children.insert(root.children.end(), records.otherElements.begin(),
                         records.otherElements.end());
    return root;
}

engine::Result<RecordsContent> recordsFromXml(const engine::XmlElement& root) {
    using R = engine::Result<RecordsContent>;
    if (root.name != kRoot) {
        return R::failure("the root element is " + root.name + ", not " + kRoot);
    }
    RecordsContent records;
    const std::string* version = root.attribute(kVersion);
    const auto number = version ? naturalNumber(*version) : std::nullopt;
    // Version 0 is refused like a missing or malformed one.
    if (!number || *number < 1) {
        return R::failure("no version number");
    }
    // A newer file keeps its number: what it holds beyond ours is written back with it.
    records.version = std::max(*number, RecordsContent::kVersion);
    for (const auto& attribute : root.attributes) {
        if (attribute.first != kVersion) {
            records.otherAttributes.push_back(attribute);
        }
    }
    std::set<int> seen;
    for (const engine::XmlElement& child : root.children) {
        if (child.name != kMode) {
            records.otherElements.push_back(child);
            continue;
        }
        const std::string* text = child.attribute(kNumber);
        const auto mode = text ? naturalNumber(*text) : std::nullopt;
        if (!mode) {
            return R::failure("a mode without a number");
        }
        if (!content::isMode(*mode)) {
            // A mode this version does not have.
            records.otherElements.push_back(child);
            continue;
        }
        // Without this check, a second element for the same mode would be read into the slot the
        // first one filled. Unknown modes have already been passed over above, so repeats of those
        // are kept, not refused.
        if (!seen.insert(*mode).second) {
            return R::failure("mode " + std::to_string(*mode) + " is given twice");
        }
        const auto read = readMode(child, *mode, records.modes[static_cast<std::size_t>(*mode)]);
        if (!read) {
            return R::failure(read.error());
        }
    }
    return records;
}
