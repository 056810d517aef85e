#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What keeps `text` from being character data of an XML 1.0 document: invalid UTF-8, or a
/// code point outside XML's characters (most control characters, surrogates, U+FFFE and
/// U+FFFF), with its byte offset. None when XML can hold it.
std::optional<std::string> findNonXmlText(std::string_view text);

/// The same for a whole document, which must also not refer to such a character by a
/// numeric character reference (`&#1;`), since some parsers decode it anyway.
std::optional<std::string> findNonXmlDocument(std::string_view document);

} // namespace engine
