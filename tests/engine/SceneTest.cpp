// The scene graph: lifecycle, destroy, searches and transforms.

#include "EngineHarness.h"
#include "engine/SpriteDisplay.h"
#include "engine/TextLabel.h"

#include <gtest/gtest.h>

using Events = std::vector<std::string>;

// The Recorder components write into one event list, so the order of the entries is the order of
// the calls. A parent comes before its children, and a whole branch before the next root: A, A1,
// B. Each stage finishes for all three objects before the next stage begins.
TEST(Lifecycle, SetUpRunsInCreationOrderThenStartBeforeTheFirstFrame) {
    EngineHarness h;
    h.start(R"([{"name": "A", "components": [{"type": "Recorder"}],
                 "children": [{"name": "A1", "components": [{"type": "Recorder"}]}]},
                {"name": "B", "components": [{"type": "Recorder"}]}])");
    EXPECT_EQ(EngineHarness::events(), (Events{"A:setUp", "A1:setUp", "B:setUp"}));
    h.frames(1);
    EXPECT_EQ(EngineHarness::events(),
              (Events{"A:setUp", "A1:setUp", "B:setUp", "A:start", "A1:start", "B:start",
                      "A:first frame", "A1:first frame", "B:first frame"}));
}

TEST(Lifecycle, AnInstanceIsSetUpAtOnceAndStartsBeforeItsFirstFrame) {
    EngineHarness h;
    // The second argument maps a template's name to its JSON; the scene itself starts empty.
    h.start("[]", {{"T", R"({"name": "T", "components": [{"type": "Recorder"}]})"}});
    h.frames(1);
    // A frame has already run, so the instance joins a scene in motion: setUp happens inside this
    // call, while start waits for the next frame.
    h.engine->createFromTemplate("T");
    EXPECT_EQ(EngineHarness::events(), (Events{"T:setUp"}));
    h.frames(1);
    EXPECT_EQ(EngineHarness::events(), (Events{"T:setUp", "T:start", "T:first frame"}));
    EXPECT_THROW(h.engine->createFromTemplate("Missing"), engine::MissingObject);
}

TEST(Lifecycle, AnInactiveObjectIsSetUpWhenFirstActivatedAndGetsNoFrames) {
    EngineHarness h;
    h.start(R"([{"name": "P", "active": false, "children": [
                  {"name": "C", "components": [{"type": "Recorder"}]}]}])");
    h.frames(2);
    EXPECT_TRUE(EngineHarness::events().empty());
    engine::ObjectRef p = h.engine->scene().roots().front();
    // C's own flag was active all along; only its parent held it back. The change sets C up within
    // the call, with no frame needed.
    p.setActive(true);
    EXPECT_EQ(EngineHarness::events(), (Events{"C:setUp"}));
    h.frames(1);
    EXPECT_EQ(EngineHarness::events(), (Events{"C:setUp", "C:start", "C:first frame"}));
}

TEST(Destroy, IsImmediateAndLeavesNoHandleOrSearchBehind) {
    EngineHarness h;
    h.start(R"([{"name": "Root", "tag": "t", "children": [{"name": "Kid", "tag": "t"}]},
                {"name": "Other", "tag": "t"}])");
    engine::Scene& scene = h.engine->scene();
    // All three objects carry the tag and Root is the first of them. Destroying it takes Kid
    // along, so only Other is left for the later searches.
    engine::ObjectRef root = scene.firstWithTag("t");
    engine::ObjectRef kid = root.findChild("Kid");
    ASSERT_TRUE(kid);
    scene.destroy(root);
    EXPECT_FALSE(root.alive());
    EXPECT_FALSE(kid.alive());
    EXPECT_THROW(kid.name(), engine::MissingObject);
    EXPECT_EQ(scene.allWithTag("t").size(), 1u);
    EXPECT_EQ(scene.firstWithTag("t").name(), "Other");
    // A new object in the freed slot is not reached through the old handle.
    engine::ObjectRef fresh = scene.create("Fresh");
    h.frames(1);
    EXPECT_FALSE(root.alive());
    EXPECT_TRUE(fresh.alive());
    scene.destroy(root); // destroying twice is harmless
}

