// Records through played games: best times, misses and hints, the review and practice,
// progress, and records.xml kept across runs.

#include "content/AreaCatalogue.h"
#include "content/Modes.h"
#include "core/GameReview.h"
#include "core/TimerText.h"
#include "core/canvas.h"
#include "engine/Engine.h"
#include "support/game/GameSession.h"
#include "support/game/GameStarted.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

// Plays scripted games through GameSession and checks the JSON state, the label texts and some
// canvas globals afterwards. Apart from the last test, which builds its own Chinese session, the
// tests share a fixture that has chosen mode kLakes before the body runs. Scripts depend on the
// screen the previous one left: click BASIC starts a game from the menu, placeAll finishes it, and
// BUTTONRETURN must come before the next BASIC. What survives a restart is checked by opening a
// second GameSession on the same data directory.
constexpr int kLakes = 4;

// A drop that moves the candidate well away from every lake and lets go.
constexpr const char* kMiss = "drop 0 -150";

// Asks for a fresh state on each call, so a test sees the record as it stands now and not as it
// was in a `state` copy taken earlier.
nlohmann::json best(GameSession& s, int mode) {
    return s.state()["records"]["modes"][mode]["best"];
}

// Keeps the order of the list, because the tests compare it with the expected ranking from hardest
// to easiest.
std::vector<int> areasOf(const nlohmann::json& troubles) {
    std::vector<int> areas;
    for (const auto& t : troubles) {
        areas.push_back(t["area"]);
    }
    return areas;
}

std::string lakeName(int area, content::Language language = content::Language::English) {
    return std::string(content::areaName(kLakes, area, language));
}

class Records : public GameStarted {
  protected:
    Records() { s.run(GameSession::chooseMode(kLakes)); }
    // Read this before `place`: placing the piece moves the game on to another candidate, and the
    // index of the one just played is gone from here.
    int candidate() { return s.state()["CandidateIndex"]; }
    // Finishes the game in play after `seconds` more of play; gives the game's time.
    int finishAfter(int seconds) {
        // The wait has to come before the last piece, since the review's time is that of the
        // finished game. Pieces placed before the call are fine; placeAll deals with whatever is
        // left.
        s.run("wait " + std::to_string(seconds));
        s.placeAll();
        return s.state()["game"]["review"]["seconds"];
    }
};

} // namespace

TEST_F(Records, TheBestTimeIsKeptBySlowerGamesReplacedByFasterOnesAndReadAtTheNextStart) {
    EXPECT_EQ(s.state()["texts"]["MENU/BestText"], "No record yet");
    s.run("click BASIC");
    const int first = finishAfter(30);
    // The wait is only a lower bound, as time spent outside it counts too; hence at least 30 and
    // not exactly 30.
    EXPECT_GE(first, 30);
    auto state = s.state();
    EXPECT_EQ(state["records"]["modes"][kLakes]["best"], first);
    EXPECT_EQ(state["game"]["review"]["newRecord"], true);
    EXPECT_EQ(state["texts"]["MAP/levelText"], "Congratulations!");
    EXPECT_EQ(state["texts"]["MAP/RecordText"], "Time: " + TimerText(first) + "  New record!");

    s.run("click BUTTONRETURN\nclick BASIC");
    const int slower = finishAfter(60);
    EXPECT_GT(slower, first);
    EXPECT_EQ(best(s, kLakes), first);
    EXPECT_EQ(s.state()["texts"]["MAP/RecordText"],
              "Time: " + TimerText(slower) + "  Best: " + TimerText(first));

    // An abandoned game sets nothing, however fast it was.
    s.run("click BUTTONRETURN\nclick BASIC\nplace\nclick BUTTONRETURN\nclick BUTTONLEAVE");
    EXPECT_EQ(best(s, kLakes), first);
    EXPECT_EQ(s.state()["texts"]["MENU/BestText"], "Best time: " + TimerText(first));

    s.run("click BASIC");
    // With no wait the game lasts only as long as the placing takes, which keeps it below the
    // first game's 30 seconds and more.
    const int faster = finishAfter(0);
    EXPECT_LT(faster, first);
    EXPECT_EQ(best(s, kLakes), faster);
    EXPECT_EQ(s.state()["game"]["review"]["newRecord"], true);
    s.run("click BUTTONRETURN");
    EXPECT_EQ(s.state()["texts"]["MENU/BestText"], "Best time: " + TimerText(faster));
    s.run(GameSession::chooseMode(2));
    EXPECT_EQ(s.state()["texts"]["MENU/BestText"], "No record yet") << "each mode its own";

    // The first session is still alive here, so the record must already be on disk once the game
    // is over, not written only when the session closes.
    GameSession next(data);
    next.run("frames 1\n" + GameSession::chooseMode(kLakes));
    EXPECT_EQ(best(next, kLakes), faster);
    next.run("click BUTTONSETTING\nclick CN\nclick BUTTONSETTINGRETURN");
    EXPECT_EQ(next.state()["texts"]["MENU/BestText"], "最佳用时：" + TimerText(faster));
}

