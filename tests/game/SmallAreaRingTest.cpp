// Tiny areas are ringed on the map, as atlases ring them: dragged and placed, never on the
// card, where the area is drawn enlarged; larger areas have no ring.

#include "core/GameTally.h"
#include "core/canvas.h"
#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(SmallAreaRing, TinyLakesAreRingedDraggedAndPlacedButNotOnTheirCard) {
    // The Dead Sea, Lake Titicaca, Qinghai Lake and Lake Nicaragua.
    const std::set<int> tiny = {9, 11, 15, 16};
    TempDir data;
    GameSession s(data);
    s.run("frames 1\n" + GameSession::chooseMode(4) + "click BASIC");
    std::set<int> ringed;
    for (int piece = 0; piece < canvas::PiecesCount; ++piece) {
        const int area = canvas::CandidateIndex;
        const std::string what = "lake " + std::to_string(area);
        const engine::ObjectRef ring = canvas::mapgrid.findChild("ring");
        ASSERT_EQ(static_cast<bool>(ring), tiny.contains(area)) << what;
        if (ring) {
            EXPECT_FALSE(ring.activeWithAncestors()) << what << " on its card";
            s.run("drop -300 -40");
            EXPECT_FALSE(ring.activeWithAncestors()) << what << " back on its card after a miss";
        }
        s.run("place");
        const engine::ObjectRef placed = GameTally::Placed().at(area).findChild("ring");
        if (placed && placed.activeWithAncestors()) {
            ringed.insert(area);
        }
    }
    EXPECT_EQ(ringed, tiny);
}
