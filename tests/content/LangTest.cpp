// The language tables and the area catalogue.

#include "content/Lang.h"
#include "content/AreaCatalogue.h"
#include "content/AreaTargetPoints.h"
#include "content/Modes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

bool hasNonAscii(const std::string& s) {
    for (unsigned char c : s) {
        // In UTF-8 every byte of a character outside ASCII is 0x80 or more, so one such byte is
        // enough. The loop reads unsigned char because a plain char may be signed, and would then
        // never reach 0x80.
        if (c >= 0x80) {
            return true;
        }
    }
    return false;
}

// Every string field and list entry, for checks across the whole table.
std::vector<std::string> everyString() {
    // Copies what the tables hold at the moment of the call, so InitLang must have run with the
    // wanted language first.
    std::vector<std::string> all = {Lang::TitleBase,     Lang::Title, Lang::Basic,
                                    Lang::Setting,       Lang::Mode,  Lang::Timer,
                                    Lang::Congratulation};
    all.insert(all.end(), Lang::SubTitles.begin(), Lang::SubTitles.end());
    for (const auto& names : Lang::AreaNameList) {
        all.insert(all.end(), names.begin(), names.end());
    }
    return all;
}

} // namespace

TEST(Lang, OnlyTheExactCodeCSelectsChinese) {
    // Chinese is loaded first, so the English expected below has to replace strings already in the
    // tables rather than fill empty ones.
    Lang::InitLang(std::string("c"), 0);
    EXPECT_EQ(Lang::Basic, "开始拼图");
    EXPECT_EQ(Lang::AreaNameList[0][10], "刚果（金）");
    for (const std::optional<std::string>& code :
         {std::optional<std::string>("e"), std::optional<std::string>("C"),
          std::optional<std::string>(""), std::optional<std::string>()}) {
        // The codes tried are another letter, the capital "C", an empty string and no code at all;
        // each has to give English.
        Lang::InitLang(code, 0);
        EXPECT_EQ(Lang::Basic, "Start Puzzle");
        for (const std::string& s : everyString()) {
            // "Río de la Plata" is the one English name outside ASCII.
            EXPECT_TRUE(!hasNonAscii(s) || s == "Río de la Plata") << s;
        }
    }
}

// The title bar names the game and, on a line of its own, the chosen mode.
TEST(Lang, TheTitleJoinsTheGameAndTheModeOnTwoLines) {
    for (const content::LanguageInfo& language : content::kLanguages) {
        for (int m = 0; m < content::kModeCount; ++m) {
            Lang::InitLang(std::string(language.code), m);
            // The expected title is built from the catalogue instead of written out, so a new
            // language or mode is covered by the loops. The mode's title is taken from the column
            // of the same language.
            EXPECT_EQ(Lang::Title, std::string(language.strings->titleBase) + "\r\n" +
                                       std::string(content::modeInfo(m).titles.at(
                                           content::column(language.language))));
        }
    }
}

// Lang's tables are shared by the whole process and filled again by each InitLang. If a call
// appended instead of replacing, the second one here would double the lists.
TEST(Lang, RepeatedCallsKeepOneListOfEachModesPieceCount) {
    for (const content::LanguageInfo& language : content::kLanguages) {
        const std::string code(language.code);
        Lang::InitLang(code, 5);
        Lang::InitLang(code, 5);
        // These sizes are asserted, not just expected, because the loop below indexes all three
        // lists by mode.
        ASSERT_EQ(Lang::SubTitles.size(), content::kModes.size());
        ASSERT_EQ(Lang::AreaNameList.size(), content::kModes.size());
        ASSERT_EQ(Lang::AreaVectorList.size(), content::kModes.size());
        for (std::size_t m = 0; m < content::kModes.size(); ++m) {
            const auto count = static_cast<std::size_t>(content::kModes[m].pieceCount);
            EXPECT_EQ(Lang::AreaNameList[m].size(), count);
            EXPECT_EQ(Lang::AreaVectorList[m].size(), count);
            EXPECT_EQ(Lang::SubTitles[m],
                      content::kModes[m].titles[content::column(language.language)]);
        }
    }
}

TEST(Modes, EachModesTablesHoldItsPieceCountAndItsTitlesSayIt) {
    for (int m = 0; m < content::kModeCount; ++m) {
        const content::ModeInfo& mode = content::modeInfo(m);
        const auto count = static_cast<std::size_t>(mode.pieceCount);
        const auto held = static_cast<std::size_t>(mode.areasOf);
        // A mode whose areasOf is its own index holds its names and points itself. Any other mode
        // borrows them: its own row of names must be empty, and its piece count is that of the
        // mapping into mode 0.
        if (mode.areasOf == m) {
            EXPECT_EQ(content::kAreaNames.at(held).size(), count) << m;
            EXPECT_EQ(content::kAreaTargetPoints.at(held).size(), count) << m;
        } else {
            EXPECT_EQ(content::kMode1FromMode0.size(), count) << m;
            EXPECT_TRUE(content::kAreaNames.at(static_cast<std::size_t>(m)).empty()) << m;
        }
        for (const std::string_view title : mode.titles) {
            // The count is looked for as decimal digits in each language's title, so changing a
            // mode's pieceCount means changing its titles too.
            EXPECT_NE(title.find(std::to_string(count)), std::string_view::npos) << title;
        }
    }
}

