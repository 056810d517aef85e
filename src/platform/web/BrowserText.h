#pragma once

#include <string>

/// Takes over a malloc'ed UTF-8 string that the browser side wrote, and frees it. Every
/// answer of the browser's XML code is parsed as a std::string, so the web build holds one
/// instantiation of the JSON parser.
std::string adoptBrowserText(char* text);
