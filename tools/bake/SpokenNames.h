#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// The text espeak-ng is given for an area's Chinese name: the name itself, or its pinyin
/// (tone digits, a space between syllables) where espeak-ng's Mandarin dictionary reads it
/// wrongly.
std::string spokenText(std::string_view chineseName);

/// What is wrong with espeak-ng's phoneme transcription (`-x`) of a spoken name: a switch to
/// another language's phonemes, or a syllable count (one tone per syllable) that differs from
/// the name's count of Chinese characters. nullopt when nothing is.
std::optional<std::string> transcriptionFault(std::string_view chineseName,
                                              std::string_view phonemes);

} // namespace bake