TEST(Searches, FollowTheRulesOfNamesTagsAndActiveFlags) {
    EngineHarness h;
    h.start(R"([{"name": "Top", "components": [{"type": "label", "text": "top"}], "children": [
                  {"name": "Off", "active": false, "tag": "x", "children": [
                     {"name": "Deep", "components": [{"type": "label", "text": "hidden"}]}]},
                  {"name": "On", "tag": "x", "children": [
                     {"name": "Deep", "components": [{"type": "label", "text": "deep"}]}]}]}])");
    engine::Scene& scene = h.engine->scene();
    engine::ObjectRef top = scene.roots().front();
    EXPECT_EQ(top.firstInSubtree<engine::TextLabel>()->text, "top");
    std::vector<std::string> texts;
    for (auto* l : top.allInSubtree<engine::TextLabel>()) {
        texts.push_back(l->text);
    }
    // The label with the text "hidden" is missing because its parent Off is inactive, although its
    // own object was never switched off.
    EXPECT_EQ(texts, (std::vector<std::string>{"top", "deep"}));
    EXPECT_FALSE(top.findChild("Deep")) << "grandchildren are not direct children";
    EXPECT_FALSE(top.findChild("on")) << "names match exactly";
    EXPECT_TRUE(top.findChild("Off")) << "inactive children are found by name";
    // Off comes before On and has the same tag, yet the search for one object passes over it,
    // while allWithTag counts inactive objects too. The two searches cannot stand in for each
    // other.
    EXPECT_EQ(scene.firstWithTag("x").name(), "On");
    EXPECT_EQ(scene.allWithTag("x").size(), 2u);
    // The search starts at the object itself and does not look at its ancestors.
    top.setActive(false);
    // On is still active by its own flag, which is enough for a search that begins there. From Top
    // the same search finds nothing, since the starting object is itself inactive.
    EXPECT_EQ(top.findChild("On").firstInSubtree<engine::TextLabel>()->text, "deep");
    EXPECT_EQ(top.firstInSubtree<engine::TextLabel>(), nullptr);
}

TEST(Transforms, ReparentingKeepsWorldPositionAndScale) {
    EngineHarness h;
    h.start(R"([{"name": "Map", "position": [572, 192, 0], "scale": [50, 50, 1]},
                {"name": "Screen", "position": [632, 213, -5]},
                {"name": "Piece", "position": [1032, 213, -4], "scale": [50, 50, 1]}])");
    // The roots come in creation order, so these indices follow the order of the JSON.
    auto roots = h.engine->scene().roots();
    engine::ObjectRef map = roots[0], screen = roots[1], piece = roots[2];
    piece.setParent(screen);
    // The local position is the difference of the world positions: 1032 - 632 = 400, 213 - 213 = 0
    // and -4 - (-5) = 1. Screen sets no scale, so the piece keeps its 50.
    EXPECT_EQ(piece.localPosition(), (engine::Vec3{400, 0, 1}));
    EXPECT_EQ(piece.localScale(), (engine::Vec3{50, 50, 1}));
    piece.setParent(map);
    EXPECT_EQ(piece.worldPosition(), (engine::Vec3{1032, 213, -4}));
    EXPECT_EQ(piece.worldScale(), (engine::Vec3{50, 50, 1}));
    // The world scale of 50 is divided by the map's 50, which leaves 1. In the map's units the
    // piece now lies at (1032 - 572) / 50 = 9.2 and (213 - 192) / 50 = 0.42.
    EXPECT_EQ(piece.localScale(), (engine::Vec3{1, 1, 1}));
    // From now on it pans and zooms with the map.
    map.setLocalScale({100, 100, 1});
    // Doubling the scale doubles the distance from the map's origin: 9.2 * 100 = 920 and 0.42 *
    // 100 = 42. The z scale stays 1, so the depth does not move.
    EXPECT_EQ(piece.worldPosition(), (engine::Vec3{572 + 2 * 460, 192 + 2 * 21, -4}));
    // The piece is a child of the map at this point, so the map would become its own ancestor.
    EXPECT_THROW(map.setParent(piece), engine::MissingObject) << "no cycles";
    // Back at the root it takes its place in creation order again.
    piece.setParent({});
    EXPECT_EQ(h.engine->scene().roots(), (std::vector<engine::ObjectRef>{map, screen, piece}));
    screen.setParent(map);
    EXPECT_EQ(h.engine->scene().roots(), (std::vector<engine::ObjectRef>{map, piece}));
}
