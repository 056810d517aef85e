#pragma once

#include "engine/AtomicFile.h"
#include "engine/FileBytes.h"
#include "engine/XmlRecordCodec.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <tuple>

/// Reads and writes plain records as XML files. Failures are thrown to the caller, their
/// message the reason.
class XMLUtility {
  public:
    /// A record is a few hundred bytes; a file far larger than that is damaged.
    static constexpr std::size_t MaxFileBytes = 64 * 1024;

    /// Writes `data` to `filename` as a whole: the file holds the old record or the new one,
    /// whoever else writes it and whenever the program is killed.
    template <typename T> static void Seialize(const std::string& filename, const T& data) {
        const auto document = engine::XmlRecordCodec::write(data);
        if (!document) {
            throw std::runtime_error(document.error());
        }
        const auto written = engine::writeFileAtomically(filename, document.value());
        if (!written) {
            throw std::runtime_error(written.error());
        }
    }

    /// Writes over what `filename` holds now, read under the writers' lock, the fields in
    /// which `data` differs from `base` (what this program last read or wrote there): a field
    /// another program changed meanwhile keeps its value. A file that does not read as a T
    /// takes `data` whole.
    template <typename T>
    static void SeializeChanges(const std::string& filename, const T& data, const T& base) {
        const auto document = engine::XmlRecordCodec::write(data);
        if (!document) {
            throw std::runtime_error(document.error());
        }
        const auto written = engine::updateFileAtomically(
            filename, MaxFileBytes, [&](const engine::Result<std::string>& current) {
                auto theirs = current ? engine::XmlRecordCodec::read<T>(current.value())
                                      : engine::Result<T>::failure(current.error());
                if (!theirs) {
                    return document.value();
                }
                copyChangedFields(theirs.value(), data, base);
                // Fields that were read, or that were ours, are text XML holds.
                return engine::XmlRecordCodec::write(theirs.value()).value();
            });
        if (!written) {
            throw std::runtime_error(written.error());
        }
    }

    /// Reads one record from `filename`, a regular file of at most MaxFileBytes.
    template <typename T> static T Deserialize(const std::string& filename) {
        auto text = engine::readRegularFile(filename, MaxFileBytes);
        if (!text) {
            throw std::runtime_error(text.error());
        }
        auto record = engine::XmlRecordCodec::read<T>(text.value());
        if (!record) {
            throw std::runtime_error(record.error());
        }
        return std::move(record.value());
    }

  private:
    template <typename T> static void copyChangedFields(T& into, const T& data, const T& base) {
        std::apply(
            [&](auto... m) {
                ((data.*(m.member) != base.*(m.member) ? (void)(into.*(m.member) = data.*(m.member))
                                                       : (void)0),
                 ...);
            },
            T::xmlFields());
    }
};
