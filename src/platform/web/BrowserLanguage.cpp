/*
 * Turns the browser's preferred language tag into the game's language, with no separate country.
 */
#include "BrowserLanguage.h"

#include "platform/common/LocaleLanguage.h"

#include <cstdlib>
#include <memory>

// In BrowserLanguage.js.
extern "C" char* browserPreferredLanguageTag();

std::string browserLanguage() {
    // The tag is owned here and freed on return.
    const std::unique_ptr<char, decltype(&std::free)> tag(browserPreferredLanguageTag(),
                                                          &std::free);
    return languageForLocale(tag.get(), "");
}
