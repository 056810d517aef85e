// The rules behind a record: what beats a best time, and what a review may deal for practice.

#include "core/GameReview.h"
#include "core/RecordBook.h"
#include "core/canvas.h"
#include "support/game/GameStarted.h"

#include <gtest/gtest.h>

TEST(BestTime, OnlyAFasterGameIsARecord) {
    RecordBook::ResetToProgramStart();
    const struct {
        int seconds;
        bool record;
        int best;
    } offers[] = {
        {100, true, 100},  // the first whole game
        {100, false, 100}, // a tie is not a record
        {101, false, 100}, {99, true, 99}, {0, true, 0},
    };
    for (const auto& offer : offers) {
        EXPECT_EQ(RecordBook::OfferTime(3, offer.seconds), offer.record) << offer.seconds;
        EXPECT_EQ(RecordBook::Best(3), offer.best) << offer.seconds;
    }
    EXPECT_FALSE(RecordBook::Best(2)) << "one mode's time is no other's";
    RecordBook::ResetToProgramStart();
}

using Practice = GameStarted;

// A review deals the areas its own game missed; once the settings hold another mode, those
// areas are not that mode's, and nothing is dealt.
TEST_F(Practice, NothingIsDealtOnceTheModeHasChanged) {
    constexpr int kLakes = 4, kDeserts = 7;
    s.run(GameSession::chooseMode(kLakes));
    s.run("click BASIC\ndrop 0 -150");
    s.placeAll();
    ASSERT_FALSE(s.state()["game"]["review"]["hardest"].empty());

    s.run("click BUTTONRETURN\n" + GameSession::chooseMode(kDeserts));
    const auto before = s.state();
    GameReview::Practise();
    const auto after = s.state();
    EXPECT_EQ(after["game"]["practice"], false);
    EXPECT_EQ(after["IndexList"], before["IndexList"]);
    EXPECT_EQ(after["PiecesCount"], before["PiecesCount"]);

    s.run(GameSession::chooseMode(kLakes));
    GameReview::Practise();
    EXPECT_EQ(s.state()["game"]["practice"], true) << "back in its mode, the review deals";
}
