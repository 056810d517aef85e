// Each area's history on the spaced schedule, the learn round it deals, and records.xml
// keeping it.

#include "content/Lang.h"
#include "content/UiStrings.h"
#include "core/CalendarDay.h"
#include "core/LearningSchedule.h"
#include "core/RecordsContent.h"
#include "support/game/GameStarted.h"

#include <gtest/gtest.h>

namespace {

// A day number, counted from 1 January 1970 as day 0. Being fixed, it keeps the schedule tests
// independent of the clock.
constexpr int kToday = 20000;

// Builds a history that agrees with itself: the last placement lies one box interval before the
// due day. kBoxDays starts at index 0 and boxes at 1, hence box - 1. Box 3 waits 4 days, so
// inBox(3, kToday) was last placed on day 19996.
AreaHistory inBox(int box, int dueDay) {
    return {box, dueDay - kBoxDays[static_cast<std::size_t>(box - 1)], Difficulty::FirstTry,
            dueDay};
}

} // namespace

// Each row gives a history, how the area was then placed, and the box, wait and strength that must
// follow. The waits double from box to box, from 1 day in box 1 to 32 in box 6. A first placement
// enters box 1 even without a miss, box 6 is the top, and a miss sends an area back to box 1 even
// when it was not yet due.
TEST(Schedule, AFirstTryMovesAnAreaUpABoxAndAMissOrAHintSendsItBack) {
    const struct {
        std::optional<AreaHistory> before;
        Difficulty how;
        int box;
        int dueIn;
        Strength strength;
    } cases[] = {
        {std::nullopt, Difficulty::FirstTry, 1, 1, Strength::Weak},
        {std::nullopt, Difficulty::AfterHint, 1, 1, Strength::Weak},
        {inBox(1, kToday), Difficulty::FirstTry, 2, 2, Strength::Weak},
        {inBox(2, kToday), Difficulty::FirstTry, 3, 4, Strength::Learning},
        {inBox(4, kToday), Difficulty::FirstTry, 5, 16, Strength::Known},
        {inBox(6, kToday), Difficulty::FirstTry, 6, 32, Strength::Known},
        {inBox(5, kToday + 9), Difficulty::AfterMisses, 1, 1, Strength::Weak},
        {inBox(3, kToday), Difficulty::AfterHint, 1, 1, Strength::Weak},
    };
    for (const auto& c : cases) {
        const AreaHistory after = afterPlacement(c.before, c.how, kToday);
        // If this fails, the message shows the box before the placement, with 0 standing for an
        // area that had no history.
        EXPECT_EQ(after.box, c.box) << (c.before ? c.before->box : 0);
        EXPECT_EQ(after.dueDay, kToday + c.dueIn) << c.box;
        EXPECT_EQ(after.lastDay, kToday);
        EXPECT_EQ(after.how, c.how);
        EXPECT_EQ(strengthOf(after), c.strength) << c.box;
    }
    EXPECT_EQ(strengthOf(std::nullopt), Strength::NeverPlaced);
}

TEST(Schedule, ARoundDealsTheDueAreasWeakestFirstThenAFewNewOnesTwelveAtMost) {
    std::map<int, AreaHistory> history = {
        {0, inBox(3, kToday)},     {1, inBox(1, kToday - 2)}, {2, inBox(1, kToday)},
        {3, inBox(2, kToday + 1)}, {5, inBox(2, kToday - 1)},
    };
    // Due: 1 and 2 (box 1, 1 longer overdue), 5 (box 2), 0 (box 3); 3 waits; 4, 6, 7 are new.
    EXPECT_EQ(learnDeck(history, 20, kToday), (std::vector<int>{1, 2, 5, 0, 4, 6, 7}));
    // With only six areas in the mode, area 4 is the one new area left, so the round is shorter.
    EXPECT_EQ(learnDeck(history, 6, kToday), (std::vector<int>{1, 2, 5, 0, 4}));
    // Looks only at days after today. The overdue areas are passed over and area 3, due tomorrow,
    // decides the answer.
    EXPECT_EQ(nextDueDay(history, kToday), kToday + 1);

    for (int area = 0; area < 30; ++area) {
        // Spreads 30 areas over boxes 1 to 6, each due today or up to three days ago. Area 7 gets
        // box 2 and is three days overdue. All are due, which is more than a round can hold.
        history[area] = inBox(1 + area % 6, kToday - area % 4);
    }
    const std::vector<int> full = learnDeck(history, 40, kToday);
    ASSERT_EQ(full.size(), kLearnRoundSize) << "due areas fill the round; no new one joins";
    for (std::size_t i = 1; i < full.size(); ++i) {
        const AreaHistory& a = history.at(full[i - 1]);
        const AreaHistory& b = history.at(full[i]);
        // Neighbours must not fall in box, nor in due day within the same box. Areas equal in both
        // may come in either order.
        EXPECT_TRUE(a.box < b.box || (a.box == b.box && a.dueDay <= b.dueDay)) << i;
    }

    // Every area placed and none due: nothing is dealt, and the next due day is known.
    std::map<int, AreaHistory> learnt = {{0, inBox(4, kToday + 3)}, {1, inBox(6, kToday + 20)}};
    EXPECT_TRUE(learnDeck(learnt, 2, kToday).empty());
    EXPECT_EQ(nextDueDay(learnt, kToday), kToday + 3);
}

