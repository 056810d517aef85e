/*
 * Copies a malloc'ed C string into a std::string, then frees it.
 */
#include "BrowserText.h"

#include <cstdlib>
#include <memory>

std::string adoptBrowserText(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return std::string(owned.get());
}
