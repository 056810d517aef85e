#include "SpokenNames.h"

#include <array>
#include <cctype>
#include <utility>

namespace bake {

namespace {

// espeak-ng 1.51 reads a few characters with a wrong or neutral tone (巴 ba5, 地 and 的 de5,
// 塞 sai1), takes the rarer reading of others (秘鲁, 老挝, 佛罗里达) and, where its phrase list
// knows a name (瑞典, 乍得, 尼泊尔, 罗马尼亚), speaks the phrase and then its second and later
// characters once more. These names are given as pinyin instead.
constexpr std::array<std::pair<std::string_view, std::string_view>, 32> kPinyin = {{
    {"乍得", "zha4 de2"},
    {"瑞典", "rui4 dian3"},
    {"尼泊尔", "ni2 bo2 er3"},
    {"罗马尼亚", "luo2 ma3 ni2 ya4"},
    {"巴西", "ba1 xi1"},
    {"古巴", "gu3 ba1"},
    {"巴拿马", "ba1 na2 ma3"},
    {"巴拿马运河", "ba1 na2 ma3 yun4 he2"},
    {"巴基斯坦", "ba1 ji1 si1 tan3"},
    {"巴拉圭", "ba1 la1 gui1"},
    {"津巴布韦", "jin1 ba1 bu4 wei2"},
    {"巴布亚新几内亚", "ba1 bu4 ya4 xin1 ji3 nei4 ya4"},
    {"巴尔干半岛", "ba1 er3 gan4 ban4 dao3"},
    {"巴塔哥尼亚沙漠", "ba1 ta3 ge1 ni2 ya4 sha1 mo4"},
    {"阿巴拉契亚山脉", "a1 ba1 la1 qi4 ya4 shan1 mai4"},
    {"老挝", "lao3 wo1"},
    {"秘鲁", "bi4 lu3"},
    {"朝鲜", "chao2 xian3"},
    {"朝鲜半岛", "chao2 xian3 ban4 dao3"},
    {"塞内加尔", "sai4 nei4 jia1 er3"},
    {"埃塞俄比亚", "ai1 sai4 e2 bi3 ya4"},
    {"叶尼塞河", "ye4 ni2 sai4 he2"},
    {"危地马拉", "wei1 di4 ma3 la1"},
    {"地中海", "di4 zhong1 hai3"},
    {"大盆地沙漠", "da4 pen2 di4 sha1 mo4"},
    {"的的喀喀湖", "di2 di2 ka1 ka1 hu2"},
    {"斯堪的纳维亚半岛", "si1 kan1 di4 na4 wei2 ya4 ban4 dao3"},
    {"斯堪的纳维亚山脉", "si1 kan1 di4 na4 wei2 ya4 shan1 mai4"},
    {"波罗的海", "bo1 luo2 di4 hai3"},
    {"亚得里亚海", "ya4 de2 li3 ya4 hai3"},
    {"楚河", "chu3 he2"},
    {"佛罗里达半岛", "fo2 luo2 li3 da2 ban4 dao3"},
}};

/// Code points in the CJK unified ideographs (and extension A), read from UTF-8.
int chineseCharacterCount(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length == 3 && i + 2 < text.size()) {
            const unsigned codePoint = (lead & 0x0Fu) << 12 |
                                       (static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6 |
                                       (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            count += codePoint >= 0x3400 && codePoint <= 0x9FFF ? 1 : 0;
        }
        i += length;
    }
    return count;
}

/// Runs of digits: espeak-ng writes one tone (55, 35, 214, 51, 11...) per Mandarin syllable.
int toneCount(std::string_view phonemes) {
    int count = 0;
    bool inDigits = false;
    for (const char c : phonemes) {
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        count += digit && !inDigits ? 1 : 0;
        inDigits = digit;
    }
    return count;
}

} // namespace

std::string spokenText(std::string_view chineseName) {
    for (const auto& [name, pinyin] : kPinyin) {
        if (name == chineseName) {
            return std::string(pinyin);
        }
    }
    return std::string(chineseName);
}

std::optional<std::string> transcriptionFault(std::string_view chineseName,
                                              std::string_view phonemes) {
    // A switch shows as the other language's name in brackets, "(en)", before its phonemes.
    if (phonemes.find('(') != std::string_view::npos) {
        return "switches language";
    }
    const int syllables = toneCount(phonemes);
    const int characters = chineseCharacterCount(chineseName);
    if (syllables != characters) {
        return std::to_string(syllables) + " syllables for " + std::to_string(characters) +
               " characters";
    }
    return std::nullopt;
}

} // namespace bake
