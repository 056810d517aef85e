#pragma once

#include "engine/Result.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One field of a plain record as XML sees it: an element name and its text (none: the
/// element is left out).
struct XmlField {
    std::string name;
    std::optional<std::string> text;
};

/// Writes a record as an XML document: declaration (version 1.0, encoding utf-8), the root
/// element declaring the xsi and xsd namespace prefixes, one child element per field with
/// text, two spaces of indent per level, UTF-8 without byte-order mark.
std::string writeXmlRecord(std::string_view root, std::span<const XmlField> fields);

/// Reads such a document: fails when it is not XML or its root element is not `root`;
/// gives every child element with its text, in document order.
Result<std::vector<XmlField>> readXmlRecord(std::string_view document, std::string_view root);

} // namespace engine
