#pragma once

#include <string>

/// The user's first preferred language, as SDL reports it (English when it reports none).
std::string preferredDeviceLanguage();