TEST(Languages, CodesAndDeviceNamesPickTheirLanguageAndAnythingElseTheFallback) {
    for (const content::LanguageInfo& language : content::kLanguages) {
        EXPECT_EQ(content::languageOfCode(std::string(language.code)), language.language);
        EXPECT_EQ(content::codeForDevice(language.deviceName), language.code);
        // Compares addresses: languageInfo must return the entry of kLanguages itself, not a copy.
        // The loop variable has to stay a reference for this to hold.
        EXPECT_EQ(&content::languageInfo(language.language), &language);
    }
    const std::string_view fallback = content::languageInfo(content::kFallbackLanguage).code;
    // An unknown device name and an empty one both get the fallback language's code instead of an
    // error.
    EXPECT_EQ(content::codeForDevice("ChineseTraditional"), fallback);
    EXPECT_EQ(content::codeForDevice(""), fallback);
}

TEST(Catalogue, ModeOneRepeatsItsModeZeroAreas) {
    const auto& fromMode0 = content::kMode1FromMode0;
    // fromMode0[i] is the mode 0 index of mode 1's area i. A list of another length would send the
    // loop past its end or leave areas unchecked, so the test stops here.
    ASSERT_EQ(fromMode0.size(), static_cast<std::size_t>(content::modeInfo(1).pieceCount));
    for (int i = 0; i < content::modeInfo(1).pieceCount; ++i) {
        for (const content::LanguageInfo& l : content::kLanguages) {
            EXPECT_EQ(content::areaName(1, i, l.language),
                      content::areaName(0, fromMode0[i], l.language));
        }
        EXPECT_EQ(content::areaPoint(1, i), content::areaPoint(0, fromMode0[i]));
    }
}

TEST(Catalogue, NamesKeepTheirAuthoredSpacesAndCharacters) {
    Lang::InitLang(std::string("e"), 0);
    int trailing = 0;
    // Mode 1 is left out because its names repeat those of mode 0, and their trailing spaces would
    // be counted twice.
    for (int m : {0, 2, 3, 4, 5, 6, 7}) {
        for (const auto& name : Lang::AreaNameList[static_cast<std::size_t>(m)]) {
            // Adds 1 for a name that ends in a space and 0 otherwise; the test for empty comes
            // first because back() needs at least one character.
            trailing += !name.empty() && name.back() == ' ';
        }
    }
    EXPECT_EQ(trailing, 7);
    // The space at the end belongs to the name as authored, and it must come through mode 1's
    // mapping untrimmed.
    EXPECT_EQ(Lang::AreaNameList[1][21], "South Korea ");
    EXPECT_EQ(Lang::AreaNameList[3][12], "St. Lawrence River");
    EXPECT_EQ(Lang::AreaNameList[3][14], "R\u00EDo de la Plata");
    Lang::InitLang(std::string("c"), 0);
    // The brackets are the full-width ones, U+FF08 and U+FF09, written as escapes so they can't be
    // mistaken for ASCII brackets.
    EXPECT_EQ(Lang::AreaNameList[0][63], "刚果\uFF08布\uFF09");
    EXPECT_FALSE(Lang::AreaNameList[2][24].empty());
}

// Picks single points by mode and area index, so inserting or reordering areas in these modes
// shifts what is compared here.
TEST(Catalogue, TheFirstPointsOfEveryModeAndTheNegativeOnesAreAsGiven) {
    Lang::InitLang(std::string("e"), 0);
    const auto& v = Lang::AreaVectorList;
    EXPECT_EQ(v[0][0], (engine::Vec2{840.5f, 367.0f}));
    EXPECT_EQ(v[2][0], (engine::Vec2{139.0f, 131.1f}));
    EXPECT_EQ(v[6][2], (engine::Vec2{566.7f, 285.8f}));
    EXPECT_EQ(v[7][1], (engine::Vec2{609.8f, 32.3f}));
    // A target point may lie at a negative y, and has to keep its sign instead of being clamped to
    // 0.
    EXPECT_FLOAT_EQ(v[0][36].y, -38.0f);
    EXPECT_FLOAT_EQ(v[2][24].y, -91.2f);
}
