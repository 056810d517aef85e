#pragma once

#include "engine/XmlRecordCodec.h"

#include <optional>
#include <string>
#include <tuple>

/// The settings record kept in the save file.
class userData {
  public:
    /// The language code: "c" Simplified Chinese, anything else (or none) English.
    std::optional<std::string> lang;
    /// The selected mode, 0 to 7.
    int mode = 0;

    static constexpr const char* xmlRoot = "userData";
    static constexpr auto xmlFields() {
        return std::tuple{
            engine::XmlMember<userData, std::optional<std::string>>{"lang", &userData::lang},
            engine::XmlMember<userData, int>{"mode", &userData::mode}};
    }
};
