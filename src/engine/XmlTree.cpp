/*
 * Turns a tree of elements into indented XML by recursion, with every helper appending to one
 * string that the caller owns. The two size functions run those same helpers into a string they
 * throw away, so their counts include escapes and indent, and cost as much as writing.
 */
#include "engine/XmlTree.h"

namespace engine {

namespace {

// Escapes character data or an attribute value. A carriage return, and in attributes a tab
// or line feed, is written as a reference: a reader would otherwise normalise it away.
void appendEscaped(std::string& out, std::string_view text, bool attribute) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += attribute ? "&quot;" : "\"";
            break;
        case '\r':
            out += "&#13;";
            break;
        case '\t':
            out += attribute ? "&#9;" : "\t";
            break;
        case '\n':
            out += attribute ? "&#10;" : "\n";
            break;
        default:
            // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character
            // would be negative there and each be replaced too.
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\xEF\xBF\xBD";
            } else {
                out += c;
            }
        }
    }
}

void appendAttribute(std::string& out, const std::pair<std::string, std::string>& attribute) {
    out += ' ';
    out += attribute.first;
    out += "=\"";
    appendEscaped(out, attribute.second, true);
    out += '"';
}

void appendElement(std::string& out, const XmlElement& element, int depth) {
    out.append(static_cast<std::size_t>(2 * depth), ' ');
    out += '<';
    out += element.name;
    for (const auto& attribute : element.attributes) {
        appendAttribute(out, attribute);
    }
    // With neither children nor text the element closes itself, which reads back as an empty text.
    if (element.children.empty() && element.text.empty()) {
        out += " />\n";
        return;
    }
    out += '>';
    // Text goes right between the tags, since any line end or indent added here would become part
    // of it. Children win over text: an element with both loses its text.
    if (element.children.empty()) {
        appendEscaped(out, element.text, false);
    } else {
        out += '\n';
        for (const XmlElement& child : element.children) {
            appendElement(out, child, depth + 1);
        }
        out.append(static_cast<std::size_t>(2 * depth), ' ');
    }
    out += "</";
    out += element.name;
    out += ">\n";
}

} // namespace

const std::string* XmlElement::attribute(std::string_view attribute) const {
    for (const auto& [name, value] : attributes) {
        if (name == attribute) {
            return &value;
        }
    }
    return nullptr;
}

std::string writeXmlTree(const XmlElement& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    appendElement(out, root, 0);
    return out;
}

// An empty element "a" at depth 1 takes 8 bytes: two of indent, then "<a />" and the line feed.
std::size_t writtenXmlSize(const XmlElement& element, int depth) {
    std::string out;
    appendElement(out, element, depth);
    return out.size();
}

// Counts the leading space and the quotes: a="&" takes 10 bytes, as the ampersand grows to five.
std::size_t writtenXmlAttributeSize(const std::pair<std::string, std::string>& attribute) {
    std::string out;
    appendAttribute(out, attribute);
    return out.size();
}

} // namespace engine
