// The checks on what espeak-ng makes of an area's Chinese name, and the pinyin given where its
// dictionary reads a name wrongly.
#include "SpokenNames.h"
#include "content/AreaCatalogue.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using bake::spokenText;
using bake::transcriptionFault;

struct Case {
    const char* what;
    const char* name;
    const char* phonemes; // as espeak-ng 1.51 -x writes them
    const char* fault;    // "" when none
};

const Case kCases[] = {
    {"each character its own syllable", "撒哈拉沙漠", "s'A55_| X'A55_| l'A55_| s.'A55_| m'o51_|",
     ""},
    {"brackets are not syllables", "刚果（金）", "k'a55N_| k'uo21_| tS;'i55n_|", ""},
    {"pinyin read as English (voice cmn)", "撒哈拉沙漠",
     "(en)sa55w'055n_| ha55w'055n_| la55w'055n_| Sa55w'055n_| m@55f'o@55(cmn)_|",
     "switches language"},
    {"a phrase spoken and its last character again", "乍得", "ts.A51t'@35_| t@33_|",
     "3 syllables for 2 characters"},
    {"nothing spoken", "中国", "", "0 syllables for 2 characters"},
};

TEST(SpokenNames, TranscriptionsAreCheckedForLanguageAndSyllables) {
    for (const Case& c : kCases) {
        const auto fault = transcriptionFault(c.name, c.phonemes);
        EXPECT_EQ(fault.value_or(""), c.fault) << c.what;
    }
}

TEST(SpokenNames, PinyinGivenForANameHasOneToneForEachCharacter) {
    int replaced = 0;
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const std::string_view name = content::areaName(mode, i, content::Language::Chinese);
            const std::string text = spokenText(name);
            if (text == name) {
                continue;
            }
            ++replaced;
            EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= '1' && c <= '5') || c == ' ';
            })) << text;
            // The pinyin's tone digits stand in for espeak-ng's tones.
            EXPECT_EQ(transcriptionFault(name, text), std::nullopt) << name << " " << text;
        }
    }
    EXPECT_GT(replaced, 0);
}

} // namespace
