/*
 * Parses a document with pugixml and copies the result into the engine's own tree. Parser errors
 * come back as failures with an offset. Names, values and text are copied into strings, so the
 * returned tree does not depend on the pugixml document, which ends with the call.
 */
#include "engine/XmlTree.h"

#include <pugixml.hpp>

namespace engine {

namespace {

XmlElement elementOf(const pugi::xml_node& node) {
    XmlElement element;
    element.name = node.name();
    for (const pugi::xml_attribute& a : node.attributes()) {
        element.attributes.emplace_back(a.name(), a.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(elementOf(child));
        }
    }
    if (element.children.empty()) {
        element.text = node.text().get();
    }
    return element;
}

} // namespace

Result<XmlElement> parseXmlTree(std::string_view document) {
    pugi::xml_document doc;
    // Default parsing drops text made only of white space; the extra flag keeps it where it is the
    // sole child, so an element holding a single space keeps it.
    const auto parsed =
        doc.load_buffer(document.data(), document.size(),
                        pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!parsed) {
        return Result<XmlElement>::failure(std::string("not XML (") + parsed.description() +
                                           " at offset " + std::to_string(parsed.offset) + ")");
    }
    const pugi::xml_node root = doc.document_element();
    if (!root) {
        return Result<XmlElement>::failure("not XML (no element)");
    }
    return elementOf(root);
}

} // namespace engine