TEST(CalendarDays, IsoDatesReadBackAsTheirDay) {
    EXPECT_EQ(calendar::dayOf(1970, 1, 1), 0);
    EXPECT_EQ(calendar::isoDate(calendar::dayOf(2027, 1, 3)), "2027-01-03");
    EXPECT_EQ(calendar::dayOfIsoDate("2024-02-29"), calendar::dayOf(2024, 2, 29));
    // In turn: a leap day in a common year, a thirteenth month, a day without its leading zero, an
    // empty text and a letter among the digits. Each must give no day at all, which is not the
    // same as day 0.
    for (const char* bad : {"2023-02-29", "2027-13-01", "2027-1-03", "", "2027-01-0x"}) {
        EXPECT_FALSE(calendar::dayOfIsoDate(bad)) << bad;
    }
}

TEST(RecordsHistory, WrittenAndReadBackOlderFilesStartNewAndNewerOnesRoundTrip) {
    RecordsContent records;
    records.modes[4].bestSeconds = 90;
    records.modes[4].history[3] = {2, kToday, Difficulty::AfterMisses, kToday + 2};
    records.modes[4].history[16] = {6, kToday - 1, Difficulty::FirstTry, kToday + 31};
    const std::string text = engine::writeXmlTree(recordsToXml(records));
    const auto read = recordsFromText(text);
    ASSERT_TRUE(read) << read.error();
    // An empty damage text means that every mode was read without loss.
    EXPECT_EQ(read->damage, "");
    EXPECT_EQ(read->records.modes[4].history.size(), 2u);
    const AreaHistory& h = read->records.modes[4].history.at(3);
    // Ties the four fields together so that one comparison covers them all.
    EXPECT_EQ(std::tie(h.box, h.lastDay, h.how, h.dueDay),
              std::tie(records.modes[4].history[3].box, records.modes[4].history[3].lastDay,
                       records.modes[4].history[3].how, records.modes[4].history[3].dueDay));
    // Writing what was read must give the same text again, which also covers the entry for area 16
    // and the best time.
    EXPECT_EQ(engine::writeXmlTree(recordsToXml(read->records)), text);

    // An older file has no history: its best time stays, every area starts new.
    const auto older = recordsFromText(R"(<records version="1"><mode number="4">)"
                                       R"(<bestSeconds>70</bestSeconds></mode></records>)");
    ASSERT_TRUE(older);
    EXPECT_EQ(older->records.modes[4].bestSeconds, 70);
    EXPECT_TRUE(older->records.modes[4].history.empty());

    // What a newer version keeps beside the history comes back as it was.
    const std::string newer =
        R"(<records version="3"><mode number="2"><history>)"
        R"(<area index="1" box="1" last="2027-01-03" how="afterHint" due="2027-01-04"/>)"
        R"(<streak days="4"/></history></mode></records>)";
    const auto kept = recordsFromText(newer);
    ASSERT_TRUE(kept);
    const std::string again = engine::writeXmlTree(recordsToXml(kept->records));
    EXPECT_NE(again.find(R"(<streak days="4")"), std::string::npos) << again;
    EXPECT_NE(again.find(R"(how="afterHint")"), std::string::npos) << again;

    // A history entry that cannot be read leaves its mode out, as any damaged field does.
    const auto damaged = recordsFromText(
        R"(<records version="1"><mode number="2"><history><area index="1" box="9" )"
        R"(last="2027-01-03" how="firstTry" due="2027-01-04"/></history></mode></records>)");
    // Damage in one mode does not fail the whole read. A result still comes back, with the problem
    // described in its damage text.
    ASSERT_TRUE(damaged);
    EXPECT_NE(damaged->damage, "");
    EXPECT_TRUE(damaged->records.modes[2].history.empty());
}

