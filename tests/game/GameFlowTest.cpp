// A game from its start to the last piece, and starting over.

#include "content/AreaCatalogue.h"
#include "content/Lang.h"
#include "content/Modes.h"
#include "core/canvas.h"
#include "engine/Engine.h"
#include "support/game/GameSession.h"
#include "support/game/GameStarted.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// Counts the objects tagged "map". The candidate, the placed pieces and the markers all carry that
// tag, so the totals expected below are sums of the three kinds.
int taggedMap(GameSession& s) {
    return static_cast<int>(s.engine().scene().allWithTag("map").size());
}

// Sorts a copy of the deck and compares it with 0 to n-1. The vector comparison covers length too,
// so a missing, repeated or out-of-range index makes it false.
bool isPermutation(const nlohmann::json& deck, int n) {
    std::vector<int> v = deck.get<std::vector<int>>();
    std::sort(v.begin(), v.end());
    std::vector<int> expected(static_cast<std::size_t>(n));
    std::iota(expected.begin(), expected.end(), 0);
    return v == expected;
}

} // namespace

using GameFlowAfterStart = GameStarted;

TEST_F(GameFlowAfterStart, ModeZeroDealsEveryCountryWithItsFlagAndNoMarkers) {
    s.run("click BASIC");
    const auto state = s.state();
    EXPECT_EQ(state["PiecesCount"], 115);
    // The order of the deck depends on the seed, so only its contents are checked here.
    EXPECT_TRUE(isPermutation(state["IndexList"], 115));
    EXPECT_EQ(state["CurrentCountry"], 0);
    // CurrentCountry is a position in the deck, not an area. At position 0 the candidate is the
    // deck's first entry, and for area 7 the flag would be "0/7f".
    const int first = state["IndexList"][0];
    EXPECT_EQ(state["CandidateIndex"], first);
    EXPECT_EQ(state["flag"], "0/" + std::to_string(first) + "f");
    EXPECT_EQ(state["texts"]["MAP/tartegText"],
              content::areaName(0, first, content::Language::English));
    EXPECT_EQ(taggedMap(s), 1) << "only the candidate";
    EXPECT_EQ(state["screens"]["MAP"], true);
    EXPECT_EQ(state["screens"]["MENU"], false);
    EXPECT_EQ(state["mapVisible"], true);
    EXPECT_EQ(state["sound"], "switch");
    const engine::Vec3 candidate = canvas::mapgrid.worldPosition();
    EXPECT_FLOAT_EQ(candidate.x, canvas::CanvasOri.x + canvas::PieceStartPoint.x);
    EXPECT_FLOAT_EQ(candidate.y, canvas::CanvasOri.y + canvas::PieceStartPoint.y);
}

TEST_F(GameFlowAfterStart, SeaModeMarksEveryAreaAndShowsNoFlag) {
    // chooseMode returns script text, which is joined straight onto the next command and so has to
    // end its own last line.
    s.run(GameSession::chooseMode(2) + "click BASIC");
    const auto state = s.state();
    EXPECT_EQ(state["PiecesCount"], 25);
    EXPECT_TRUE(state["flag"].is_null());
    EXPECT_EQ(taggedMap(s), 26) << "25 markers and the candidate";
    // Markers are made after the candidate, one per area in order, each within its area's
    // piece as it will lie (LabelLayoutTest checks they stand on it), attached to the map.
    const auto tagged = s.engine().scene().allWithTag("map");
    // The loop below finds markers by position, so the test stops here if the candidate is not
    // first or the marker count differs.
    ASSERT_EQ(tagged.front(), canvas::mapgrid);
    ASSERT_EQ(state["markers"].size(), 25u);
    for (std::size_t a = 0; a < 25; ++a) {
        // Entry 0 is the candidate, which puts area a's marker at a + 1.
        const engine::ObjectRef marker = tagged[a + 1];
        const engine::Vec3 p = marker.worldPosition();
        EXPECT_EQ(state["markers"][a]["area"], a);
        EXPECT_NEAR(state["markers"][a]["world"][0].get<float>(), p.x, 1e-3) << a;
        EXPECT_NEAR(state["markers"][a]["world"][1].get<float>(), p.y, 1e-3) << a;
        const engine::Picture& piece = *s.engine().resources().picture("2/" + std::to_string(a));
        const engine::Vec2 point = Lang::AreaVectorList[2][a];
        // Catalogue points are given for a map standing at MapOri. Adding MapNew - MapOri moves
        // the point to where the map stands now.
        const engine::Vec2 at{point.x + canvas::MapNew.x - canvas::MapOri.x,
                              point.y + canvas::MapNew.y - canvas::MapOri.y};
        const float k = canvas::Scale;
        // The picture's bounds are in its own units, so they are multiplied by the zoom before
        // being set around the area's point. One world unit of slack is allowed on each side.
        EXPECT_TRUE(p.x >= at.x + piece.min.x * k - 1 && p.x <= at.x + piece.max.x * k + 1 &&
                    p.y >= at.y + piece.min.y * k - 1 && p.y <= at.y + piece.max.y * k + 1)
            << a;
        EXPECT_FLOAT_EQ(p.z, -3);
        EXPECT_EQ(marker.parent(), canvas::MapParent.object());
    }
}

