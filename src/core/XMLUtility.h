#pragma once

#include "engine/FileBytes.h"
#include "engine/XmlRecordCodec.h"

#include <stdexcept>
#include <string>

/// Reads and writes plain records as XML files. Failures are thrown to the caller.
class XMLUtility {
  public:
    /// Writes `data` to `filename` as a whole; the old content stays until the new one is
    /// complete (written beside it, then renamed over it).
    template <typename T> static void Seialize(const std::string& filename, const T& data) {
        const auto written =
            engine::writeFileAtomically(filename, engine::XmlRecordCodec::write(data));
        if (!written) {
            throw std::runtime_error(written.error());
        }
    }

    /// Reads one record from `filename`.
    template <typename T> static T Deserialize(const std::string& filename) {
        auto text = engine::readFile(filename);
        if (!text) {
            throw std::runtime_error(text.error());
        }
        auto record = engine::XmlRecordCodec::read<T>(text.value());
        if (!record) {
            throw std::runtime_error(record.error());
        }
        return std::move(record.value());
    }
};
