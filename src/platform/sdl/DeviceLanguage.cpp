#include "DeviceLanguage.h"

#include "platform/common/LocaleLanguage.h"

#include <SDL.h>

std::string preferredDeviceLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // With LANG=C (and on some systems always) SDL knows no locale: take English.
    if (!locales) {
        return "English";
    }
    const std::string name =
        locales[0].language
            ? languageForLocale(locales[0].language, locales[0].country ? locales[0].country : "")
            : "English";
    SDL_free(locales);
    return name;
}