TEST_F(Records, MissesAreDropsThatDoNotSnapAndHintsArePressesWhileTheCandidate) {
    s.run("click BASIC");
    const int a = candidate();
    // Two misses; a press and release that never moves the pointer drops nothing; panning
    // the map is no drop of a piece; two hint presses; then the snap, which is no miss.
    s.run(std::string(kMiss) + "\n" + kMiss + "\ndrop 0 0\ndown 300 300\nmove 340 320\nup\n" +
          "hintdown\nhintup\nhintdown\nhintup\nplace");
    // b is placed without a miss or a hint. It must be absent from the troubles, yet present among
    // the first tries.
    const int b = candidate();
    s.run("place");
    const int c = candidate();
    s.run("hintdown\nhintup\nplace");
    const int d = candidate();
    s.run(std::string(kMiss) + "\nplace");

    auto troubles = s.state()["game"]["troubles"];
    // Four areas were played but only three had trouble. The assertion stops the test before the
    // indexing below could run past a shorter list.
    ASSERT_EQ(troubles.size(), 3u) << troubles;
    // Most misses first, then most hints.
    EXPECT_EQ(areasOf(troubles), (std::vector<int>{a, d, c}));
    EXPECT_EQ(troubles[0]["misses"], 2);
    EXPECT_EQ(troubles[0]["hints"], 2);
    EXPECT_EQ(troubles[1]["misses"], 1);
    EXPECT_EQ(troubles[1]["hints"], 0);
    EXPECT_EQ(troubles[2]["misses"], 0);
    EXPECT_EQ(troubles[2]["hints"], 1);

    s.placeAll();
    s.run("hintdown\nhintup"); // after the last piece: no candidate
    const auto state = s.state();
    // Compared with the list taken before the game ended: neither the cleanly placed rest nor the
    // hint press without a candidate may add to it.
    EXPECT_EQ(state["game"]["review"]["hardest"], troubles);
    EXPECT_EQ(state["reviewShown"], true);
    EXPECT_EQ(state["texts"]["MAP/ReviewPanel/ReviewText"], "Hardest:\n" + lakeName(a) +
                                                                "  ×2  ?2\n" + lakeName(d) +
                                                                "  ×1\n" + lakeName(c) + "  ?1");
    EXPECT_EQ(state["texts"]["MAP/ReviewPanel/ButtonPractise"], "Practise these");
    const auto firstTry = state["records"]["modes"][kLakes]["firstTry"].get<std::vector<int>>();
    // The mode has 17 areas and three were troubled, which leaves 14. c had a hint but no miss, so
    // a hint alone costs the first try.
    EXPECT_EQ(firstTry.size(), 14u);
    for (const int troubled : {a, c, d}) {
        EXPECT_EQ(std::count(firstTry.begin(), firstTry.end(), troubled), 0) << troubled;
    }
    EXPECT_EQ(std::count(firstTry.begin(), firstTry.end(), b), 1);
}

