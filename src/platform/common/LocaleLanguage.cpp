/*
 * Turns a device's locale codes, or a single language tag, into the language name the game works
 * with. Tags given to languageForNameOrTag end up in languageForLocale, which lower-cases its
 * input, splits off a script or region, settles Chinese by that second part and looks other codes
 * up in a table. Nothing is kept between calls.
 */
#include "LocaleLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char may hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// ISO 639-1 codes of the languages a device may report, with the names the game is given.
constexpr std::array<std::pair<std::string_view, std::string_view>, 41> kNames{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},  {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},   {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"}, {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},     {"fi", "Finnish"}, {"fo", "Faroese"},    {"fr", "French"},
    {"he", "Hebrew"},     {"hi", "Hindi"},   {"hu", "Hungarian"},  {"id", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"}, {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"no", "Norwegian"},  {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sk", "Slovak"},  {"sl", "Slovenian"},  {"sr", "SerboCroatian"},
    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
}};

} // namespace

std::string languageForNameOrTag(std::string_view given) {
    // A name is passed on as it stands, without a check against the table, and an empty string
    // stays empty here instead of becoming "English".
    if (given.empty() || !std::islower(static_cast<unsigned char>(given.front()))) {
        return std::string(given);
    }
    // The whole tag goes in as the language and is split there: "zh-CN" becomes "zh" and "cn".
    return languageForLocale(given, "");
}

std::string languageForLocale(std::string_view language, std::string_view region) {
    std::string code = lower(language);
    std::string where = lower(region);
    // Some systems put the script or region into the language ("zh-Hant", "zh_TW").
    if (const auto cut = code.find_first_of("-_"); cut != std::string::npos) {
        // A region passed on its own wins over the one inside the tag.
        if (where.empty()) {
            where = code.substr(cut + 1);
        }
        // The cut must come after the copy above, which still needs the tail.
        code.resize(cut);
    }
    if (code.empty()) {
        return "English";
    }
    if (code == "zh") {
        // The script is matched as a prefix because a region may follow it: "zh-Hant-TW" leaves
        // "hant-tw". Everything else, a missing region included, counts as simplified.
        const bool traditional =
            where == "tw" || where == "hk" || where == "mo" || where.rfind("hant", 0) == 0;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [iso, name] : kNames) {
        if (iso == code) {
            return std::string(name);
        }
    }
    return "Unknown";
}
