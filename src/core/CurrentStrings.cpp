/*
 * Looks up the interface words by the language code in canvas::scoreObj, which must be set before
 * the first call.
 */
#include "core/CurrentStrings.h"

#include "content/Language.h"
#include "core/canvas.h"

const content::UiStrings& currentStrings() {
    return *content::languageInfo(content::languageOfCode(canvas::scoreObj->lang)).strings;
}

std::string withCount(std::string_view format, int count) {
    std::string text(format);
    // Fills the first "{}"; a format without one comes back unchanged.
    const auto at = text.find("{}");
    if (at != std::string::npos) {
        text.replace(at, 2, std::to_string(count));
    }
    return text;
}
