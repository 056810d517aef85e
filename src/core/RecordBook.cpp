/*
 * Keeps one book of records in static state shared by the whole program. Load fills it from the
 * file, OfferTime and AddFirstTry change it in memory only, and Save writes it out whole. Load has
 * to come first, since it sets the path without which Save does nothing. A file that cannot be
 * read or parsed is moved out of the way; if that fails, saving is switched off so that the file
 * is not overwritten.
 */
#include "core/RecordBook.h"

#include "core/StaleFiles.h"
#include "engine/AtomicFile.h"
#include "engine/FileBytes.h"
#include "engine/Log.h"

#include <filesystem>
#include <system_error>

RecordsContent RecordBook::content_;
std::string RecordBook::path_;
bool RecordBook::writable_ = true;

namespace {

// Renames a damaged file to the first free "PATH.damaged-N"; gives the new name, or none
// when it cannot be renamed.
std::optional<std::string> setAside(const std::string& path) {
    for (int n = 1; n < 1000; ++n) {
        const std::string name = path + ".damaged-" + std::to_string(n);
        std::error_code error;
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        // The test comes before the rename because on POSIX systems rename replaces an existing
        // file.
        if (std::filesystem::symlink_status(name, error).type() !=
            std::filesystem::file_type::not_found) {
            continue;
        }
        std::filesystem::rename(path, name, error);
        if (error) {
            return std::nullopt;
        }
        return name;
    }
    return std::nullopt;
}

std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

} // namespace

void RecordBook::Load(const std::string& path) {
    path_ = path;
    content_ = {};
    writable_ = true;
    removeStaleSaves(path);
    const auto text = engine::readRegularFile(path, kMaxFileBytes);
    // A missing file is an ordinary empty start. Every other read error takes the same path as a
    // file that does not parse.
    if (!text && text.error() == "missing") {
        engine::Log::write("records: none yet");
        return;
    }
    std::string reason;
    if (!text) {
        reason = text.error();
    } else if (const auto tree = engine::readXmlTree(text.value()); !tree) {
        reason = tree.error();
    } else if (auto records = recordsFromXml(tree.value()); !records) {
        reason = records.error();
    } else {
        content_ = std::move(records.value());
        return;
    }
    if (const auto name = setAside(path)) {
        engine::Log::write(fileName(path) + " set aside as " + fileName(*name) + ": " + reason);
    } else {
        writable_ = false;
        engine::Log::write(fileName(path) + " is damaged (" + reason +
                           ") and cannot be set aside; records are not saved");
    }
}

void RecordBook::Save() {
    if (!writable_ || path_.empty()) {
        return;
    }
    const auto written =
        engine::writeFileAtomically(path_, engine::writeXmlTree(recordsToXml(content_)));
    if (!written) {
        engine::Log::write("records save failed: " + written.error());
    }
}

ModeRecords& RecordBook::modeRecords(int mode) {
    // at() throws std::out_of_range for a mode outside the array; a negative mode turns into a
    // huge index and is caught the same way.
    return content_.modes.at(static_cast<std::size_t>(mode));
}

bool RecordBook::OfferTime(int mode, int seconds) {
    std::optional<int>& best = modeRecords(mode).bestSeconds;
    // A tie is not a new record: with a best of 65, an offer of 65 is refused and 64 is kept.
    if (best && *best <= seconds) {
        return false;
    }
    best = seconds;
    return true;
}

bool RecordBook::AddFirstTry(int mode, int area) {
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
    path_.clear();
    writable_ = true;
}
