/*
 * Parses a document with pugixml, then copies its elements into a tree that owns its strings, so
 * nothing points into the parser's document once that is freed. Depth is checked during the copy,
 * before each element is filled in.
 */
#include "engine/XmlTree.h"

#include <pugixml.hpp>

namespace engine {

namespace {

// The element at `node`, or false when its subtree is nested deeper than the bound allows;
// pugixml itself parses without recursion.
bool elementOf(const pugi::xml_node& node, int depth, XmlElement& element) {
    if (depth > kXmlTreeMostDepth) {
        return false;
    }
    element.name = node.name();
    for (const pugi::xml_attribute& a : node.attributes()) {
        element.attributes.emplace_back(a.name(), a.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            // The child is filled in place; the reference holds because this vector does not grow
            // again until the call returns.
            if (!elementOf(child, depth + 1, element.children.emplace_back())) {
                return false;
            }
        }
    }
    if (element.children.empty()) {
        element.text = node.text().get();
    }
    return true;
}

} // namespace

Result<XmlElement> parseXmlTree(std::string_view document) {
    pugi::xml_document doc;
    // White space is kept only as an element's sole content, so indentation between elements adds
    // no nodes.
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
    XmlElement element;
    // The root counts as 1, so depth 64 passes and 65 fails, dropping the half-built tree.
    if (!elementOf(root, 1, element)) {
        return Result<XmlElement>::failure(tooDeepXmlReason());
    }
    return element;
}

} // namespace engine