namespace {

constexpr int kLakes = 4;

// Chooses the mode in the constructor, so every test below starts on the menu with that mode set.
// The helpers ask for a fresh state at each call, so their answers follow the commands run so far.
class Learning : public GameStarted {
  protected:
    Learning() { s.run(GameSession::chooseMode(kLakes)); }
    nlohmann::json areas() { return s.state()["records"]["modes"][kLakes]["areas"]; }
    std::string today() { return s.state()["records"]["today"]; }
    std::string learnText() { return s.state()["texts"]["MENU/LearnText"]; }
};

} // namespace

TEST_F(Learning, AWholeGameSchedulesEveryAreaAndLearnRoundsDealWhatComesDue) {
    s.run("click BUTTONLEARN");
    auto state = s.state();
    EXPECT_EQ(state["game"]["learn"], true) << "never placed areas make the first round";
    // No area has a history yet, so the round holds only new areas, and no more than three of
    // those join a round.
    EXPECT_EQ(state["records"]["learnDeck"], (nlohmann::json{0, 1, 2}));
    // The round is left with no piece placed, so the whole game that follows still starts without
    // any history.
    s.run("click BUTTONRETURN\nclick BUTTONLEAVE");

    s.run("click BASIC");
    // Read before the drop, to know which area takes the miss.
    const int missed = s.state()["CandidateIndex"];
    // Drops the candidate away from its place. The miss is remembered, so when placeAll later
    // places this area it counts as "afterMisses".
    s.run("drop 0 -150");
    s.placeAll();
    const auto best = s.state()["records"]["modes"][kLakes]["best"];
    ASSERT_EQ(areas().size(), 17u);
    // Worked out from the session's own date and not from the computer's clock, so it stays right
    // after "days" moves that date.
    const std::string tomorrow = calendar::isoDate(*calendar::dayOfIsoDate(today()) + 1);
    for (const auto& a : areas()) {
        // The missed area and the others all land in box 1, since this is the first placement for
        // each. Only "how" tells them apart.
        EXPECT_EQ(a["box"], 1);
        EXPECT_EQ(a["due"], tomorrow);
        EXPECT_EQ(a["how"], a["area"] == missed ? "afterMisses" : "firstTry");
    }

    // On a finished board the return button goes straight to the menu, with no confirmation to
    // click.
    s.run("click BUTTONRETURN\nclick BUTTONLEARN");
    EXPECT_EQ(s.state()["game"]["learn"], false) << "nothing is due on the day of the game";
    EXPECT_EQ(learnText(), "Nothing is due today. Come back tomorrow.");

    // A day later all 17 areas are due, and the round takes twelve of them.
    s.run("days 1\nclick BUTTONLEARN");
    state = s.state();
    ASSERT_EQ(state["game"]["learn"], true);
    EXPECT_EQ(state["PiecesCount"], kLearnRoundSize);
    EXPECT_EQ(state["records"]["learnDeck"].size(), kLearnRoundSize);
    EXPECT_EQ(state["texts"]["MAP/PracticeText"], "Learn");
    s.placeAll();
    state = s.state();
    EXPECT_EQ(state["game"]["review"]["learn"], true);
    EXPECT_EQ(state["records"]["modes"][kLakes]["best"], best) << "a round sets no best time";
    // Counts the areas now in box 2. The five that did not fit into the round are still in box 1.
    int moved = 0;
    for (const auto& a : areas()) {
        moved += a["box"] == 2;
    }
    EXPECT_EQ(moved, static_cast<int>(kLearnRoundSize)) << "each first try moved up a box";

    // The next day the five left over come due; the twelve wait a day more.
    s.run("click BUTTONRETURN\ndays 1\nclick BUTTONLEARN");
    // The twelve went to box 2 yesterday, which waits two days, so only the five in box 1 are due.
    EXPECT_EQ(s.state()["PiecesCount"], 17 - static_cast<int>(kLearnRoundSize));
    s.placeAll();
    s.run("click BUTTONRETURN\nclick BUTTONLEARN");
    EXPECT_EQ(learnText(), "Nothing is due today. Come back tomorrow.");
    // The learn button is clicked again after the language changes, and its message must then
    // appear in Chinese.
    s.run("click BUTTONSETTING\nclick CN\nclick BUTTONSETTINGRETURN\nclick BUTTONLEARN");
    EXPECT_EQ(learnText(), "今天没有要学的地区，明天再来。");
}