TEST_F(GameFlowAfterStart, AGameStartLogsTheMapThePieceCountAndEveryMarker) {
    s.run(GameSession::chooseMode(3));
    // The log already holds the lines from choosing the mode, so its length is noted and only
    // later lines are compared.
    const std::size_t before = s.log().size();
    s.run("click BASIC");
    std::vector<std::string> lines = s.logSince(before);
    std::vector<std::string> expected = {"OnClick:BASIC", "MapParent:Map", "PiecesCount:30"};
    for (int i = 0; i < 30; ++i) {
        expected.push_back("i:" + std::to_string(i));
    }
    std::vector<std::string> relevant;
    // Keeps the lines that start with one of four prefixes (rfind at position 0 is a "starts with"
    // test). Other log lines may come between them, but the kept ones must match in number and
    // order.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(relevant),
                 [](const std::string& l) {
                     return l.rfind("OnClick:", 0) == 0 || l.rfind("MapParent:", 0) == 0 ||
                            l.rfind("PiecesCount:", 0) == 0 || l.rfind("i:", 0) == 0;
                 });
    EXPECT_EQ(relevant, expected);
}

TEST(GameFlow, DecksAreDrawnAfreshEachGameAndFollowTheSeed) {
    TempDir a, b;
    GameSession first(a, {.seed = 42});
    first.run("frames 1\nclick BASIC");
    const auto deck1 = first.state()["IndexList"];
    // Leaving an unfinished game takes two clicks, the return button and then the confirmation.
    first.run("click BUTTONRETURN\nclick BUTTONLEAVE\nclick BASIC");
    const auto deck2 = first.state()["IndexList"];
    EXPECT_NE(deck1, deck2);
    GameSession again(b, {.seed = 42});
    // Runs the same commands as the first session up to its first deck. The draw depends on the
    // seed and on what was drawn before it, so an extra game here would give another deck.
    again.run("frames 1\nclick BASIC");
    EXPECT_EQ(again.state()["IndexList"], deck1);
}

TEST_F(GameFlowAfterStart, StartingOverClearsTheOldBoardAndResetsZoomAndPan) {
    s.run(GameSession::chooseMode(4) + "click BASIC\nplace\nplace\nplace\nclick BUTTONPLUS");
    ASSERT_EQ(s.state()["placed"], 3);
    // These handles are kept across the restart so that each old object can be asked afterwards
    // whether it still lives.
    std::vector<engine::ObjectRef> old = s.engine().scene().allWithTag("map");
    // 17 markers, three placed pieces and the next candidate.
    ASSERT_EQ(old.size(), 17u + 4u);
    s.run("click BUTTONRETURN\nclick BUTTONLEAVE\nclick BASIC");
    for (engine::ObjectRef o : old) {
        EXPECT_FALSE(o.alive());
    }
    const auto state = s.state();
    EXPECT_EQ(state["placed"], 0);
    // BUTTONPLUS had raised the zoom from 50 to 70, so 50 shows that the new game reset it.
    EXPECT_EQ(state["Scale"], 50);
    EXPECT_EQ(state["MapNew"], nlohmann::json::array({572, 192}));
    // 17 new markers and one candidate.
    EXPECT_EQ(taggedMap(s), 18);
    // The name labels outlive a game, unlike the tagged objects. A new game empties them and puts
    // them at z -10.
    for (const auto& label : canvas::CountryLebels) {
        EXPECT_EQ(label->text, "");
        EXPECT_FLOAT_EQ(label.object().worldPosition().z, -10);
    }
}

