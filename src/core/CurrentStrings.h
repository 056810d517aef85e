#pragma once

#include "content/UiStrings.h"

#include <string>
#include <string_view>

/// The screens' words in the language in force.
const content::UiStrings& currentStrings();
/// `format` with its "{}" replaced by `count`.
std::string withCount(std::string_view format, int count);
