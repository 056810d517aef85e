// Random play and long play: nothing a player can do breaks the game or grows its memory.

#include "content/Modes.h"
#include "core/canvas.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "support/game/GameInvariants.h"
#include "support/game/GameSession.h"
#include "support/game/GameStarted.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::string languageButton(std::size_t language) {
    return std::string(content::kLanguages.at(language).button);
}

using Kind = engine::InputEvent::Kind;

// Random input as fingers and a mouse would make it: presses, drags and releases anywhere,
// often on the candidate or a button, one, two or three fingers, the hint, and now and then
// a whole placement so that games also reach their end.
class Monkey {
  public:
    Monkey(GameSession& s, unsigned seed) : s_(s), rng_(seed) {}

    void act() {
        engine::Engine& e = s_.engine();
        const int pick = uniform(0, 99);
        if (pick < 12) {
            e.input().push({Kind::PointerDown, target(), 0});
        } else if (pick < 30) {
            e.input().push({Kind::PointerMove, target(), 0});
        } else if (pick < 40) {
            e.input().push({Kind::PointerUp, target(), 0});
        } else if (pick < 52) {
            e.input().push({Kind::FingerDown, target(), uniform(0, 2)});
        } else if (pick < 66) {
            e.input().push({Kind::FingerMove, target(), uniform(0, 2)});
        } else if (pick < 74) {
            e.input().push({Kind::FingerUp, target(), uniform(0, 2)});
        } else if (pick < 90) {
            clickSomeButton();
        } else if (pick < 94) {
            // The hint control is on the map screen, which may be hidden: then nothing happens.
            (void)s_.runner().runLine(uniform(0, 1) ? "hintdown" : "hintup");
        } else if (pick < 97) {
            // Random fingers may hold the pointer or cover the piece: then an honest
            // placement can fail, and says so.
            (void)s_.runner().runLine("place");
        } else {
            s_.runner().frames(uniform(1, 30));
        }
        s_.runner().frames(1);
    }

  private:
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    engine::Vec2 target() {
        engine::Engine& e = s_.engine();
        if (uniform(0, 2) == 0 && canvas::mapgrid) {
            const engine::Vec3 p = canvas::mapgrid.worldPosition();
            return e.worldToLogical({p.x + static_cast<float>(uniform(-40, 40)),
                                     p.y + static_cast<float>(uniform(-40, 40))});
        }
        return {static_cast<float>(uniform(-50, 900)), static_cast<float>(uniform(-50, 500))};
    }

    void clickSomeButton() {
        std::vector<engine::ObjectRef> buttons;
        for (engine::ObjectRef root : s_.engine().scene().roots()) {
            for (auto* b : root.allInSubtree<engine::Button>()) {
                buttons.emplace_back(b->ownerId());
            }
        }
        if (buttons.empty()) {
            return;
        }
        const engine::Vec3 p =
            buttons[static_cast<std::size_t>(uniform(0, static_cast<int>(buttons.size()) - 1))]
                .worldPosition();
        const engine::Vec2 at = s_.engine().worldToLogical({p.x, p.y});
        s_.engine().input().push({Kind::PointerDown, at, 0});
        s_.runner().frames(1);
        s_.engine().input().push({Kind::PointerUp, at, 0});
    }

    GameSession& s_;
    std::mt19937 rng_;
};

// Reads the log as it grows: the mode of the game on the board (the mode in force when the
// last game started), and any failed event.
class LogReader {
  public:
    int update() {
        const auto& lines = engine::Log::lines();
        // After the log was cleared it is shorter than what was seen: read it from the start.
        for (std::size_t i = seen_ <= lines.size() ? seen_ : 0; i < lines.size(); ++i) {
            if (lines[i].rfind("PiecesCount:", 0) == 0) {
                mode_ = canvas::scoreObj->mode;
            }
            if (lines[i].rfind("event failed", 0) == 0 ||
                lines[i].rfind("routine failed", 0) == 0) {
                failure_ = lines[i];
            }
        }
        seen_ = lines.size();
        return mode_;
    }
    const std::string& failure() const { return failure_; }

  private:
    std::size_t seen_ = 0;
    int mode_ = 0;
    std::string failure_;
};

} // namespace

using Robustness = GameStarted;

TEST_F(Robustness, RandomPlayNeverBreaksTheGame) {
    Monkey monkey(s, 20261222);
    LogReader log;
    constexpr int kEvents = 100000;
    for (int i = 0; i < kEvents; ++i) {
        monkey.act();
        if (i % 500 == 0) {
            // Keep the games coming in every mode and both languages.
            // Each line may find its button hidden by what the monkey did: then it is skipped.
            for (const std::string& line :
                 {std::string("click BUTTONRETURN"), std::string("click BUTTONLEAVE"),
                  std::string("click BUTTONSETTINGRETURN"), std::string("click BUTTONSETTING"),
                  "click " + content::modeButtonKey((i / 500) % content::kModeCount),
                  "click " + languageButton((i / 4000) % content::kLanguageCount),
                  std::string("click BUTTONSETTINGRETURN"), std::string("click BASIC")}) {
                (void)s.runner().runLine(line);
            }
        }
        const std::string problems = checkGameInvariants(log.update());
        ASSERT_EQ(problems, "") << "after event " << i;
        ASSERT_EQ(log.failure(), "") << "after event " << i;
        if (engine::Log::lines().size() > 10000) {
            engine::Log::clear();
        }
    }
}

TEST_F(Robustness, TwoHundredWholeGamesInARowHoldNoGrowingMemory) {
    std::size_t afterFirst = 0;
    for (int game = 0; game < 200; ++game) {
        const int mode = game % content::kModeCount;
        s.run("click BUTTONSETTING\nclick " + content::modeButtonKey(mode) + "\nclick " +
              languageButton((game / content::kModeCount) % content::kLanguageCount) +
              "\nclick BUTTONSETTINGRETURN\nclick BASIC");
        s.placeAll();
        const auto state = s.state();
        ASSERT_EQ(state["CurrentCountry"], -1) << "game " << game;
        ASSERT_EQ(state["placed"], state["PiecesCount"]);
        s.run("click BUTTONRETURN");
        // The debug log keeps recent lines for tests; it is not the game's memory.
        engine::Log::clear();
        // Pictures and sounds stay cached once loaded: the first round through every mode
        // in both languages loads them all, so memory is compared from the end of it.
        if (game == 15) {
            afterFirst = heapBytesInUse();
        }
    }
    const std::size_t afterLast = heapBytesInUse();
    EXPECT_LT(afterLast, afterFirst + (1u << 20))
        << "first " << afterFirst << " bytes, last " << afterLast;
}
