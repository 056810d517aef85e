#include "PinyinSyllables.h"

#include <algorithm>
#include <array>
#include <utility>

namespace bake {

namespace {

using Spelling = std::pair<std::string_view, std::string_view>;

// espeak-ng's Mandarin consonants and the pinyin initial each stands for, longer symbols
// before their prefixes. ";" is the glide before ü where no consonant is.
constexpr std::array<Spelling, 22> kInitials = {{
    {"ts.h", "ch"}, {"tS;h", "q"}, {"ts.", "zh"}, {"tS;", "j"}, {"tsh", "c"}, {"s.", "sh"},
    {"z.", "r"},    {"S;", "x"},   {"ts", "z"},   {"ph", "p"},  {"th", "t"},  {"kh", "k"},
    {"p", "b"},     {"m", "m"},    {"f", "f"},    {"t", "d"},   {"n", "n"},   {"l", "l"},
    {"k", "g"},     {"X", "h"},    {"s", "s"},    {";", ""},
}};

// Its rhymes (after a medial j or w, if any, with the final n or N) and the pinyin final
// each stands for. i[ is the apical vowel of zi ci si, i. the retroflex one of zhi chi shi ri.
constexpr std::array<Spelling, 39> kRhymes = {{
    {"A", "a"},     {"o", "o"},     {"o-", "e"},     {"@", "e"},     {"ai", "ai"},
    {"ei", "ei"},   {"Au", "ao"},   {"ou", "ou"},    {"an", "an"},   {"An", "an"},
    {"@n", "en"},   {"aN", "ang"},  {"AN", "ang"},   {"@N", "eng"},  {"ong", "ong"},
    {"uN", "ong"},  {"i", "i"},     {"i[", "i"},     {"i.", "i"},    {"u", "u"},
    {"y", "ü"},     {"iA", "ia"},   {"iE", "ie"},    {"iou", "iou"}, {"iEn", "ian"},
    {"in", "in"},   {"iN", "ing"},  {"iAN", "iang"}, {"uo", "uo"},   {"uei", "uei"},
    {"uai", "uai"}, {"u@n", "uen"}, {"u@N", "ueng"}, {"yE", "üe"},   {"y&n", "üan"},
    {"y@n", "ün"},  {"yN", "iong"}, {"yuN", "iong"}, {"@r", "er"},
}};

// Tone contours (Chao's five levels) and their tones; 21 is the third tone's half form
// before another tone. Any other contour is the neutral tone.
constexpr std::array<std::pair<std::string_view, int>, 5> kTones = {{
    {"55", 1},
    {"35", 2},
    {"214", 3},
    {"21", 3},
    {"51", 4},
}};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isVowel(char c) {
    return std::string_view("AaoeE@iuy&").find(c) != std::string_view::npos;
}

template <typename Table>
auto lookUp(std::string_view key, const Table& table)
    -> std::optional<typename Table::value_type::second_type> {
    for (const auto& [symbol, pinyin] : table) {
        if (symbol == key) {
            return pinyin;
        }
    }
    return std::nullopt;
}

/// The pinyin initial `text` starts with, its longest match taken off; "" (and nothing
/// taken) where it starts with none.
std::string_view takeInitial(std::string_view& text) {
    for (const auto& [symbol, pinyin] : kInitials) {
        if (text.starts_with(symbol)) {
            text.remove_prefix(symbol.size());
            return pinyin;
        }
    }
    return {};
}

/// The final with its medial: i or u before a rhyme that does not start with it already.
std::string withMedial(char medial, std::string_view final) {
    if (medial == 'j' && !final.starts_with("i") && !final.starts_with("ü")) {
        return "i" + std::string(final);
    }
    if (medial == 'w' && !final.starts_with("u")) {
        return "u" + std::string(final);
    }
    return std::string(final);
}

bool palatal(std::string_view initial) {
    return initial == "j" || initial == "q" || initial == "x";
}

/// Pinyin's spelling of an initial and a full final: y and w where no consonant is, u for ü
/// after j q x, and the short iu ui un after a consonant.
std::string spelled(std::string_view initial, std::string final) {
    const auto replacePrefix = [&](std::string_view from, std::string_view to) {
        if (final.starts_with(from)) {
            final = std::string(to) + final.substr(from.size());
        }
    };
    if (initial.empty()) {
        if (final == "i" || final == "in" || final == "ing") {
            return "y" + final;
        }
        if (final == "u") {
            return "wu";
        }
        replacePrefix("i", "y");
        replacePrefix("u", "w");
        replacePrefix("ü", "yu");
        return final;
    }
    if (palatal(initial)) {
        replacePrefix("ü", "u");
    }
    for (const auto& [full, shortened] : {std::pair{"iou", "iu"}, {"uei", "ui"}, {"uen", "un"}}) {
        if (final == full) {
            final = shortened;
        }
    }
    return std::string(initial) + final;
}

/// Whether the vowel i's kind fits the initial before it: apical after z c s, retroflex after
/// zh ch sh r, the plain front vowel elsewhere; and whether j q x come before i or ü only.
bool fits(std::string_view initial, std::string_view rhyme, std::string_view final) {
    const bool apical = initial == "z" || initial == "c" || initial == "s";
    const bool retroflex = initial == "zh" || initial == "ch" || initial == "sh" || initial == "r";
    if (final == "i" && (rhyme == "i[") != apical) {
        return false;
    }
    if (final == "i" && (rhyme == "i.") != retroflex) {
        return false;
    }
    return !palatal(initial) || final.starts_with("i") || final.starts_with("ü");
}

/// Reads the syllables of one of espeak-ng's words (its stress marks removed) onto `out`.
std::optional<std::string> readWord(std::string_view word, std::vector<PinyinSyllable>& out) {
    while (!word.empty()) {
        const std::string_view start = word;
        const std::string_view initial = takeInitial(word);
        char medial = 0;
        if (!word.empty() && (word[0] == 'j' || word[0] == 'w') && word.size() > 1 &&
            !isDigit(word[1])) {
            medial = word[0];
            word.remove_prefix(1);
        }
        std::string rhyme;
        while (!word.empty() && !isDigit(word[0])) {
            rhyme += word[0];
            word.remove_prefix(1);
        }
        std::string_view contour = word.substr(0, word.find_first_not_of("0123456789"));
        word.remove_prefix(contour.size());
        // A nasal after the tone ends this syllable unless a vowel follows it.
        if (!word.empty() &&
            (word[0] == 'N' || (word[0] == 'n' && (word.size() == 1 || !isVowel(word[1]))))) {
            rhyme += word[0];
            word.remove_prefix(1);
        }
        const std::string notMandarin = "\"" +
                                        std::string(start.substr(0, start.size() - word.size())) +
                                        "\" is no Mandarin syllable";
        const auto final = lookUp(rhyme, kRhymes);
        if (contour.empty() || !final) {
            return notMandarin;
        }
        std::string full = withMedial(medial, *final);
        // After j q x, [uŋ] can only be iong.
        full = palatal(initial) && full == "ong" ? "iong" : full;
        if (!fits(initial, rhyme, full)) {
            return notMandarin;
        }
        const auto tone = lookUp(contour, kTones);
        out.push_back({spelled(initial, full), tone ? *tone : 5});
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<PinyinSyllable>> parsePinyin(std::string_view text) {
    std::vector<PinyinSyllable> syllables;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view token = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (token.size() < 2 || token.back() < '1' || token.back() > '5') {
            return std::nullopt;
        }
        const std::string_view letters = token.substr(0, token.size() - 1);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const bool umlaut = letters.substr(i).starts_with("ü");
            if (!umlaut && (letters[i] < 'a' || letters[i] > 'z')) {
                return std::nullopt;
            }
            i += umlaut ? 1 : 0;
        }
        syllables.push_back({std::string(letters), token.back() - '0'});
    }
    return syllables;
}

std::string pinyinText(const std::vector<PinyinSyllable>& syllables) {
    std::string text;
    for (const PinyinSyllable& s : syllables) {
        text += (text.empty() ? "" : " ") + s.letters + std::to_string(s.tone);
    }
    return text;
}

TranscribedPinyin transcribedPinyin(std::string_view phonemes) {
    TranscribedPinyin result;
    // A switch shows as the other language's name in brackets, "(en)", before its phonemes.
    if (phonemes.find('(') != std::string_view::npos) {
        result.fault = "switches language";
        return result;
    }
    std::string word;
    const auto flush = [&] {
        if (!word.empty() && !result.fault) {
            result.fault = readWord(word, result.syllables);
        }
        word.clear();
    };
    for (const char c : phonemes) {
        if (c == ' ' || c == '\n' || c == '_' || c == '|') {
            flush();
        } else if (c != '\'' && c != ',') {
            word += c;
        }
    }
    flush();
    return result;
}

} // namespace bake
