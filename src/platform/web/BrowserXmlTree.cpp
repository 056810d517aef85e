// The engine's XML tree reader on the browser's own XML parser (pugixml has no web build);
// tests/web holds it against the native reader on one table of documents.

#include "BrowserText.h"
#include "engine/XmlTree.h"

#include <nlohmann/json.hpp>

namespace {

// In BrowserXmlRecord.js; gives malloc'ed UTF-8.
extern "C" char* browserReadXmlTree(const char* documentText, int mostDepth);

engine::XmlElement elementOf(const nlohmann::json& j) {
    engine::XmlElement element;
    element.name = j["name"].get<std::string>();
    for (const auto& a : j["attributes"]) {
        element.attributes.emplace_back(a[0].get<std::string>(), a[1].get<std::string>());
    }
    element.text = j["text"].get<std::string>();
    for (const auto& child : j["children"]) {
        element.children.push_back(elementOf(child));
    }
    return element;
}

} // namespace

namespace engine {

Result<XmlElement> parseXmlTree(std::string_view document) {
    const auto parsed = nlohmann::json::parse(adoptBrowserText(
        browserReadXmlTree(std::string(document).c_str(), engine::kXmlTreeMostDepth)));
    if (parsed.contains("error")) {
        return Result<XmlElement>::failure("not XML (" + parsed["error"].get<std::string>() + ")");
    }
    if (parsed.contains("tooDeep")) {
        return Result<XmlElement>::failure(tooDeepXmlReason());
    }
    return elementOf(parsed);
}

} // namespace engine
