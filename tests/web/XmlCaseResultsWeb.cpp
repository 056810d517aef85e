// The same table run in the browser, on the DOMParser and XMLSerializer backend: the page
// calls xmlCaseResultsJson with the cases and reads back the results.

#include "XmlCaseResults.h"

#include <emscripten/emscripten.h>

#include <string>

extern "C" EMSCRIPTEN_KEEPALIVE const char* xmlCaseResultsJson(const char* cases) {
    static std::string results;
    results = xmlCaseResults(cases);
    return results.c_str();
}
