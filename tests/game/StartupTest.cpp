// Launch: the save record restored or made, the tables built, every screen labelled.

#include "content/Modes.h"
#include "core/canvas.h"
#include "support/game/GameSession.h"
#include "support/game/GameStarted.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

// The inner braces destroy the first session before the second opens the same folder, so the two
// act as successive runs. The file's text and write time are kept outside them for comparison.
TEST(Startup, FirstLaunchMakesTheSaveFileAndASecondLaunchOnlyReadsIt) {
    TempDir data;
    std::filesystem::file_time_type written;
    std::string firstContent;
    {
        GameSession s(data, {.deviceLanguage = "ChineseSimplified"});
        s.run("frames 1");
        EXPECT_TRUE(s.logged("language:ChineseSimplified"));
        EXPECT_TRUE(s.logged("scoreobj nothing"));
        firstContent = data.read("save.bytes");
        EXPECT_EQ(firstContent, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                "<userData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
                                "  <lang>c</lang>\n"
                                "  <mode>0</mode>\n"
                                "</userData>\n");
        // Comparing the content alone would miss a rewrite with the same text; the write time
        // shows it.
        written = std::filesystem::last_write_time(data.path() + "/save.bytes");
        const auto state = s.state();
        EXPECT_EQ(state["texts"]["TITLE/TitleText"], "Terragrid\r\n主要115个国家");
        EXPECT_EQ(state["screens"]["SETTING"], false);
        EXPECT_EQ(state["screens"]["MENU"], true);
        EXPECT_EQ(state["screens"]["MAP"], true);
        EXPECT_EQ(state["texts"]["MENU/BASIC"], "开始拼图");
        EXPECT_EQ(state["texts"]["SETTING/SettingText"], "玩法：");
        for (const content::ModeInfo& mode : content::kModes) {
            // A long title is broken into two lines after a slash to fit its button.
            std::string caption = state["texts"]["SETTING/" + std::string(mode.button)];
            std::erase(caption, '\n');
            EXPECT_EQ(caption, mode.titles[content::column(content::Language::Chinese)]);
        }
    }
    // The device now reports English while the record holds c, so lang can be c below only if it
    // was read from the file.
    GameSession second(data, {.deviceLanguage = "English"});
    second.run("frames 1");
    EXPECT_FALSE(second.logged("scoreobj nothing"));
    EXPECT_FALSE(second.logged("language:English"));
    EXPECT_EQ(second.state()["lang"], "c");
    EXPECT_EQ(data.read("save.bytes"), firstContent);
    EXPECT_EQ(std::filesystem::last_write_time(data.path() + "/save.bytes"), written);
}

using StartupAfterStart = GameStarted;
using Timer = GameStarted;

// The lines are counted, not just looked for, because a repeated set up would log them again and
// still satisfy logged().
TEST_F(StartupAfterStart, OnlyTheFirstSetUpLocksTheScreenAndReadsTheRecord) {
    EXPECT_EQ(s.logCount("landscape lock: headless, no screen"), 1);
    EXPECT_EQ(s.logCount("scoreobj nothing"), 1);
    EXPECT_EQ(s.logCount("language:English"), 1);
}

TEST(Startup, DeviceLanguagesOtherThanSimplifiedChineseGiveEnglish) {
    for (const char* language : {"ChineseTraditional", "English", "Japanese"}) {
        // Each language needs a folder of its own: a record saved in one pass would be read in the
        // next, in place of the device language.
        TempDir data;
        GameSession s(data, {.deviceLanguage = language});
        s.run("frames 1");
        EXPECT_TRUE(s.logged(std::string("language:") + language));
        EXPECT_EQ(s.state()["lang"], "e") << language;
        EXPECT_EQ(s.state()["texts"]["MENU/BASIC"], "Start Puzzle");
    }
}

