// Every screen at every aspect ratio in both languages, as the tools' layout reports it:
// nothing outside the screen, no text over another text or over a button other than its
// own, and every text at least as tall as the type scale's floor in millimetres, on a
// 6.1-inch phone, a tablet and a desktop monitor.

#include "content/Modes.h"
#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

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
    std::string name;
    std::string script;
    // Every piece of the mode placed: the review, and all the names the board has room for.
    bool finished = false;
};

std::vector<Screen> screens() {
    std::vector<Screen> out = {
        {"menu", "frames 1"},
        {"settings", "click BUTTONSETTING"},
        {"zoomed board", "click BASIC\nplace\nplace\nclick BUTTONPLUS\nclick BUTTONPLUS"},
        {"hint", "click BASIC\nhintdown"},
        {"leave question", "click BASIC\nkey escape"},
    };
    for (int m = 0; m < content::kModeCount; ++m) {
        out.push_back({"fresh board", GameSession::chooseMode(m) + "\nclick BASIC\nframes 2"});
        out.push_back({"finished board of mode " + std::to_string(m),
                       GameSession::chooseMode(m) + "\nclick BASIC", true});
    }
    return out;
}

struct Device {
    const char* name;
    int width, height;
    float pixelsPerMm; // 0: the 6.1-inch phone's (844 x 390 CSS pixels) for the height
};

void check(const std::vector<Item>& items, double width, double height, double pxPerMm,
           const std::string& where) {
    int texts = 0;
    for (const Item& a : items) {
        const std::string what = where + " " + a.name;
        texts += isText(a) ? 1 : 0;
        // A shade over the whole screen (behind a question) is meant to reach past its edges.
        const bool shade =
            a.kind == "panel" && a.x0 <= 0 && a.y0 <= 0 && a.x1 >= width && a.y1 >= height;
        if (!shade) {
            EXPECT_TRUE(a.x0 >= -kSlack && a.y0 >= -kSlack && a.x1 <= width + kSlack &&
                        a.y1 <= height + kSlack)
                << what << " leaves the screen: " << a.x0 << " " << a.y0 << " " << a.x1 << " "
                << a.y1;
        }
        if (!isText(a)) {
            continue;
        }
        const double floor = (a.kind == "label" ? kMapNameFloorMm : kTextFloorMm) * pxPerMm;
        EXPECT_GE(a.capHeight, floor - 0.01) << what << " is too small";
        for (const Item& b : items) {
            if (&a == &b || b.kind == "panel" || (b.kind == "button" && belongsTo(a, b)) ||
                (isText(b) && &b < &a)) {
                continue;
            }
            EXPECT_FALSE(overlap(a, b)) << what << " overlaps " << b.name;
        }
    }
    EXPECT_GT(texts, 0) << where << ": no texts measured";
    // The review panel holds its texts and is not much larger than they are.
    for (const Item& panel : items) {
        if (panel.name != "MAP/ReviewPanel") {
            continue;
        }
        Item content{"", "", width, height, 0, 0, 0};
        for (const Item& i : items) {
            if (i.name.rfind("MAP/ReviewPanel/", 0) == 0 || i.name == "MAP/RecordText") {
                content = {"",
                           "",
                           std::min(content.x0, i.x0),
                           std::min(content.y0, i.y0),
                           std::max(content.x1, i.x1),
                           std::max(content.y1, i.y1),
                           0};
            }
        }
        EXPECT_TRUE(content.x0 >= panel.x0 && content.y0 >= panel.y0 && content.x1 <= panel.x1 &&
                    content.y1 <= panel.y1)
            << where << ": the review's texts leave its panel";
        EXPECT_LE((panel.y1 - panel.y0) - (content.y1 - content.y0), 0.1 * height)
            << where << ": the review panel is taller than its texts";
    }
}

} // namespace

TEST(ScreenLayout, NothingOverlapsNothingIsCutAndEveryTextMeetsItsFloor) {
    std::vector<Device> devices;
    for (const int width : {1440, 1728, 1920, 2400, 2520}) { // 4:3, 16:10, 16:9, 20:9, 21:9
        devices.push_back({"phone", width, 1080, 0});
    }
    // A 9.7-inch tablet, 1024 x 768 CSS pixels at 2x, 132 of them an inch; a 96 dpi monitor.
    devices.push_back({"tablet", 2048, 1536, 132 * 2 / 25.4f});
    devices.push_back({"monitor", 1920, 1080, 96 / 25.4f});
    for (const char* language : {"English", "ChineseSimplified"}) {
        for (const Device& device : devices) {
            for (const Screen& screen : screens()) {
                TempDir data;
                GameSession s(data, {.deviceLanguage = language,
                                     .screenWidth = device.width,
                                     .screenHeight = device.height,
                                     .pixelsPerMm = device.pixelsPerMm});
                s.run("frames 1\n" + screen.script);
                if (screen.finished) {
                    s.placeAll();
                    s.run("frames 2");
                }
                const nlohmann::json state = s.state();
                ASSERT_EQ(state["screen"], nlohmann::json::array({device.width, device.height}));
                check(layoutOf(state), device.width, device.height,
                      state["pixelsPerMm"].get<double>(),
                      std::string(language) + " " + device.name + " " +
                          std::to_string(device.width) + " " + screen.name);
            }
        }
    }
}
