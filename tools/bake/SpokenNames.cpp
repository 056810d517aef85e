/*
 * Builds the espeak-ng command that speaks an area's Chinese name and judges the phonemes that
 * command prints. Both steps look up the same reviewed reading, so a name without one throws in
 * either. The check compares syllable by syllable and reports the first mismatch as text.
 */
#include "SpokenNames.h"

#include "NameReadings.h"
#include "PinyinSyllables.h"
#include "Shell.h"

#include <stdexcept>

namespace bake {

namespace {

const NameReading& reading(std::string_view chineseName) {
    const NameReading* const found = nameReading(chineseName);
    if (!found) {
        throw std::runtime_error("no reviewed pinyin for the name " + std::string(chineseName));
    }
    return *found;
}

// espeak-ng's widest pitch range (its default is 50), given in SSML: with it the names' tones
// span a median of some 9.6 semitones, as spoken citation tones do (8 to 12), instead of 5.
constexpr std::string_view kPitchRange = "100";

/// Whether `heard` is `meant`, or a third tone changed to the second before another third.
bool sameTone(int meant, int heard, int nextMeant) {
    // Meant tones 3 3 may be heard as 2 3. In a run 3 3 3, 2 2 3 passes as well, since the next
    // tone is the meant one, not the heard one.
    return heard == meant || (meant == 3 && heard == 2 && nextMeant == 3);
}

} // namespace

std::string spokenText(std::string_view chineseName) {
    const NameReading& r = reading(chineseName);
    return std::string(r.from == SpokenFrom::Pinyin ? r.pinyin : r.name);
}

std::string speakingCommand(std::string_view chineseName, const std::filesystem::path& wav) {
    const std::string ssml = "<speak><prosody range=\"" + std::string(kPitchRange) + "\">" +
                             spokenText(chineseName) + "</prosody></speak>";
    // -m makes espeak-ng read the text as SSML; without it the pitch range would not apply.
    return "espeak-ng -m -v " + std::string(nameVoice()) + " -s 150 -x -w " + quoted(wav.string()) +
           " " + quoted(ssml);
}

std::optional<std::string> transcriptionFault(std::string_view chineseName,
                                              std::string_view phonemes) {
    // The pinyin is the yardstick even when espeak-ng was given the name itself.
    const NameReading& r = reading(chineseName);
    const auto meant = parsePinyin(r.pinyin);
    if (!meant) {
        throw std::runtime_error("the reviewed pinyin of " + std::string(chineseName) + " (" +
                                 std::string(r.pinyin) + ") is no pinyin");
    }
    const TranscribedPinyin heard = transcribedPinyin(phonemes);
    if (heard.fault) {
        return heard.fault;
    }
    // Equal counts keep the index into the heard syllables below in range.
    if (heard.syllables.size() != meant->size()) {
        return std::to_string(heard.syllables.size()) + " syllables (" +
               pinyinText(heard.syllables) + ") for " + std::to_string(meant->size());
    }
    for (std::size_t i = 0; i < meant->size(); ++i) {
        const PinyinSyllable& m = (*meant)[i];
        const PinyinSyllable& h = heard.syllables[i];
        // 0 after the last syllable, so a final third tone must be heard as a third.
        const int nextTone = i + 1 < meant->size() ? (*meant)[i + 1].tone : 0;
        if (h.letters != m.letters || !sameTone(m.tone, h.tone, nextTone)) {
            return pinyinText({h}) + " for " + pinyinText({m}) + " (" +
                   pinyinText(heard.syllables) + ")";
        }
    }
    return std::nullopt;
}

} // namespace bake
