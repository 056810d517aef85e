// The engine's XML record reader and writer on the browser's own XML parser and serializer
// (pugixml has no web build). Both follow the pugixml build byte for byte on the save file:
// tests/web checks the two on one table of documents and records.

#include "BrowserText.h"
#include "engine/XmlRecord.h"

#include <nlohmann/json.hpp>

namespace {

// In BrowserXmlRecord.js; both give malloc'ed UTF-8.
extern "C" char* browserWriteXmlRecord(const char* root, const char* fieldsJson);
extern "C" char* browserReadXmlRecord(const char* documentText);

} // namespace

namespace engine {

std::string writeXmlRecord(std::string_view root, std::span<const XmlField> fields) {
    nlohmann::json pairs = nlohmann::json::array();
    for (const XmlField& field : fields) {
        if (field.text) {
            pairs.push_back({field.name, *field.text});
        }
    }
    // Bytes that are not UTF-8 cannot cross into a JavaScript string; they become U+FFFD.
    const std::string json = pairs.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return adoptBrowserText(browserWriteXmlRecord(std::string(root).c_str(), json.c_str()));
}

Result<std::vector<XmlField>> readXmlRecord(std::string_view document, std::string_view root) {
    const auto parsed = nlohmann::json::parse(
        adoptBrowserText(browserReadXmlRecord(std::string(document).c_str())));
    if (parsed.contains("error")) {
        return Result<std::vector<XmlField>>::failure("not XML (" +
                                                      parsed["error"].get<std::string>() + ")");
    }
    const std::string found = parsed["root"].get<std::string>();
    if (found != root) {
        return Result<std::vector<XmlField>>::failure("not a record (the root element is " + found +
                                                      ")");
    }
    std::vector<XmlField> fields;
    for (const auto& pair : parsed["fields"]) {
        fields.push_back({pair[0].get<std::string>(), pair[1].get<std::string>()});
    }
    return fields;
}

} // namespace engine