TEST_F(GameFlowAfterStart, TheLastPieceEndsTheGameWithApplauseAndAFrozenTimer) {
    s.run(GameSession::chooseMode(7) + "click BASIC");
    s.placeAll();
    const auto state = s.state();
    EXPECT_EQ(state["placed"], 17);
    // -1 means that no piece is left to play.
    EXPECT_EQ(state["CurrentCountry"], -1);
    EXPECT_EQ(state["sound"], "3hakusyu");
    EXPECT_EQ(state["texts"]["MAP/levelText"], "Congratulations!");
    EXPECT_EQ(state["texts"]["MAP/tartegText"], "");
    EXPECT_TRUE(state["flag"].is_null());
    EXPECT_TRUE(state["candidate"].is_null());
    // Copied out before the wait, so that the text three seconds later can be compared with it.
    const std::string time = state["texts"]["MAP/TimeText"];
    s.run("wait 3");
    EXPECT_EQ(s.state()["texts"]["MAP/TimeText"], time);
    EXPECT_EQ(taggedMap(s), 17 + 17) << "every piece placed, every marker kept";
}

TEST_F(GameFlowAfterStart, ThumbnailsMeasureOneUnitOnTheirLongerSide) {
    s.run("click BASIC");
    for (int i = 0; i < 5; ++i) {
        // Looked up again on each pass, because "place" brings the next candidate with another
        // picture.
        engine::ObjectRef child = canvas::mapgrid.findChild("child");
        const auto* picture = child.component<engine::SpriteDisplay>()->picture;
        ASSERT_NE(picture, nullptr);
        const float longer = std::max(picture->width(), picture->height());
        // Both axes take the same factor, which keeps the proportions. A 200 by 80 picture is
        // scaled by 1/200 and measures 1 by 0.4.
        EXPECT_FLOAT_EQ(child.localScale().x, 1 / longer);
        EXPECT_FLOAT_EQ(child.localScale().y, 1 / longer);
        s.run("place");
    }
}

TEST(GameFlow, CheckRectHoldsOnTheLeftAndBottomEdgesAndFiftyInsideTheOthers) {
    TempDir data;
    GameSession s(data); // 1280x720: half extents 533.33 x 300 about (632, 213)
    const float w = canvas::worldScreenWidthHalf, h = canvas::worldScreenHeightHalf;
    // With these numbers left is about 98.67, right 1115.33, bottom -87 and top 463. Only right
    // and top are drawn in by 50.
    const float left = 632 - w, right = (632 + w) - 50, bottom = 213 - h, top = (213 + h) - 50;
    // The corners themselves count as inside, and z plays no part, hence the 99 and -99.
    EXPECT_TRUE(canvas::CheckRect({left, bottom, 99}));
    EXPECT_TRUE(canvas::CheckRect({right, top, -99}));
    // nextafter gives the neighbouring float in the direction of its second argument, so each of
    // these points is outside by the smallest possible step.
    EXPECT_FALSE(canvas::CheckRect({std::nextafter(left, -1e9f), 213, 0}));
    EXPECT_FALSE(canvas::CheckRect({std::nextafter(right, 1e9f), 213, 0}));
    EXPECT_FALSE(canvas::CheckRect({632, std::nextafter(bottom, -1e9f), 0}));
    EXPECT_FALSE(canvas::CheckRect({632, std::nextafter(top, 1e9f), 0}));
}

TEST(GameFlow, SetScaleBeforeTheFirstGameTouchesNothingAndAfterTheLastOnlyTheMap) {
    TempDir data;
    GameSession s(data);
    // The map screen waits, active, away from view until the first game; its zoom buttons
    // work but there is nothing to scale yet.
    s.run("frames 1\nclick BUTTONPLUS");
    EXPECT_EQ(s.state()["Scale"], 70);
    // MapParent stays empty until a game is started, yet the zoom value has already changed.
    EXPECT_FALSE(canvas::MapParent);
    s.run(GameSession::chooseMode(7) + "click BASIC");
    EXPECT_EQ(s.state()["Scale"], 50);
    s.placeAll();
    // Sets the zoom directly and calls SetScale itself, so the result does not depend on the
    // button's own handling after the last piece.
    canvas::Scale = 70;
    canvas::SetScale();
    EXPECT_FLOAT_EQ(canvas::MapParent.object().localScale().x, 70);
}
