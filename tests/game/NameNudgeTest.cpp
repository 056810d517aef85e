// A piece placed where a control covers its area: the map glides a short way, so that the
// name shows on its area clear of every control.

#include "core/AreaTarget.h"
#include "core/canvas.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace {

constexpr int kCountries25 = 1;

// Logical pixels of a world point, as "x y" for the script runner.
std::string at(GameSession& s, engine::Vec2 world) {
    const engine::Vec2 p = s.engine().worldToLogical(world);
    std::ostringstream out;
    out.precision(9);
    out << p.x << " " << p.y;
    return out.str();
}

struct Box {
    double x0, y0, x1, y1;
};

Box boxOf(const nlohmann::json& entry) {
    const auto& b = entry["box"];
    return {b[0], b[1], b[2], b[3]};
}

bool overlap(const Box& a, const Box& b) {
    return std::min(a.x1, b.x1) > std::max(a.x0, b.x0) &&
           std::min(a.y1, b.y1) > std::max(a.y0, b.y0);
}

// Drags the candidate with the mouse from its card onto its target, which a pan first puts
// at `where` (world units); the names are laid out for that pan, as after a pan of the
// player's. False, with the piece placed as a finger can, where the pan bounds keep the target
// from getting there.
bool placeWithTargetAt(GameSession& s, engine::Vec2 where) {
    const engine::Vec3 t = areaTarget(canvas::CandidateIndex).snapped();
    canvas::PanTo(
        {canvas::MapNew.x + where.x - t.x, canvas::MapNew.y + where.y - t.y, canvas::MapNew.z});
    canvas::PlaceLabels();
    const engine::Vec3 moved = areaTarget(canvas::CandidateIndex).snapped();
    if (std::abs(moved.x - where.x) > 0.01f || std::abs(moved.y - where.y) > 0.01f) {
        s.run("place");
        return false;
    }
    const engine::Vec3 card = canvas::mapgrid.worldPosition();
    const engine::Vec2 half{(card.x + where.x) / 2, (card.y + where.y) / 2};
    s.run("down " + at(s, {card.x, card.y}) + "\nmove " + at(s, half) + "\nmove " + at(s, where) +
          "\nup");
    return true;
}

// The layout entry of an area's name, null when it is not drawn.
nlohmann::json nameEntry(const nlohmann::json& state, int area) {
    const std::string name = "MAP/Map/CountryLabel" + std::to_string(area);
    for (const auto& e : state["layout"]) {
        if (e["name"] == name) {
            return e;
        }
    }
    return nullptr;
}

// Whether the name is drawn on its own area (its point is the middle of its text).
bool onItsArea(int area) {
    for (const canvas::LaidName& n : canvas::LaidNames) {
        if (n.area == area) {
            const engine::Vec2 p = canvas::MapToWorld(n.anchor);
            const engine::Vec3 drawn =
                canvas::CountryLebels.at(static_cast<std::size_t>(area)).object().worldPosition();
            return n.shown && std::abs(p.x - drawn.x) < 1 && std::abs(p.y - drawn.y) < 1;
        }
    }
    return false;
}

} // namespace

TEST(NameNudge, ANamePlacedUnderAControlGlidesOutAndOneThatShowsStays) {
    int stayed = 0;
    for (const char* control : {"ButtonPlus", "ButtonMinus"}) {
        TempDir data;
        GameSession s(data);
        s.run("frames 1\n" + GameSession::chooseMode(kCountries25) +
              "click BASIC\nclick BUTTONPLUS");
        int nudged = 0;
        for (int piece = 0; piece < 20 && canvas::CurrentCountry >= 0; ++piece) {
            const int area = canvas::CandidateIndex;
            // Under the left part of the control, where a piece may still be put.
            const engine::ObjectRef button = canvas::CanvasMap.findChild(control);
            const float halfWidth =
                button.component<engine::Button>()->size.x * button.worldScale().x / 2;
            if (!placeWithTargetAt(s, {button.worldPosition().x - halfWidth + 12,
                                       button.worldPosition().y + 10})) {
                continue;
            }
            ASSERT_TRUE(canvas::success.at(static_cast<std::size_t>(area))) << area << " snapped";
            const bool showedAtOnce = onItsArea(area);
            const engine::Vec3 dropped = canvas::MapNew;
            const bool gliding = s.engine().secondsToNextStep() == 0;
            s.run("frames 40");
            const engine::Vec3 settled = canvas::MapNew;
            const double moved = std::hypot(settled.x - dropped.x, settled.y - dropped.y);
            if (showedAtOnce) {
                EXPECT_EQ(moved, 0) << "area " << area << ": no nudge for a name that shows";
                ++stayed;
                continue;
            }
            if (moved == 0) {
                continue; // no pan within a nudge's reach clears it
            }
            EXPECT_TRUE(gliding) << "a glide, not a jump";
            ++nudged;
            // The glide ran, then stopped: the game at rest steps no frame until its timer.
            EXPECT_GT(s.engine().secondsToNextStep(), 0);
            EXPECT_LE(moved, 300) << "a nudge, not a jump";
            const engine::Vec3 clamped = canvas::ClampPan(settled);
            EXPECT_EQ(clamped.x, settled.x);
            EXPECT_EQ(clamped.y, settled.y);
            const nlohmann::json state = s.state();
            const nlohmann::json name = nameEntry(state, area);
            ASSERT_FALSE(name.is_null()) << "area " << area << " is named after the nudge";
            EXPECT_TRUE(std::any_of(state["labels"].begin(), state["labels"].end(), [&](auto& l) {
                return l["area"] == area && l["shown"].template get<bool>();
            })) << area;
            for (const auto& b : state["layout"]) {
                const std::string other = b["name"];
                if (b["kind"] != "label" && other.find("NameLeader") == std::string::npos) {
                    EXPECT_FALSE(overlap(boxOf(name), boxOf(b))) << area << " under " << other;
                }
            }
        }
        EXPECT_GT(nudged, 0) << control;
    }
    EXPECT_GT(stayed, 0) << "no name showed at once under a control";
}
