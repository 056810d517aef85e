// Every button of the scene, the zoom keys' guards and the settings screen.

#include "core/canvas.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/TextLabel.h"
#include "support/game/GameSession.h"
#include "support/game/GameStarted.h"
#include "ui/MenuClieckScript.h"

#include <gtest/gtest.h>

namespace {

// Colours in the form in which the session's state reports them, so they compare directly with its
// JSON.
const nlohmann::json kRed = nlohmann::json::array({1, 0, 0, 1});
const nlohmann::json kGrey = nlohmann::json::array({0.5, 0.5, 0.5, 1});

int sounds(GameSession& s) {
    // A running count of sounds played. Tests compare it before and after a click, which shows a
    // sound even when the same one plays twice.
    return s.state()["sounds"].get<int>();
}

} // namespace

using ButtonsAfterStart = GameStarted;

TEST_F(ButtonsAfterStart, ZoomInStepsByTwentyUpToItsGuardThenFallsSilent) {
    s.run("click BASIC");
    // Eighteen steps of 20 lead from 50 to 410. The last press starts at 390 and still passes the
    // guard; the next one starts at 410 and does not.
    for (int press = 1; press <= 18; ++press) {
        const int before = sounds(s);
        s.run("click BUTTONPLUS");
        EXPECT_EQ(s.state()["Scale"], 50 + 20 * press);
        EXPECT_EQ(sounds(s), before + 1);
        EXPECT_EQ(s.state()["sound"], "switch");
    }
    const int before = sounds(s);
    s.run("click BUTTONPLUS");
    EXPECT_EQ(s.state()["Scale"], 410);
    EXPECT_EQ(sounds(s), before) << "a failed guard plays no sound";
    EXPECT_FLOAT_EQ(canvas::MapParent.object().localScale().x, 410);
    EXPECT_FLOAT_EQ(canvas::mapgrid.localScale().x, canvas::CardScale) << "the card keeps its size";
}

TEST(Buttons, ZoomKeepsTheMapPointAtTheScreenCentre) {
    TempDir data;
    GameSession s(data);
    s.run("frames 1\nclick BASIC");
    // The camera's position is read once, as zooming moves and scales the map and not the camera.
    const engine::Vec2 centre = s.engine().camera().position;
    // The map point under the centre, in the map's own units.
    const auto mapPointAtCentre = [&] {
        // Undoes the map's placement: subtract its position, divide by its scale. A map 100 to the
        // left of the centre at scale 50 has its point 2 there; at scale 110 it has to lie 220 to
        // the left to keep it. Position and scale are read afresh at each call.
        const engine::Vec3 m = canvas::MapNew;
        return engine::Vec2{(centre.x - m.x) / canvas::Scale, (centre.y - m.y) / canvas::Scale};
    };
    const engine::Vec2 before = mapPointAtCentre();
    s.run("click BUTTONPLUS\nclick BUTTONPLUS\nclick BUTTONPLUS");
    EXPECT_EQ(s.state()["Scale"], 110);
    EXPECT_NEAR(mapPointAtCentre().x, before.x, 1e-3);
    EXPECT_NEAR(mapPointAtCentre().y, before.y, 1e-3);
    s.run("click BUTTONMINUS");
    EXPECT_NEAR(mapPointAtCentre().x, before.x, 1e-3);
    EXPECT_NEAR(mapPointAtCentre().y, before.y, 1e-3);
}

TEST_F(ButtonsAfterStart, ZoomGuardsTestTheValueBeforeTheStep) {
    s.run("click BASIC");
    int before = sounds(s);
    // A game starts at 50, which is already too small for a step down.
    s.run("click BUTTONMINUS");
    EXPECT_EQ(s.state()["Scale"], 50);
    EXPECT_EQ(sounds(s), before);

    // Set directly, since steps of 20 from 50 do not reach 55. The guard looks at 55 and lets the
    // step through, so the scale may end at 35, below where the guard would let a step begin.
    canvas::Scale = 55;
    s.run("click BUTTONMINUS");
    EXPECT_EQ(s.state()["Scale"], 35);
    before = sounds(s);
    s.run("click BUTTONMINUS");
    EXPECT_EQ(s.state()["Scale"], 35);
    EXPECT_EQ(sounds(s), before);

    // The same at the upper end: 399 passes and becomes 419, beyond the 410 at which the test
    // above is stopped.
    canvas::Scale = 399;
    s.run("click BUTTONPLUS");
    EXPECT_EQ(s.state()["Scale"], 419);
}

