#pragma once

#include <span>
#include <string_view>

namespace bake {

/// What espeak-ng is given to speak a name: its Chinese characters, or the reviewed pinyin
/// where its dictionary reads the characters wrongly.
enum class SpokenFrom { Characters, Pinyin };

/// The reviewed reading of an area's Chinese name: its pinyin with citation tones (1 to 4), a
/// space between syllables.
struct NameReading {
    std::string_view name;
    std::string_view pinyin;
    SpokenFrom from = SpokenFrom::Characters;
};

/// The readings of every area's Chinese name, in catalogue order.
std::span<const NameReading> nameReadings();

/// The reading of a name; nullptr when it has none.
const NameReading* nameReading(std::string_view chineseName);

} // namespace bake