struct SaveCase {
    const char* name;
    const char* content;
    bool replaced; // read as missing: "scoreobj nothing" and a new record written
    // The mode the state must show after loading, not the number in the file: a file with 9 or -1
    // expects 0 here.
    int mode;
    const char* lang;        // nullptr: none
    const char* reason = ""; // the start of the line logged after "scoreobj nothing"
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages;
// without it, it would dump the struct's bytes.
void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedSave : public testing::TestWithParam<SaveCase> {};

// The device language is Chinese and no file that gets replaced contains c, so a c in the state
// means a newly made record.
TEST_P(DamagedSave, IsReadOrReplacedAsThePlayerWouldExpect) {
    const SaveCase& c = GetParam();
    TempDir data;
    data.write("save.bytes", c.content);
    GameSession s(data, {.deviceLanguage = "ChineseSimplified"});
    s.run("frames 1");
    const auto nothing = std::find(s.log().begin(), s.log().end(), "scoreobj nothing");
    // This must stop the test on a mismatch, because the lines below step on from the iterator,
    // and nothing + 1 is invalid when the line was not found.
    ASSERT_EQ(nothing != s.log().end(), c.replaced);
    if (c.replaced) {
        ASSERT_NE(nothing + 1, s.log().end());
        // rfind at position 0 matches only the start of the line, so a row may give just the
        // beginning of a reason, as not_xml does.
        EXPECT_EQ(nothing[1].rfind(std::string("save file: ") + c.reason, 0), 0) << nothing[1];
    }
    const auto state = s.state();
    EXPECT_EQ(state["mode"], c.mode);
    if (c.lang) {
        EXPECT_EQ(state["lang"], c.lang);
    } else {
        EXPECT_TRUE(state["lang"].is_null());
    }
    if (c.replaced) {
        EXPECT_NE(data.read("save.bytes").find("<lang>c</lang>"), std::string::npos);
    } else {
        EXPECT_EQ(data.read("save.bytes"), c.content) << "read, not rewritten";
    }
}

// The offset in the truncated row counts from zero: 21 characters of declaration, 10 of the
// userData tag, 6 of the lang tag, the e and the 2 that open the end tag make 40. A mode that is
// not an integer replaces the record, while an integer out of range keeps the file and gives mode
// 0. The lambda makes each name part of a test's name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SaveFiles, DamagedSave,
    testing::Values(
        SaveCase{"empty", "", true, 0, "c", "not XML (No document element found at offset 0)"},
        SaveCase{"not_xml", "hello, world", true, 0, "c", "not XML ("},
        SaveCase{"truncated", "<?xml version=\"1.0\"?><userData><lang>e</la", true, 0, "c",
                 "not XML (Start-end tags mismatch at offset 40)"},
        SaveCase{"wrong_root", "<settings><lang>e</lang><mode>3</mode></settings>", true, 0, "c",
                 "not a record (the root element is settings)"},
        SaveCase{"mode_not_a_number", "<userData><lang>e</lang><mode>three</mode></userData>", true,
                 0, "c", "bad mode (not an integer)"},
        SaveCase{"extra_element",
                 "<userData><lang>e</lang><volume>7</volume><mode>5</mode></userData>", false, 5,
                 "e"},
        SaveCase{"no_mode", "<userData><lang>e</lang></userData>", false, 0, "e"},
        SaveCase{"no_lang", "<userData><mode>2</mode></userData>", false, 2, nullptr},
        SaveCase{"other_lang_code", "<userData><lang>C</lang><mode>1</mode></userData>", false, 1,
                 "C"},
        SaveCase{"mode_too_high", "<userData><lang>e</lang><mode>9</mode></userData>", false, 0,
                 "e"},
        SaveCase{"mode_negative", "<userData><lang>e</lang><mode>-1</mode></userData>", false, 0,
                 "e"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, ARecordWithoutLangShowsEnglishAndIsSavedWithoutLang) {
    TempDir data;
    data.write("save.bytes", "<userData><mode>2</mode></userData>");
    GameSession s(data);
    // Launch only reads an existing record, so the settings screen is opened to have it saved.
    // English is shown as a fallback and must not enter the record as a choice.
    s.run("frames 1\nclick BUTTONSETTING");
    EXPECT_EQ(s.state()["texts"]["MENU/BASIC"], "Start Puzzle");
    const std::string saved = data.read("save.bytes");
    EXPECT_EQ(saved.find("<lang>"), std::string::npos);
    EXPECT_NE(saved.find("<mode>2</mode>"), std::string::npos);
}

TEST(Startup, AnOutOfRangeModeIsLoggedAndPlayedAsModeZero) {
    TempDir data;
    data.write("save.bytes", "<userData><lang>e</lang><mode>12</mode></userData>");
    GameSession s(data);
    // A game is started because PiecesCount then shows which mode is played: mode 0 has 115 areas.
    s.run("frames 1\nclick BASIC");
    EXPECT_TRUE(s.logged("save file mode 12 is out of range; using mode 0"));
    EXPECT_EQ(s.state()["PiecesCount"], 115);
}

TEST(Startup, AFailedSaveIsLoggedAndTheProgramStaysUsable) {
    TempDir data;
    // A directory where the file must go makes every write fail.
    std::filesystem::create_directories(data.path() + "/save.bytes");
    GameSession s(data);
    s.run("frames 1");
    EXPECT_TRUE(s.loggedStarting("save failed: "));
    EXPECT_GT(canvas::worldScreenWidthHalf, 0);
    EXPECT_EQ(s.state()["texts"]["MENU/BASIC"], "Start Puzzle");
    // No write can succeed here, so these choices must take effect in memory alone.
    s.run("click BUTTONSETTING\nclick BUTTONSETTING3RIVER\nclick CN");
    const auto state = s.state();
    EXPECT_EQ(state["mode"], 3);
    EXPECT_EQ(state["texts"]["TITLE/TitleText"], "Terragrid\r\n主要的河流30处");
    EXPECT_EQ(state["buttons"]["ButtonSetting3River"], nlohmann::json::array({1, 0, 0, 1}));
}

// No script is run, so the extents must be set once the constructor returns. The width follows the
// screen's shape: 300 / 1080 * 2400 is about 666.67.
TEST(Startup, TheVisibleExtentFollowsTheScreen) {
    TempDir data;
    GameSession s(data, {.screenWidth = 2400, .screenHeight = 1080});
    EXPECT_FLOAT_EQ(canvas::worldScreenHeightHalf, 300);
    EXPECT_FLOAT_EQ(canvas::worldScreenWidthHalf, 300.0f / 1080.0f * 2400.0f);
}

struct TimerCase {
    int ticks;
    const char* text;
};

TEST_F(Timer, TicksOncePerSecondFromTheMapScreensStartAndShowsMinutesAndSeconds) {
    EXPECT_EQ(s.state()["texts"]["MAP/TimeText"], "00:01") << "first tick at the map's start";
    s.run("wait 1");
    EXPECT_EQ(s.state()["texts"]["MAP/TimeText"], "00:02");
    for (const TimerCase c : {TimerCase{1, "00:01"},
                              {59, "00:59"},
                              {60, "01:00"},
                              {599, "09:59"},
                              {600, "10:00"},
                              {3600, "60:00"},
                              {6000, "100:00"}}) {
        // The counter is set one below the wanted value and the one-second wait supplies the last
        // tick: for 600, 599 is set and the text becomes 10:00. Minutes never turn into hours, so
        // 6000 gives 100:00.
        canvas::runTime = static_cast<float>(c.ticks - 1);
        s.run("wait 1");
        EXPECT_EQ(s.state()["texts"]["MAP/TimeText"], c.text) << c.ticks;
    }
}
