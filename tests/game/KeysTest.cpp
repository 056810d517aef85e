// The desktop's keys stand for the buttons that name them, and a mouse lights the button
// under it.

#include "core/canvas.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "support/game/GameSession.h"
#include "support/game/GameStarted.h"

#include <gtest/gtest.h>

namespace {

engine::Button& buttonNamed(GameSession& s, std::string_view name) {
    for (engine::ObjectRef root : s.engine().scene().roots()) {
        for (engine::Button* b : root.allInSubtree<engine::Button>()) {
            if (engine::ObjectRef(b->ownerId()).name() == name) {
                return *b;
            }
        }
    }
    throw std::runtime_error("no button " + std::string(name));
}

std::string logicalOf(GameSession& s, std::string_view name) {
    const engine::Vec3 p = engine::ObjectRef(buttonNamed(s, name).ownerId()).worldPosition();
    const engine::Vec2 l = s.engine().worldToLogical({p.x, p.y});
    return std::to_string(l.x) + " " + std::to_string(l.y);
}

} // namespace

using Keys = GameStarted;

TEST_F(Keys, PlusAndMinusZoomAsTheirButtonsAndHHoldsTheHint) {
    s.run("click BASIC");
    const int sounds = s.state()["sounds"];
    s.run("key plus\nkey plus");
    EXPECT_EQ(s.state()["Scale"], 90);
    EXPECT_EQ(s.state()["sounds"], sounds + 2) << "a click each, as the button";
    s.run("key minus");
    EXPECT_EQ(s.state()["Scale"], 70);

    // H held: the hint shows while it is down, as when the control is held.
    s.run("keydown h");
    EXPECT_EQ(s.state()["mapVisible"], false);
    EXPECT_EQ(buttonNamed(s, "Hint").state(), engine::Button::State::Pressed);
    s.run("frames 30");
    EXPECT_EQ(s.state()["mapVisible"], false);
    s.run("keyup h");
    EXPECT_EQ(s.state()["mapVisible"], true);
    // A key on no shown element does nothing: the menu has no zoom.
    s.run("click BUTTONRETURN\nclick BUTTONLEAVE\nkey plus");
    EXPECT_EQ(s.state()["screens"]["MENU"], true);
}

TEST_F(Keys, EscapeReturnsFromTheScreenInFront) {
    s.run("click BUTTONSETTING");
    ASSERT_EQ(s.state()["screens"]["SETTING"], true);
    s.run("key escape");
    EXPECT_EQ(s.state()["screens"]["SETTING"], false);
    EXPECT_EQ(s.state()["screens"]["MENU"], true);
}

TEST_F(Keys, AMouseLightsTheButtonUnderItAndAFingerLightsNone) {
    engine::Button& start = buttonNamed(s, "BASIC");
    const engine::Color normal = start.tint(s.engine().time() + 1);
    s.run("move " + logicalOf(s, "BASIC") + "\nframes 10");
    EXPECT_TRUE(start.hovered());
    const engine::Color lit = start.tint(s.engine().time());
    EXPECT_GT(lit.r + lit.g + lit.b, normal.r + normal.g + normal.b);
    EXPECT_FLOAT_EQ(lit.a, normal.a);
    s.run("move " + logicalOf(s, "ButtonSetting"));
    EXPECT_FALSE(start.hovered());
    EXPECT_TRUE(buttonNamed(s, "ButtonSetting").hovered());
    // A finger on a button presses it and never lights it.
    s.run("move 1 1\ntouch 0 " + logicalOf(s, "BASIC"));
    EXPECT_FALSE(start.hovered());
    s.run("untouch 0");
}
