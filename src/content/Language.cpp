#include "content/Language.h"

#include "content/TableRows.h"

namespace content {

// Noto Sans CJK SC: the simplified forms, and Latin letters alike.
// Chinese names are spoken by espeak-ng's pinyin-reading Mandarin in its variant f3, a clear
// and higher voice for children (some 130 to 225 Hz against the plain voice's 80 to 100).
constexpr int kSimplifiedChineseFace = 2;

const std::array<LanguageInfo, kLanguageCount> kLanguages =
    exactRows<LanguageInfo, kLanguageCount>({
        {Language::Chinese, "c", "ChineseSimplified", "CN", &AreaName::chinese, &kChineseStrings,
         "c", "cmn-latn-pinyin+f3", kSimplifiedChineseFace},
        {Language::English, "e", "English", "EN", &AreaName::english, &kEnglishStrings, "", "",
         kSimplifiedChineseFace},
    });

const LanguageInfo& languageInfo(Language language) {
    return kLanguages.at(column(language));
}

Language languageOfCode(const std::optional<std::string>& code) {
    for (const LanguageInfo& l : kLanguages) {
        // An absent code matches no row and ends at the fallback, as an unknown one does.
        if (code && *code == l.code) {
            return l.language;
        }
    }
    return kFallbackLanguage;
}

std::string_view codeForDevice(std::string_view deviceName) {
    for (const LanguageInfo& l : kLanguages) {
        // The match is exact, including case: "ChineseSimplified" gives "c", and a name not in the
        // table gives "e".
        if (deviceName == l.deviceName) {
            return l.code;
        }
    }
    return languageInfo(kFallbackLanguage).code;
}

} // namespace content