TEST_F(Learning, TheMapOfWhatIsKnownCountsTheRecordsNamesATappedAreaAndLeavesAtOnce) {
    // A whole game (one area missed), then two days of learn rounds.
    s.run("click BASIC");
    s.run("drop 0 -150");
    s.placeAll();
    // Each pass moves one day on and plays the round due then. The first takes twelve areas to box
    // 2, the second takes the other five there, and the third takes the twelve to box 3. That
    // leaves twelve areas learning and five weak.
    for (int day = 0; day < 3; ++day) {
        s.run("click BUTTONRETURN\ndays 1\nclick BUTTONLEARN");
        s.placeAll();
    }
    EXPECT_EQ(s.state()["texts"]["MENU/ButtonKnown"], "What I know");
    s.run("click BUTTONRETURN\nclick BUTTONKNOWN");
    auto state = s.state();
    ASSERT_EQ(state["known"]["shown"], true);
    // Works out the counts a second time from the saved records, so that the map's own counts are
    // checked against another source.
    std::map<std::string, int> fromRecords;
    for (const auto& a : areas()) {
        // Only the box is filled in, as the strength is taken to follow from it alone. The zeros
        // are placeholders.
        const AreaHistory h{a["box"].get<int>(), 0, Difficulty::FirstTry, 0};
        // The names stand in the order of the Strength values, which serve as the index.
        constexpr const char* kNames[] = {"neverPlaced", "weak", "learning", "known"};
        ++fromRecords[kNames[static_cast<int>(strengthOf(h))]];
    }
    // Areas without a record count as never placed. This also creates the entry when the number is
    // 0, so the loop below compares it too.
    fromRecords["neverPlaced"] += 17 - static_cast<int>(areas().size());
    for (const auto& [name, count] : fromRecords) {
        EXPECT_EQ(state["known"]["counts"][name], count) << name;
    }
    EXPECT_EQ(state["known"]["areas"].size(), 17u);
    const int known = state["known"]["counts"]["known"];
    EXPECT_EQ(state["texts"]["MAP/ReviewPanel/ReviewText"],
              "What I know\n" + std::to_string(known) + " of 17 known");
    EXPECT_EQ(state["CurrentCountry"], -1) << "nothing to play";
    EXPECT_EQ(state["known"]["named"], nullptr);

    // A tap on an area, where its marker stands, names it after its strength's sign.
    ASSERT_FALSE(state["markers"].empty());
    const auto& marker = state["markers"][0];
    const int area = marker["area"];
    // Markers are given in world coordinates, but the script's pointer commands take logical
    // screen coordinates.
    const engine::Vec2 at =
        s.engine().worldToLogical({marker["world"][0].get<float>(), marker["world"][1]});
    // Pressing and releasing at the same point makes this a tap and not a pan of the map.
    s.run("down " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nup");
    ASSERT_EQ(s.state()["known"]["named"], area);
    const std::string strength = state["known"]["areas"][area]["strength"];
    // The position of the strength's sign in kStrengthSigns. Index 0 is left out, because the next
    // check rules out an area never placed.
    const std::size_t sign = strength == "known" ? 3 : strength == "learning" ? 2 : 1;
    ASSERT_NE(strength, "neverPlaced") << "every area was placed";
    EXPECT_EQ(s.state()["known"]["namedText"],
              std::string(content::kStrengthSigns[sign]) + " " + Lang::ShownAreaName(kLakes, area));

    // The return button leaves at once, without asking.
    s.run("click BUTTONRETURN");
    state = s.state();
    EXPECT_EQ(state["screens"]["MENU"], true);
    EXPECT_EQ(state["leaveShown"], false);
    EXPECT_EQ(state["known"]["shown"], false);
}

TEST_F(Learning, TheMapOfWhatIsKnownDrawsNoLeaderLineForANameNotWritten) {
    // Three areas placed, the game left: the fourteen never placed have no name or sign.
    s.run("click BASIC\nplace\nplace\nplace\nkey escape\nclick BUTTONLEAVE\nclick BUTTONKNOWN");
    const auto state = s.state();
    ASSERT_EQ(state["known"]["shown"], true);
    ASSERT_EQ(state["known"]["counts"]["neverPlaced"], 14);
    int leaders = 0, written = 0;
    // Goes through everything laid out on the screen, counting leader lines by their object name
    // and written texts by their kind.
    for (const auto& item : state["layout"]) {
        leaders += item["name"] == "MAP/Map/NameLeader" ? 1 : 0;
        written += item["kind"] == "label" ? 1 : 0;
    }
    // A name that fits on its own piece needs no line, so there may be fewer lines than texts but
    // never more.
    EXPECT_LE(leaders, written);
}
