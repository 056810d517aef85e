#include "BrowserLanguage.h"

#include "LocaleLanguage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// A BCP 47 tag such as "zh-Hant-TW", or an empty string.
EM_JS(char*, preferredLanguageTag, (), {
    const tags = navigator.languages && navigator.languages.length ? navigator.languages
                                                                   : [navigator.language];
    return allocateUTF8(tags[0] || "");
});

} // namespace

std::string browserLanguage() {
    const std::unique_ptr<char, decltype(&std::free)> tag(preferredLanguageTag(), &std::free);
    return languageForLocale(tag.get(), "");
}
