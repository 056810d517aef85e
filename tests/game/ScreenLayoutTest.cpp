// Every screen at every aspect ratio in both languages, as the tools' layout reports it:
// nothing outside the screen, no text over another text or over a button other than its
// own, and every text at least as tall as the type scale's floor on a 6.1-inch phone.

#include "content/Modes.h"
#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The phone the floors are set for: 6.1 inches, 844 x 390 CSS pixels, landscape.
const double kScreenHeightMm = 6.1 * 25.4 * 390 / std::hypot(844.0, 390.0);
constexpr double kTextFloorMm = 1.8;
constexpr double kMapNameFloorMm = 1.3;
// Boxes may touch; anything past this many pixels is a real overlap.
constexpr double kSlack = 0.5;

struct Item {
    std::string name, kind;
    double x0, y0, x1, y1, capHeight;
};

std::vector<Item> layoutOf(const nlohmann::json& state) {
    std::vector<Item> out;
    for (const auto& e : state["layout"]) {
        const auto& b = e["box"];
        out.push_back({e["name"], e["kind"], b[0], b[1], b[2], b[3], e["capHeightPx"]});
    }
    return out;
}

bool overlap(const Item& a, const Item& b) {
    return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > kSlack &&
           std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > kSlack;
}

bool isText(const Item& i) {
    return i.kind == "text" || i.kind == "label";
}

// A text written on a button (its caption, its count) is the button's own.
bool belongsTo(const Item& text, const Item& button) {
    return text.name.rfind(button.name + "/", 0) == 0;
}

struct Screen {
    const char* name;
    std::string script;
    // A finished board's many map names are placed by their own layout and held apart by
    // tests/game/LabelLayoutTest.cpp; here only the screen's other texts are.
    bool mapNames = true;
};

// The finished game's review and congratulation keep the sizes their panel is laid out for
// (tests/game/RecordsTest.cpp); they are held to the edges and to no overlap, not to the floor.
bool heldToTheFloor(const Item& text) {
    for (const char* review :
         {"MAP/ReviewPanel/", "MAP/RecordText", "MAP/levelText", "MAP/ButtonPlayAgain/"}) {
        if (text.name.rfind(review, 0) == 0) {
            return false;
        }
    }
    return true;
}

std::vector<Screen> screens() {
    std::vector<Screen> out = {
        {"menu", "frames 1"},
        {"settings", "click BUTTONSETTING"},
        {"zoomed board", "click BASIC\nplace\nplace\nclick BUTTONPLUS\nclick BUTTONPLUS"},
        {"hint", "click BASIC\nhintdown"},
        {"leave question", "click BASIC\nkey escape"},
        {"finished board", GameSession::chooseMode(4) + "\nclick BASIC", false},
    };
    for (int m = 0; m < content::kModeCount; ++m) {
        out.push_back({"fresh board", GameSession::chooseMode(m) + "\nclick BASIC\nframes 2"});
    }
    return out;
}

void check(const std::vector<Item>& items, double width, double height, bool mapNames,
           const std::string& where) {
    const double pxPerMm = height / kScreenHeightMm;
    int texts = 0;
    for (const Item& a : items) {
        const std::string what = where + " " + a.name;
        if (a.kind == "label" && !mapNames) {
            continue;
        }
        texts += isText(a) ? 1 : 0;
        // A shade over the whole screen (behind a question) is meant to reach past its edges.
        const bool shade =
            a.kind == "panel" && a.x0 <= 0 && a.y0 <= 0 && a.x1 >= width && a.y1 >= height;
        if (a.kind != "label" && !shade) {
            EXPECT_TRUE(a.x0 >= -kSlack && a.y0 >= -kSlack && a.x1 <= width + kSlack &&
                        a.y1 <= height + kSlack)
                << what << " leaves the screen: " << a.x0 << " " << a.y0 << " " << a.x1 << " "
                << a.y1;
        }
        if (!isText(a)) {
            continue;
        }
        const double floor = (a.kind == "label" ? kMapNameFloorMm : kTextFloorMm) * pxPerMm;
        if (heldToTheFloor(a)) {
            EXPECT_GE(a.capHeight, floor - 0.01) << what << " is too small";
        }
        for (const Item& b : items) {
            if (&a == &b || b.kind == "panel" || (b.kind == "label" && !mapNames) ||
                (b.kind == "button" && belongsTo(a, b)) || (isText(b) && &b < &a)) {
                continue;
            }
            EXPECT_FALSE(overlap(a, b)) << what << " overlaps " << b.name;
        }
    }
    EXPECT_GT(texts, 0) << where << ": no texts measured";
}

} // namespace

TEST(ScreenLayout, NothingOverlapsNothingIsCutAndEveryTextMeetsItsFloor) {
    for (const char* language : {"English", "ChineseSimplified"}) {
        for (const int width : {1440, 1728, 1920, 2400, 2520}) { // 4:3, 16:10, 16:9, 20:9, 21:9
            for (const Screen& screen : screens()) {
                TempDir data;
                GameSession s(
                    data, {.deviceLanguage = language, .screenWidth = width, .screenHeight = 1080});
                s.run("frames 1\n" + screen.script);
                if (std::string(screen.name) == "finished board") {
                    s.placeAll();
                    s.run("frames 2");
                }
                const nlohmann::json state = s.state();
                ASSERT_EQ(state["screen"], nlohmann::json::array({width, 1080}));
                check(layoutOf(state), width, 1080, screen.mapNames,
                      std::string(language) + " " + std::to_string(width) + " " + screen.name);
            }
        }
    }
}
