// The reviewed pinyin of every area's Chinese name, the reading of espeak-ng's phonemes as
// pinyin, and the check of what espeak-ng says against the reviewed pinyin.
#include "SpokenNames.h"
#include "NameReadings.h"
#include "PinyinSyllables.h"
#include "Shell.h"
#include "content/AreaCatalogue.h"

#include <gtest/gtest.h>
#include <iostream>
#include <set>

namespace {

using bake::transcriptionFault;

/// Code points in the CJK unified ideographs, read from UTF-8 (all of them three bytes).
std::size_t chineseCharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        count += (lead == 0xE3 && next >= 0x90) || (lead >= 0xE4 && lead <= 0xE9) ? 1 : 0;
        i += lead >= 0xE0 ? 2 : 0;
    }
    return count;
}

TEST(SpokenNames, PhonemesAreReadAsPinyinByTheirSounds) {
    const std::pair<const char*, const char*> cases[] = {
        {"ts.'ong55_| k'uo35_|", "zhong1 guo2"},
        {"j'i51n_| t'u51_|", "yin4 du4"}, // a glide where no consonant is
        {"w'ai51_| 'yu21N_| ;'y@35n_| 'yE51_|", "wai4 yong3 yun2 yue4"},
        {"tS;jAu55_| tS;h'u35N_| S;'y35N_|", "jiao1 qiong2 xiong2"}, // medials and iong
        {"ts.w'A55N_| t'uei51_| n'iou35_| k'u@51n_|", "zhuang1 dui4 niu2 gun4"},
        {"tS;h'y&35n_| l'y51_| '@r51_| s'i[51_| s.'i.55_|", "quan2 lü4 er4 si4 shi1"},
        {"ts.A51t'@35_| t@33_|", "zha4 de2 de5"}, // a phrase in one word; a neutral tone
        {"XA51nA35_|", "ha4 na2"},                // a nasal before a vowel starts a syllable
    };
    for (const auto& [phonemes, pinyin] : cases) {
        const bake::TranscribedPinyin read = bake::transcribedPinyin(phonemes);
        EXPECT_EQ(read.fault, std::nullopt) << phonemes;
        EXPECT_EQ(bake::pinyinText(read.syllables), pinyin) << phonemes;
    }
}

struct Case {
    const char* what;
    const char* name;
    const char* phonemes; // as espeak-ng 1.51 -x writes them
    const char* fault;    // "" when none
};

const Case kCases[] = {
    {"read right", "洪都拉斯", "X'ong35_| t'u55_| l'A55_| s'i[55_|", ""},
    {"the other reading of a character", "洪都拉斯", "X'ong35_| t'ou55_| l'A55_| s'i[55_|",
     "dou1 for du1 (hong2 dou1 la1 si1)"},
    {"another tone", "新斯科舍半岛", "S;'i55n_| s'i[55_| kh'o-55_| s.'o-21_| p'a51n_| t'Au214_|",
     "she3 for she4 (xin1 si1 ke1 she3 ban4 dao3)"},
    {"a neutral tone", "巴西", "pA11_| S;'i55_|", "ba5 for ba1 (ba5 xi1)"},
    {"a third tone as the second before a third", "索马里", "s'uo35_| m'A35_| l'i214_|", ""},
    {"a third tone as the second before another", "美国", "m'ei35_| k'uo35_|",
     "mei2 for mei3 (mei2 guo2)"},
    {"brackets are not syllables", "刚果（金）", "k'a55N_| k'uo21_| tS;'i55n_|", ""},
    {"pinyin read as English", "撒哈拉沙漠",
     "(en)sa55w'055n_| ha55w'055n_| la55w'055n_| Sa55w'055n_| m@55f'o@55(cmn)_|",
     "switches language"},
    {"a phrase spoken and its last character again", "乍得", "ts.A51t'@35_| t@33_|",
     "3 syllables (zha4 de2 de5) for 2"},
    {"nothing spoken", "中国", "", "0 syllables () for 2"},
    {"the plain vowel i after s", "俄罗斯", "'o-35_| l'uo35_| s'i55_|",
     "\"si55\" is no Mandarin syllable"},
    {"no Mandarin rhyme", "中国", "ts.'ong55_| k'Yx35_|", "\"kYx35\" is no Mandarin syllable"},
};

TEST(SpokenNames, TranscriptionsAreCheckedAgainstTheReviewedPinyin) {
    for (const Case& c : kCases) {
        const auto fault = transcriptionFault(c.name, c.phonemes);
        EXPECT_EQ(fault.value_or(""), c.fault) << c.what;
    }
    EXPECT_THROW(transcriptionFault("亚特兰蒂斯", ""), std::runtime_error);
}

TEST(SpokenNames, EveryAreaHasOneReviewedReadingWithASyllableForEachCharacter) {
    std::set<std::string_view> names;
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        for (int i = 0; i < content::areaCount(mode); ++i) {
            names.insert(content::areaName(mode, i, content::Language::Chinese));
        }
    }
    std::set<std::string_view> reviewed;
    for (const bake::NameReading& r : bake::nameReadings()) {
        EXPECT_TRUE(reviewed.insert(r.name).second) << r.name << " twice";
        EXPECT_TRUE(names.contains(r.name)) << r.name << " is no area's name";
        const auto syllables = bake::parsePinyin(r.pinyin);
        ASSERT_TRUE(syllables) << r.name << " " << r.pinyin;
        EXPECT_EQ(syllables->size(), chineseCharacterCount(r.name)) << r.name;
        for (const bake::PinyinSyllable& s : *syllables) {
            EXPECT_TRUE(s.tone >= 1 && s.tone <= 4) << r.name << " " << r.pinyin;
        }
    }
    EXPECT_EQ(reviewed, names);
}

// The table of every name: its reviewed pinyin, what espeak-ng makes of the text the baker
// gives it (its phonemes, read as pinyin) and whether the two agree.
TEST(SpokenNames, EspeakReadsEveryBakedNameAsItsReviewedPinyin) {
    const std::filesystem::path wav = bake::scratchFolder("names") / "name.wav";
    int wrong = 0;
    for (const bake::NameReading& r : bake::nameReadings()) {
        std::string phonemes = bake::output(bake::speakingCommand(r.name, wav));
        phonemes.erase(phonemes.find_last_not_of(" \n") + 1);
        const auto fault = transcriptionFault(r.name, phonemes);
        const bake::TranscribedPinyin heard = bake::transcribedPinyin(phonemes);
        std::cout << r.name << " | " << r.pinyin << " | " << phonemes << " | "
                  << bake::pinyinText(heard.syllables) << " | " << fault.value_or("match") << "\n";
        wrong += fault ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
