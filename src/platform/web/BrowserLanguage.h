#pragma once

#include <string>

/// The browser's first preferred language (navigator.languages) by the platform's name for
/// it ("ChineseSimplified", "English", ...); English when the browser names none.
std::string browserLanguage();