TEST_F(Records, TheReviewMarksEachNameByHowHardItWasAndKeepsThePiecesColours) {
    s.run("click BASIC");
    const int missed = candidate();
    s.run(std::string(kMiss) + "\nplace");
    // This area gets a miss as well as a hint, so its expected "?" shows that the hint decides the
    // sign when both are present.
    const int hinted = candidate();
    s.run(std::string(kMiss) + "\nhintdown\nhintup\nplace");
    const int easy = candidate();
    s.placeAll();
    // The map is not repainted: every piece keeps its own colours.
    const auto tints = s.state()["game"]["tints"];
    ASSERT_EQ(tints.size(), 17u);
    for (const auto& [area, tint] : tints.items()) {
        EXPECT_EQ(tint, nlohmann::json::array({1, 1, 1, 1})) << area;
    }
    // A name shows its difficulty by a sign and a panel; a hint outweighs misses.
    const std::vector<std::pair<int, std::string>> expected = {{missed, "× " + lakeName(missed)},
                                                               {hinted, "? " + lakeName(hinted)},
                                                               {easy, lakeName(easy)}};
    // A set drops duplicates, so three entries at the end mean that no two of the panels share the
    // same colour and opacity, without fixing what those colours are.
    std::set<std::tuple<float, float, float, float>> panels;
    for (const auto& [area, text] : expected) {
        const engine::TextLabel& label = *canvas::CountryLebels.at(static_cast<std::size_t>(area));
        EXPECT_EQ(label.text, text);
        panels.insert({label.panel.r, label.panel.g, label.panel.b, label.panel.a});
    }
    EXPECT_EQ(panels.size(), 3u) << "each difficulty has a panel of its own";
    // The next game starts with plain names and no review.
    s.run("click BUTTONRETURN\nclick BASIC\nplace");
    EXPECT_EQ(s.state()["reviewShown"], false);
    EXPECT_TRUE(s.state()["game"]["review"].is_null());
    const auto& first = *canvas::CountryLebels.at(static_cast<std::size_t>(canvas::IndexList[0]));
    // Zero alpha makes the panel invisible, whatever its colour.
    EXPECT_EQ(first.panel.a, 0);
}

TEST_F(Records, PractiseTheseDealsExactlyTheTroubledAreasAndSetsNoBestTime) {
    s.run("click BASIC");
    std::vector<int> troubled;
    for (int i = 0; i < 3; ++i) {
        troubled.push_back(candidate());
        s.run(std::string(kMiss) + "\nplace");
    }
    // The fourth area is troubled by a hint alone, so the practice deck must draw on hints as well
    // as misses.
    troubled.push_back(candidate());
    s.run("hintdown\nhintup\nplace");
    const int whole = finishAfter(40);
    // The deck may be dealt in another order, so both sides are sorted. Comparing whole vectors
    // still catches a missing, extra or repeated area.
    std::sort(troubled.begin(), troubled.end());

    s.run("click BUTTONPRACTISE");
    auto state = s.state();
    auto deck = state["IndexList"].get<std::vector<int>>();
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(deck, troubled);
    EXPECT_EQ(state["PiecesCount"], 4);
    EXPECT_EQ(state["game"]["practice"], true);
    EXPECT_EQ(state["reviewShown"], false);
    EXPECT_EQ(state["texts"]["MAP/PracticeText"], "Practice");
    EXPECT_EQ(state["texts"]["MAP/RecordText"], "");
    EXPECT_EQ(state["texts"]["MAP/tartegText"], lakeName(state["CandidateIndex"]));

    // The practice game plays as any other: one miss, then the rest placed, much faster.
    const int again = candidate();
    s.run(std::string(kMiss) + "\nplace");
    s.placeAll();
    state = s.state();
    EXPECT_EQ(state["CurrentCountry"], -1);
    // The practice time has to beat the whole game's, or the next check would prove nothing: a
    // slower game would leave the best time alone anyway.
    EXPECT_LT(state["game"]["review"]["seconds"].get<int>(), whole);
    EXPECT_EQ(best(s, kLakes), whole) << "a practice game sets no best time";
    EXPECT_EQ(state["game"]["review"]["practice"], true);
    EXPECT_EQ(state["game"]["review"]["newRecord"], false);
    // rfind with position 0 tests for a prefix; the time that follows varies and is left out.
    EXPECT_EQ(state["texts"]["MAP/RecordText"].get<std::string>().rfind("Practice  Time: ", 0), 0u);
    // Only this practice game's own miss counts. The other three areas, troubled in the game
    // before, were placed cleanly this time and must not be carried over.
    EXPECT_EQ(areasOf(state["game"]["review"]["hardest"]), std::vector<int>{again});

    // Its own review practises what it missed in turn; a clean one offers nothing more.
    s.run("click BUTTONPRACTISE");
    EXPECT_EQ(s.state()["IndexList"], nlohmann::json::array({again}));
    // The deck holds a single area, so one placement ends the game and brings up the review.
    s.run("place");
    state = s.state();
    EXPECT_EQ(state["texts"]["MAP/ReviewPanel/ReviewText"], "Every area at the first try!");
    EXPECT_FALSE(canvas::CanvasMap.findChild("ReviewPanel").findChild("ButtonPractise").active());
    // 17 areas less the four troubled ones gives 13. By now all four have been placed cleanly in
    // practice, and the count must still not rise.
    EXPECT_EQ(state["records"]["modes"][kLakes]["firstTry"].size(), 13u)
        << "practice proves no first try";
}

