// The candidate's card: one size on screen at every zoom, its thumbnail centred inside it
// and whole where the map's seam parts the piece, and pressing the thumbnail picks it up.

#include "content/Lang.h"
#include "content/Modes.h"
#include "core/canvas.h"
#include "engine/SpriteDisplay.h"
#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Bounds {
    engine::Vec2 min, max;
};

// Where an object's own picture is drawn, in world units.
Bounds drawn(engine::ObjectRef object) {
    const engine::Picture& p = *object.component<engine::SpriteDisplay>()->picture;
    const engine::Vec3 at = object.worldPosition();
    const engine::Vec3 s = object.worldScale();
    return {{at.x + p.min.x * s.x, at.y + p.min.y * s.y},
            {at.x + p.max.x * s.x, at.y + p.max.y * s.y}};
}

} // namespace

TEST(Card, EveryThumbnailIsCentredInsideItsCardAndPressingItPicksThePieceUp) {
    TempDir data;
    GameSession s(data);
    s.run("frames 1");
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        s.run(GameSession::chooseMode(mode) + "click BASIC");
        for (int piece = 0; piece < canvas::PiecesCount; ++piece) {
            const std::string what =
                "mode " + std::to_string(mode) + " area " + std::to_string(canvas::CandidateIndex);
            const Bounds card = drawn(canvas::mapgrid);
            const Bounds thumb = drawn(canvas::mapgrid.findChild("child"));
            EXPECT_GE(thumb.min.x, card.min.x) << what;
            EXPECT_GE(thumb.min.y, card.min.y) << what;
            EXPECT_LE(thumb.max.x, card.max.x) << what;
            EXPECT_LE(thumb.max.y, card.max.y) << what;
            EXPECT_NEAR(thumb.min.x + thumb.max.x, card.min.x + card.max.x, 0.01f) << what;
            EXPECT_NEAR(thumb.min.y + thumb.max.y, card.min.y + card.max.y, 0.01f) << what;
            // A piece that the map's seam parts rests on its card drawn whole.
            const int area = canvas::CandidateIndex;
            const bool parted = (mode == 2 && (area == 0 || area == 6)) || (mode <= 1 && area == 3);
            EXPECT_EQ(canvas::mapgrid.findChild("child")
                          .component<engine::SpriteDisplay>()
                          ->picture->path,
                      std::to_string(mode) + "/" + std::to_string(area) + (parted ? "c" : ""))
                << what;
            if (parted) {
                // Dragged it is the piece as the map shows it; missed, whole on its card again.
                s.run("drop -300 -40\nframes 20");
                EXPECT_EQ(canvas::mapgrid.findChild("child")
                              .component<engine::SpriteDisplay>()
                              ->picture->path,
                          std::to_string(mode) + "/" + std::to_string(area) + "c")
                    << what << " after a miss";
            }
            // Near each corner of the drawn thumbnail, the press reaches the piece.
            for (const engine::Vec2 corner :
                 {thumb.min, thumb.max, engine::Vec2{thumb.min.x, thumb.max.y},
                  engine::Vec2{thumb.max.x, thumb.min.y}}) {
                const engine::Vec2 p = (corner * 0.9f) + ((thumb.min + thumb.max) * 0.05f);
                EXPECT_EQ(s.engine().hitObjectAt(p), canvas::mapgrid) << what;
            }
            s.run("place");
        }
        s.run("click BUTTONRETURN");
    }
}

TEST(Card, KeepsItsSizeAtEveryZoomAndRestsCentredAfterAMiss) {
    TempDir data;
    GameSession s(data);
    s.run("frames 1\nclick BASIC");
    const Bounds start = drawn(canvas::mapgrid);
    s.run(
        "click BUTTONPLUS\nclick BUTTONPLUS\nclick BUTTONPLUS\nclick BUTTONPLUS\nclick BUTTONPLUS");
    const Bounds zoomed = drawn(canvas::mapgrid);
    EXPECT_FLOAT_EQ(zoomed.max.x - zoomed.min.x, start.max.x - start.min.x);
    // Dragged, the piece is at the map's scale; dropped where it does not snap, it is back on
    // its card with the thumbnail centred on it.
    s.run("drop -300 -40\nframes 20");
    EXPECT_FLOAT_EQ(canvas::mapgrid.worldScale().x, canvas::CardScale);
    const Bounds rest = drawn(canvas::mapgrid);
    const Bounds thumb = drawn(canvas::mapgrid.findChild("child"));
    EXPECT_EQ(rest.min, start.min);
    EXPECT_EQ(rest.max, start.max);
    EXPECT_NEAR(thumb.min.x + thumb.max.x, rest.min.x + rest.max.x, 0.01f);
    EXPECT_NEAR(thumb.min.y + thumb.max.y, rest.min.y + rest.max.y, 0.01f);
}
