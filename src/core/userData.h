#pragma once

#include "engine/XmlRecordCodec.h"

#include <optional>
#include <string>
#include <tuple>

/// The settings record kept in the save file.
class userData {
  public:
    /// The language code (`content::kLanguages`); an unknown code (or none) is English.
    std::optional<std::string> lang;
    /// The selected mode, an index of `content::kModes`.
    int mode = 0;

    static constexpr const char* xmlRoot = "userData";
    static constexpr auto xmlFields() {
        return std::tuple{
            engine::XmlMember<userData, std::optional<std::string>>{"lang", &userData::lang},
            engine::XmlMember<userData, int>{"mode", &userData::mode}};
    }
};
