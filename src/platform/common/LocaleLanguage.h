#pragma once

#include <string>
#include <string_view>

/// The platform's name for a language ("English", "ChineseSimplified", ...) from a locale's
/// language and region codes ("zh", "TW"). Chinese is told apart by region or script
/// ("zh-Hant"); a code with no known name is "Unknown", and no code at all is "English".
std::string languageForLocale(std::string_view language, std::string_view region);

/// A language given by its platform name ("ChineseSimplified") or by a language tag
/// ("zh-CN", "zh-Hans", "en-US", "en"): the platform's name for it. A tag starts with a
/// lower-case letter; anything else is taken as a name.
std::string languageForNameOrTag(std::string_view given);