TEST_F(ButtonsAfterStart, ScreensSwitchAsTheKeysSay) {
    s.run("click BASIC\nplace");
    auto screens = [&] { return s.state()["screens"]; };
    // Two clicks are needed because a game is under way: the first brings up the question, the
    // second confirms leaving.
    s.run("click BUTTONRETURN\nclick BUTTONLEAVE");
    EXPECT_EQ(screens(), (nlohmann::json{
                             {"MENU", true}, {"MAP", false}, {"TITLE", true}, {"SETTING", false}}));
    EXPECT_EQ(s.state()["placed"], 1) << "leaving the map keeps the board";
    s.run("click BUTTONSETTING");
    EXPECT_EQ(screens(), (nlohmann::json{
                             {"MENU", false}, {"MAP", false}, {"TITLE", true}, {"SETTING", true}}));
    s.run("click BUTTONSETTINGRETURN");
    EXPECT_EQ(screens(), (nlohmann::json{
                             {"MENU", true}, {"MAP", false}, {"TITLE", true}, {"SETTING", false}}));
}

TEST_F(ButtonsAfterStart, TheChosenModeIsTheOneRedButtonAndTheTitleFollowsIt) {
    s.run("click BUTTONSETTING");
    // A copy of the state at this moment; it does not follow later clicks, so the state is read
    // again after the mode changes.
    auto buttons = s.state()["buttons"];
    EXPECT_EQ(buttons["ButtonSetting0"], kRed);
    for (const char* grey :
         {"ButtonSetting1", "ButtonSetting2Sea", "ButtonSetting3River", "ButtonSetting4Hu",
          "ButtonSetting5Bandao", "ButtonSetting6Shan", "ButtonSetting7Shamo"}) {
        EXPECT_EQ(buttons[grey], kGrey) << grey;
    }
    s.run("click BUTTONSETTING6SHAN");
    const auto state = s.state();
    EXPECT_EQ(state["mode"], 6);
    EXPECT_EQ(state["buttons"]["ButtonSetting6Shan"], kRed);
    EXPECT_EQ(state["buttons"]["ButtonSetting0"], kGrey);
    EXPECT_EQ(state["texts"]["TITLE/TitleText"], "Terragrid\r\n20 major mountain ranges/peaks");
    // Choosing a mode writes the save file at once, without leaving the screen or closing the
    // game.
    EXPECT_NE(data.read("save.bytes").find("<mode>6</mode>"), std::string::npos);

    // Only the four state colours change; the rest of the colour set is kept.
    auto* button =
        canvas::CanvasSetting.findChild("ButtonSetting6Shan").component<engine::Button>();
    EXPECT_EQ(button->colors.selected, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(button->colors.disabled, (engine::Color{0.6f, 0.6f, 0.6f, 0.5f}));
    EXPECT_FLOAT_EQ(button->colors.fade, 0.1f);

    const int before = sounds(s);
    s.run("click BUTTONSETTING6SHAN");
    EXPECT_EQ(sounds(s), before + 1) << "the same mode again still sounds and saves";
}

TEST(Buttons, ChineseRelabelsEveryScreenAndKeepsModeAndHighlight) {
    TempDir data;
    {
        // The inner block ends this session before the next one opens the same folder, so what the
        // second one knows has to come from the saved file.
        GameSession s(data);
        // The mode is chosen before the language, so relabelling the buttons has to leave the
        // chosen one red.
        s.run("frames 1\nclick BUTTONSETTING\nclick BUTTONSETTING3RIVER\nclick CN");
        const auto state = s.state();
        EXPECT_EQ(state["lang"], "c");
        EXPECT_EQ(state["texts"]["TITLE/TitleText"], "Terragrid\r\n主要的河流30处");
        EXPECT_EQ(state["texts"]["SETTING/TitleText"], "设置");
        EXPECT_EQ(state["texts"]["SETTING/SettingText"], "玩法：");
        EXPECT_EQ(state["texts"]["MAP/TimeMessageText"], "计时:");
        EXPECT_EQ(state["texts"]["MENU/BASIC"], "开始拼图");
        EXPECT_EQ(state["texts"]["SETTING/ButtonSetting0"], "主要115个国家");
        EXPECT_EQ(state["texts"]["SETTING/ButtonSetting7Shamo"], "主要的沙漠17处");
        EXPECT_EQ(state["buttons"]["ButtonSetting3River"], kRed);
        EXPECT_EQ(state["buttons"]["ButtonSetting0"], kGrey);
    }
    GameSession restarted(data);
    // Neither language nor mode is clicked here: both come from the save.
    restarted.run("frames 1\nclick BASIC");
    const auto state = restarted.state();
    EXPECT_EQ(state["mode"], 3);
    EXPECT_EQ(state["PiecesCount"], 30);
    EXPECT_EQ(state["texts"]["MENU/BASIC"], "开始拼图");
    restarted.run("click BUTTONRETURN\nclick BUTTONLEAVE\nclick BUTTONSETTING\nclick EN");
    EXPECT_EQ(restarted.state()["texts"]["TITLE/TitleText"], "Terragrid\r\n30 major rivers");
    EXPECT_NE(data.read("save.bytes").find("<lang>e</lang>"), std::string::npos);
}

TEST_F(ButtonsAfterStart, DispatchIgnoresCaseAndLogsEveryClick) {
    // Buttons made at run time, named in other letter cases than the keys.
    auto make = [&](const std::string& name) {
        engine::ObjectRef o = s.engine().scene().create(name);
        o.setParent(canvas::CanvasMenu);
        o.setLocalPosition({0, 200, -3});
        auto* b = o.addComponent<engine::Button>();
        b->size = {40, 40};
        // The text names the type and the operation to call. The component added below is given
        // the same type name, so the two have to agree.
        b->onClick = "MenuClieckScript.OnClick";
        o.addComponent<MenuClieckScript>()->setTypeName("MenuClieckScript");
        return o;
    };
    engine::ObjectRef odd = make("NoSuchButton");
    int before = sounds(s);
    s.run("click NOSUCHBUTTON");
    // The click is logged although no key matches the name; it just has no effect and plays no
    // sound.
    EXPECT_EQ(s.log().back(), "OnClick:NOSUCHBUTTON");
    EXPECT_EQ(sounds(s), before);
    // Both buttons are made at the same place and size, so the first has to go before the second
    // can be clicked reliably.
    s.engine().scene().destroy(odd);
    make("buttonSetting2sea");
    s.run("click BUTTONSETTING2SEA");
    EXPECT_EQ(s.state()["mode"], 2);
}

TEST(Buttons, TheWheelZoomsAboutThePointerInTheButtonsSteps) {
    TempDir data;
    GameSession s(data);
    s.run("frames 1\nclick BASIC");
    engine::Engine& e = s.engine();
    const engine::Vec2 pointer{200, 300};
    const auto mapPointUnderPointer = [&] {
        // The pointer is in screen coordinates and the map in world ones, so it has to be
        // converted before it is compared.
        const engine::Vec2 w = e.logicalToWorld(pointer);
        return engine::Vec2{(w.x - canvas::MapNew.x) / canvas::Scale,
                            (w.y - canvas::MapNew.y) / canvas::Scale};
    };
    const engine::Vec2 before = mapPointUnderPointer();
    using Kind = engine::InputEvent::Kind;
    // The last value is the notches turned. One notch takes the scale from 50 to 70, and three
    // notches in one event take it to 90, not to 130.
    e.input().push({Kind::Wheel, pointer, 0, 1});
    s.run("frames 2");
    e.input().push({Kind::Wheel, pointer, 0, 3});
    s.run("frames 2");
    EXPECT_FLOAT_EQ(canvas::Scale, 90) << "one step a turn, however many notches";
    EXPECT_NEAR(mapPointUnderPointer().x, before.x, 1e-3);
    EXPECT_NEAR(mapPointUnderPointer().y, before.y, 1e-3);
    // Two events with no frame between them count as one turn: the scale falls from 90 to 70, not
    // to 50.
    e.input().push({Kind::Wheel, pointer, 0, -1});
    e.input().push({Kind::Wheel, pointer, 0, -1});
    s.run("frames 2");
    EXPECT_FLOAT_EQ(canvas::Scale, 70);
}

TEST(Buttons, ReturnDuringAGameAsksBeforeLeavingItInBothLanguages) {
    struct Case {
        const char* device;
        const char* question;
        const char* leave;
        const char* keep;
    };
    for (const Case c : {Case{"English", "Leave this game?", "Leave", "Keep playing"},
                         Case{"ChineseSimplified", "离开这局游戏？", "离开", "继续玩"}}) {
        // A fresh folder for each language: with no save there, the language follows the device.
        TempDir data;
        GameSession s(data, {.deviceLanguage = c.device});
        // A piece is placed first, so the return button finds a game under way.
        s.run("frames 1\nclick BASIC\nplace\nclick BUTTONRETURN");
        auto state = s.state();
        EXPECT_EQ(state["leaveShown"], true) << c.device;
        EXPECT_EQ(state["screens"]["MAP"], true) << "still on the board";
        EXPECT_EQ(state["texts"]["MAP/LeaveDialog/LeaveText"], c.question);
        EXPECT_EQ(state["texts"]["MAP/LeaveDialog/ButtonLeave"], c.leave);
        EXPECT_EQ(state["texts"]["MAP/LeaveDialog/ButtonKeepPlaying"], c.keep);
        // While it asks, the board takes no press: a drag of the map pans nothing.
        const auto pan = state["MapNew"];
        // The same kind of drag would pan the map if no question were showing; the position
        // compared is the one read while it was already up.
        s.run("down 300 200\nmove 360 240\nup");
        EXPECT_EQ(s.state()["MapNew"], pan);

        // Keep playing, by its button or by Escape: the game goes on as it was.
        s.run("click BUTTONKEEPPLAYING");
        EXPECT_EQ(s.state()["leaveShown"], false);
        s.run("key escape");
        EXPECT_EQ(s.state()["leaveShown"], true) << "Escape is the return button";
        // The keys of the buttons under the question are out of reach, as the buttons are.
        s.run("key plus\nkeydown h");
        EXPECT_EQ(s.state()["Scale"], 50);
        EXPECT_EQ(s.state()["mapVisible"], true);
        // The h key is let go before the question closes, so it is not still held when the board
        // takes keys again.
        s.run("keyup h\nkey escape");
        EXPECT_EQ(s.state()["leaveShown"], false) << "and, asked, keeps playing";
        s.run("place");
        // One piece from before the question and one after it: the board was kept.
        EXPECT_EQ(s.state()["placed"], 2);

        // Leave: the menu, the dialog gone.
        s.run("click BUTTONRETURN\nclick BUTTONLEAVE");
        state = s.state();
        EXPECT_EQ(state["screens"]["MENU"], true);
        EXPECT_EQ(state["screens"]["MAP"], false);
        EXPECT_EQ(state["leaveShown"], false);
    }
    // A finished board is left without a question.
    TempDir data;
    GameSession s(data);
    s.run("frames 1\n" + GameSession::chooseMode(4) + "click BASIC");
    // With all the pieces placed there is no game left to lose, so the single click on return
    // leads straight to the menu.
    s.placeAll();
    s.run("click BUTTONRETURN");
    EXPECT_EQ(s.state()["screens"]["MENU"], true);
}
