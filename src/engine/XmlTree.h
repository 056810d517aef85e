#pragma once

#include "engine/Result.h"
#include "engine/XmlText.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// An element of an XML document that holds data rather than prose: its attributes, and
/// either child elements or a text. Comments, processing instructions and the white space
/// between elements are not kept; mixed text and elements keep the elements only.
struct XmlElement {
    std::string name;
    /// In document order, namespace declarations included ("xmlns:xsi").
    std::vector<std::pair<std::string, std::string>> attributes;
    /// The element's character data, when it has no child elements.
    std::string text;
    std::vector<XmlElement> children;

    /// The value of attribute `attribute`, or nullptr.
    const std::string* attribute(std::string_view attribute) const;
    bool operator==(const XmlElement&) const = default;
};

/// The deepest nesting of elements a document may have (its root is at depth 1): the tree
/// is built, written and freed by recursion, which a deeper one would take past the stack.
constexpr int kXmlTreeMostDepth = 64;

/// The reason a parser gives for a document nested deeper than that.
inline std::string tooDeepXmlReason() {
    return "nested more than " + std::to_string(kXmlTreeMostDepth) + " elements deep";
}

/// Writes `root` as a whole document: the declaration (version 1.0, encoding utf-8), one
/// element per line, two spaces of indent per level, UTF-8 without byte-order mark. A
/// control character that XML 1.0 cannot hold is written as U+FFFD, so the document always
/// reads back.
std::string writeXmlTree(const XmlElement& root);

/// How many bytes `element` takes in a document writeXmlTree writes, at `depth` (the root's
/// is 0), and the same for one attribute, to keep what is written within a bound.
std::size_t writtenXmlSize(const XmlElement& element, int depth);
std::size_t writtenXmlAttributeSize(const std::pair<std::string, std::string>& attribute);

/// The backend's parser under readXmlTree (pugixml, or the browser's DOMParser); fails
/// for a document nested deeper than kXmlTreeMostDepth.
Result<XmlElement> parseXmlTree(std::string_view document);

/// Reads a document into its root element; fails with the reason when it is not XML 1.0
/// (checked before parsing: pugixml takes control characters and invalid UTF-8 that the
/// browser's parser refuses). Inline, as the caller links the backend.
inline Result<XmlElement> readXmlTree(std::string_view document) {
    if (const auto problem = findNonXmlDocument(document)) {
        return Result<XmlElement>::failure("not XML (" + *problem + ")");
    }
    return parseXmlTree(document);
}

} // namespace engine
