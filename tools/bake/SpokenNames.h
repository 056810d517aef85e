#pragma once

#include "content/Language.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// The espeak-ng voice that speaks the area names: the language table's, for Chinese.
inline std::string_view nameVoice() {
    return content::languageInfo(content::Language::Chinese).speechVoice;
}

/// The text espeak-ng is given for an area's Chinese name: the name itself, or its reviewed
/// pinyin (tone digits, a space between syllables) where espeak-ng's Mandarin dictionary
/// reads it wrongly. Throws for a name without a reviewed reading.
std::string spokenText(std::string_view chineseName);

/// The espeak-ng command that speaks an area's Chinese name (its spoken text) into `wav` and
/// writes its phoneme transcription to standard output.
std::string speakingCommand(std::string_view chineseName, const std::filesystem::path& wav);

/// What is wrong with espeak-ng's phoneme transcription (`-x`) of a spoken name against the
/// name's reviewed pinyin: a switch to another language's phonemes, a part that is no
/// Mandarin syllable, another count of syllables, or a syllable read otherwise. A third tone
/// read as the second before another third tone is right. nullopt when nothing is; throws
/// for a name without a reviewed reading.
std::optional<std::string> transcriptionFault(std::string_view chineseName,
                                              std::string_view phonemes);

} // namespace bake
