#include "engine/XmlRecord.h"

#include <pugixml.hpp>

#include <sstream>

namespace engine {

std::string writeXmlRecord(std::string_view root, std::span<const XmlField> fields) {
    pugi::xml_document doc;
    auto declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    auto element = doc.append_child(std::string(root).c_str());
    element.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    element.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    for (const XmlField& field : fields) {
        if (field.text) {
            element.append_child(field.name.c_str()).text().set(field.text->c_str());
        }
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    // pugixml writes a carriage return as it is, and every reader turns a raw one into a
    // line feed: as a reference it reads back as itself. The document's own line ends are
    // line feeds, so every carriage return here comes from a field's text.
    std::string document = out.str();
    for (auto at = document.find('\r'); at != std::string::npos; at = document.find('\r', at)) {
        document.replace(at, 1, "&#13;");
    }
    return document;
}

Result<std::vector<XmlField>> readXmlRecord(std::string_view document, std::string_view root) {
    pugi::xml_document doc;
    // A text made only of white space is still the field's text (a lone " " stays " ").
    const auto parsed =
        doc.load_buffer(document.data(), document.size(),
                        pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!parsed) {
        return Result<std::vector<XmlField>>::failure(std::string("not XML (") +
                                                      parsed.description() + " at offset " +
                                                      std::to_string(parsed.offset) + ")");
    }
    const auto element = doc.document_element();
    if (std::string_view(element.name()) != root) {
        return Result<std::vector<XmlField>>::failure(
            std::string("not a record (the root element is ") + element.name() + ")");
    }
    std::vector<XmlField> fields;
    for (const auto& child : element.children()) {
        if (child.type() == pugi::node_element) {
            fields.push_back({child.name(), std::string(child.text().get())});
        }
    }
    return fields;
}

} // namespace engine
