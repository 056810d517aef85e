#pragma once

#include "engine/XmlRecord.h"
#include "engine/XmlText.h"

#include <charconv>
#include <optional>
#include <string>
#include <tuple>

namespace engine {

/// Describes one public field of a plain record for the XML serializer.
template <typename Record, typename Field> struct XmlMember {
    const char* name;
    Field Record::*member;
};

/// Serializes plain records. A record type declares
///   static constexpr const char* xmlRoot = "name";
///   static constexpr auto xmlFields() { return std::tuple{XmlMember{...}, ...}; }
/// Supported field types: std::optional<std::string> (none: no element) and int.
/// Reading skips elements the record does not have and leaves missing fields at their
/// defaults; a field whose text does not convert fails the read, and so does a document
/// that is not XML 1.0 text. What reads, writes back to a document that reads the same;
/// a text that XML cannot hold fails the write.
class XmlRecordCodec {
  public:
    template <typename Record> static Result<std::string> write(const Record& record) {
        std::vector<XmlField> fields;
        std::apply(
            [&](auto... m) {
                (fields.push_back({m.name, toText(record.*(m.member))}), ...);
            },
            Record::xmlFields());
        for (const XmlField& field : fields) {
            if (const auto problem = field.text ? findNonXmlText(*field.text) : std::nullopt) {
                return Result<std::string>::failure(
                    field.name + " holds text that XML cannot hold (" + *problem + ")");
            }
        }
        return writeXmlRecord(Record::xmlRoot, fields);
    }

    template <typename Record> static Result<Record> read(std::string_view document) {
        // Checked here rather than by the parser: pugixml takes control characters and
        // invalid UTF-8 that the browser's parser refuses.
        if (const auto problem = findNonXmlDocument(document)) {
            return Result<Record>::failure("not XML (" + *problem + ")");
        }
        auto fields = readXmlRecord(document, Record::xmlRoot);
        if (!fields) {
            return Result<Record>::failure(fields.error());
        }
        Record record;
        std::string error;
        for (const XmlField& field : fields.value()) {
            std::apply(
                [&](auto... m) {
                    ((field.name == m.name && error.empty()
                          ? (void)(error = fromText(*field.text, record.*(m.member), m.name))
                          : (void)0),
                     ...);
                },
                Record::xmlFields());
        }
        if (!error.empty()) {
            return Result<Record>::failure(error);
        }
        return record;
    }

  private:
    static std::optional<std::string> toText(const std::optional<std::string>& v) { return v; }
    static std::optional<std::string> toText(int v) { return std::to_string(v); }

    static std::string fromText(const std::string& text, std::optional<std::string>& out,
                                const char*) {
        out = text;
        return {};
    }
    static std::string fromText(const std::string& text, int& out, const char* name) {
        // XML integers may carry surrounding white space.
        const auto first = text.find_first_not_of(" \t\r\n");
        const auto last = text.find_last_not_of(" \t\r\n");
        if (first == std::string::npos) {
            return notAnInteger(name);
        }
        const char* begin = text.data() + first;
        const char* end = text.data() + last + 1;
        if (*begin == '+') {
            ++begin;
        }
        const auto [ptr, ec] = std::from_chars(begin, end, out);
        if (ec != std::errc() || ptr != end) {
            return notAnInteger(name);
        }
        return {};
    }
    static std::string notAnInteger(const char* name) {
        return "bad " + std::string(name) + " (not an integer)";
    }
};

} // namespace engine