TEST_F(Records, ProgressPerModeIsShownBesideEachModeInBothLanguages) {
    s.run("click BASIC\n" + std::string(kMiss) + "\nplace");
    s.placeAll();
    s.run("click BUTTONRETURN\nclick BUTTONSETTING");
    auto texts = s.state()["texts"];
    EXPECT_EQ(texts["SETTING/ProgressText"], "Areas placed at\nthe first try / all");
    // One miss among 17 areas leaves 16. ButtonSetting7Shamo below has the same total but stays at
    // 0, so the count belongs to one mode.
    EXPECT_EQ(texts["SETTING/ButtonSetting4Hu/Progress"], "16/17");
    EXPECT_EQ(texts["SETTING/ButtonSetting0/Progress"], "0/115");
    EXPECT_EQ(texts["SETTING/ButtonSetting7Shamo/Progress"], "0/17");
    s.run("click CN");
    EXPECT_EQ(s.state()["texts"]["SETTING/ProgressText"], "一次放对的地区数\n/ 总数");

    // No mode is chosen and no game played in this session, so the 16 can only come from the saved
    // data.
    GameSession next(data);
    next.run("frames 1\nclick BUTTONSETTING");
    EXPECT_EQ(next.state()["texts"]["SETTING/ButtonSetting4Hu/Progress"], "16/17");
}

TEST(RecordsReview, NamesTheHardestAreasInTheGamesLanguage) {
    // Declared before the session so that it is destroyed after it; the directory must outlive the
    // game that uses it.
    TempDir data;
    GameSession s(data, {.deviceLanguage = "ChineseSimplified"});
    s.run("frames 1\n" + GameSession::chooseMode(kLakes) + "click BASIC");
    const int missed = s.state()["CandidateIndex"];
    s.run(std::string(kMiss) + "\nplace");
    s.placeAll();
    const auto texts = s.state()["texts"];
    EXPECT_EQ(texts["MAP/ReviewPanel/ReviewText"],
              "最难的：\n" + lakeName(missed, content::Language::Chinese) + "  ×1");
    EXPECT_EQ(texts["MAP/ReviewPanel/ButtonPractise"], "练习这些");
    EXPECT_EQ(texts["MAP/RecordText"].get<std::string>().rfind("用时：", 0), 0u);
    // The data directory started out empty, so the first finished game has no earlier time to beat
    // and counts as a record.
    EXPECT_NE(texts["MAP/RecordText"].get<std::string>().find("新纪录！"), std::string::npos);
}
