// Every shown name stands on its own piece as drawn (or its leader line ends there), on no
// other piece, and every marker on its own piece, on every mode's finished board; and names
// keep clear of the review panel.

#include "content/Modes.h"
#include "core/GameTally.h"
#include "core/PieceRaster.h"
#include "core/ScreenBox.h"
#include "core/ScreenFurniture.h"
#include "core/canvas.h"
#include "engine/Engine.h"
#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The tests fill the board of one crowded mode, then rebuild the screen boxes of the names and
// check what they overlap. Names must stay entirely off the markers and the review panel, while
// overlap between names need only be reduced. Boxes are built from live labels and targets, so all
// pieces must be placed first. The constant is the mode number given to chooseMode.
constexpr int kLakes = 4;

float cross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Whether a world point lies on an area's placed piece as the screen shows it: inside one of
// its triangles in the detail drawn whose corners all show, fine strokes as wide as drawn.
bool onPiece(int area, engine::Vec2 p) {
    const auto placed = GameTally::Placed().find(area);
    if (placed == GameTally::Placed().end() || !placed->second) {
        return false;
    }
    const engine::ObjectRef piece = placed->second;
    const engine::Picture* picture = piece.component<engine::SpriteDisplay>()->picture;
    const engine::Vec3 at = piece.worldPosition();
    const float scale = piece.worldScale().x;
    const float offsetUnit = offsetStepLength(2 * canvas::worldScreenHeightHalf);
    const float pixelsPerWorldUnit =
        static_cast<float>(engine::Engine::current().device().screenHeight) /
        (2 * canvas::worldScreenHeightHalf);
    const render::VectorMesh& mesh = picture->meshFor(scale * pixelsPerWorldUnit);
    const auto corner = [&](std::uint32_t i) {
        const render::Vertex& v = mesh.vertices[i];
        return engine::Vec2{at.x + v.x * scale + v.offsetX * offsetUnit,
                            at.y + v.y * scale + v.offsetY * offsetUnit};
    };
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t i = mesh.indices[t], j = mesh.indices[t + 1], k = mesh.indices[t + 2];
        if (mesh.vertices[i].a == 0 || mesh.vertices[j].a == 0 || mesh.vertices[k].a == 0) {
            continue;
        }
        const float u = cross(corner(i), corner(j), p), v = cross(corner(j), corner(k), p),
                    w = cross(corner(k), corner(i), p);
        if ((u >= 0 && v >= 0 && w >= 0) || (u <= 0 && v <= 0 && w <= 0)) {
            return true;
        }
    }
    return false;
}

struct Board {
    int mode;
    int width, height;
};

std::string nameOf(const Board& b) {
    return "mode " + std::to_string(b.mode) + " at " + std::to_string(b.width) + "x" +
           std::to_string(b.height);
}

// The names and markers in the state, each checked against the pieces; how many names show.
int checkNamesAndMarkers(GameSession& s, const std::string& where) {
    const nlohmann::json state = s.state();
    int shown = 0;
    for (const auto& label : state["labels"]) {
        if (!label["shown"].get<bool>()) {
            continue;
        }
        ++shown;
        const int area = label["area"].get<int>();
        const engine::Vec2 p{label["world"][0].get<float>(), label["world"][1].get<float>()};
        EXPECT_TRUE(onPiece(area, p)) << where << ": name " << area << " off its piece";
        // Pieces placed later are drawn over it (a peak within a range placed before it).
        const std::vector<int>& deck = canvas::IndexList;
        for (auto later = std::find(deck.begin(), deck.end(), area) + 1; later < deck.end();
             ++later) {
            EXPECT_FALSE(onPiece(*later, p))
                << where << ": name " << area << " under piece " << *later;
        }
    }
    for (const auto& marker : state["markers"]) {
        const int area = marker["area"].get<int>();
        const engine::Vec2 p{marker["world"][0].get<float>(), marker["world"][1].get<float>()};
        EXPECT_TRUE(onPiece(area, p)) << where << ": marker " << area << " off its piece";
    }
    // No name on another, and none ends in a stray space.
    std::vector<ScreenBox> boxes;
    for (const auto& label : canvas::CountryLebels) {
        const engine::ObjectRef object(label->ownerId());
        if (!label->text.empty() && object.active()) {
            EXPECT_NE(label->text.back(), ' ') << where;
            const ScreenBox box = ScreenBox::ofName(*label, object.worldPosition());
            for (const ScreenBox& other : boxes) {
                // Up to the rounding of a position carried into the map's units and back.
                EXPECT_LT(box.overlap(other), 0.01f) << where << ": " << label->text;
            }
            boxes.push_back(box);
        }
    }
    return shown;
}

} // namespace

