#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A Mandarin syllable in pinyin: its letters (ü written as such) and its tone, 1 to 4, or 5
/// for the neutral tone.
struct PinyinSyllable {
    std::string letters;
    int tone = 0;
    bool operator==(const PinyinSyllable&) const = default;
};

/// "hong2 du1 la1 si1": the syllables of pinyin with tone digits, a space between syllables.
/// nullopt when a syllable has no tone digit or other than lower-case letters before it.
std::optional<std::vector<PinyinSyllable>> parsePinyin(std::string_view text);

/// The syllables as pinyin with tone digits, a space between them.
std::string pinyinText(const std::vector<PinyinSyllable>& syllables);

/// What espeak-ng's Mandarin phoneme transcription (`-x`, e.g. "X'ong35_| t'u55_|") says, as
/// pinyin, read from its phonemes (initial, medial, rhyme and tone contour) by the sounds
/// they stand for. The fault names the first part that is no Mandarin syllable.
struct TranscribedPinyin {
    std::vector<PinyinSyllable> syllables;
    std::optional<std::string> fault;
};
TranscribedPinyin transcribedPinyin(std::string_view phonemes);

} // namespace bake