TEST(LabelLayout, EveryNameAndMarkerStandsOnItsOwnPieceOnEveryFinishedBoard) {
    std::vector<Board> boards;
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        boards.push_back({mode, 1280, 720});
        boards.push_back({mode, 1024, 768});
    }
    for (const Board& board : boards) {
        TempDir data;
        GameSession::Options options;
        options.screenWidth = board.width;
        options.screenHeight = board.height;
        GameSession s(data, options);
        s.run("frames 1\n" + GameSession::chooseMode(board.mode) + "click BASIC");
        s.placeAll();
        const int pieces = s.state()["PiecesCount"].get<int>();
        ASSERT_EQ(s.state()["labels"].size(), static_cast<std::size_t>(pieces)) << nameOf(board);
        const int atStart = checkNamesAndMarkers(s, nameOf(board));
        // The finished board is framed so that the congratulation, the time, "Play again" and
        // the review leave every shown name's point in view (the controls may still cover the
        // end of a leader line at the screen's edge).
        s.run("frames 120");
        // The state is kept while its labels are walked: a temporary's would be gone.
        const nlohmann::json finished = s.state();
        for (const auto& label : finished["labels"]) {
            if (!label["shown"].get<bool>()) {
                continue;
            }
            const engine::Vec2 p{label["world"][0].get<float>(), label["world"][1].get<float>()};
            forEachFurniture([&](engine::ObjectRef o, const ScreenBox& box) {
                const bool finishedBoardPanel =
                    o.name() == "levelText" || o.name() == "RecordText" ||
                    o.name() == "ButtonPlayAgain" || o.name() == "ReviewPanel";
                EXPECT_FALSE(finishedBoardPanel && box.holds(p, 0))
                    << nameOf(board) << ": area " << label["area"] << " under " << o.name();
            });
        }
        // Many names find room at the start zoom (not all of crowded Europe's); zoomed in
        // and panned, they are laid out again for what is on the screen. A 4:3 screen starts
        // smaller, to show the whole map's width, and finds room for fewer.
        const bool narrow = board.width * 3 <= board.height * 4;
        EXPECT_GE(atStart, pieces / (narrow ? 5 : 4)) << nameOf(board);
        s.run("click BUTTONPLUS\nclick BUTTONPLUS\nclick BUTTONPLUS\ndown 400 300\nmove 520 "
              "340\nmove 640 380\nup");
        checkNamesAndMarkers(s, nameOf(board) + " zoomed in");
    }
}

TEST(LabelLayout, TheReviewPanelIsKeptClearAtItsStretchedSize) {
    TempDir data;
    GameSession s(data);
    s.run("frames 1\n" + GameSession::chooseMode(kLakes) + "click BASIC\ndrop 0 -150");
    s.placeAll();
    ASSERT_EQ(s.state()["reviewShown"], true);
    // Its face is the unit "button" picture stretched to the panel's size.
    const engine::ObjectRef panel = canvas::CanvasMap.findChild("ReviewPanel");
    const engine::SpriteDisplay& face = *panel.component<engine::SpriteDisplay>();
    const ScreenBox review = ScreenBox::around(panel.worldPosition(), face.stretch);
    const std::vector<ScreenBox> furniture = screenFurniture();
    EXPECT_TRUE(std::any_of(furniture.begin(), furniture.end(), [&](const ScreenBox& box) {
        return box.overlap(review) >= 0.95f * review.overlap(review);
    }));
    for (int a = 0; a < canvas::PiecesCount; ++a) {
        const engine::TextLabel& label = *canvas::CountryLebels.at(static_cast<std::size_t>(a));
        const engine::ObjectRef object(label.ownerId());
        if (object.active()) {
            EXPECT_EQ(ScreenBox::ofName(label, object.worldPosition()).overlap(review), 0)
                << label.text;
        }
    }
}
