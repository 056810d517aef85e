// Two copies of the game on one data folder: each save merges what the other saved.

#include "content/Modes.h"
#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kLakes = 4;

// Runs `play` in a child process, a program of its own on `data`; gives its id.
template <typename Play> pid_t startCopy(Play play) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(play() ? 0 : 1); // no destructors: the folder is the parent's
    }
    return pid;
}

int exitCode(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::set<int> firstTry(GameSession& s, int mode) {
    const auto areas = s.state()["records"]["modes"][mode]["firstTry"].get<std::vector<int>>();
    return {areas.begin(), areas.end()};
}

// The first `count` areas of the deck, which `place` puts down at the first try.
std::set<int> dealt(GameSession& s, int count) {
    const auto deck = s.state()["IndexList"].get<std::vector<int>>();
    return {deck.begin(), deck.begin() + count};
}

} // namespace

TEST(TwoCopies, InterleavedTheyKeepEachOthersRecordsAndSettings) {
    TempDir data;
    GameSession a(data, {.seed = 1});
    a.run("frames 1\nclick BASIC");
    const std::set<int> byA = dealt(a, 2);

    // B starts after A, saves three first-try areas, a game of lakes and its mode, and exits.
    TempDir report;
    const pid_t b = startCopy([&] {
        GameSession s(data, {.seed = 2});
        s.run("frames 1\nclick BASIC");
        const std::set<int> areas = dealt(s, 3);
        s.run("place\nplace\nplace\nclick BUTTONRETURN\nclick BUTTONLEAVE\n" +
              GameSession::chooseMode(kLakes) + "click BASIC");
        s.placeAll();
        std::ofstream out(report / "b");
        for (const int area : areas) {
            out << area << " ";
        }
        out << s.state()["records"]["modes"][kLakes]["best"];
        return static_cast<bool>(out);
    });
    ASSERT_EQ(exitCode(b), 0);
    std::ifstream in(report / "b");
    std::set<int> byB;
    for (int i = 0, area = 0; i < 3 && in >> area; ++i) {
        byB.insert(area);
    }
    int bestOfB = 0;
    in >> bestOfB;
    ASSERT_EQ(byB.size(), 3u);

    // A, which read the folder before B saved, places two areas and a slower game of lakes.
    a.run("place\nplace\nclick BUTTONRETURN\nclick BUTTONLEAVE\nclick BUTTONSETTING\nclick "
          "CN\nclick " +
          content::modeButtonKey(kLakes) + "\nclick BUTTONSETTINGRETURN\nclick BASIC\nframes 600");
    a.placeAll();
    std::set<int> both = byA;
    both.insert(byB.begin(), byB.end());
    EXPECT_EQ(firstTry(a, 0), both) << "A's book took B's in when it saved";
    EXPECT_EQ(a.state()["records"]["modes"][kLakes]["best"], bestOfB) << "the smaller time";

    GameSession next(data);
    next.run("frames 1");
    EXPECT_EQ(firstTry(next, 0), both);
    EXPECT_EQ(next.state()["records"]["modes"][kLakes]["best"], bestOfB);
    EXPECT_EQ(next.state()["texts"]["MENU/BASIC"], "开始拼图") << "A's language";
}

TEST(TwoCopies, SettingsKeepTheFieldEachCopyChanged) {
    TempDir data;
    GameSession a(data);
    a.run("frames 1");
    const pid_t b = startCopy([&] {
        GameSession s(data);
        s.run("frames 1\n" + GameSession::chooseMode(kLakes));
        return true;
    });
    ASSERT_EQ(exitCode(b), 0);
    // A opens and leaves the settings (a save each time) and changes the language only.
    a.run("click BUTTONSETTING\nclick CN\nclick BUTTONSETTINGRETURN");
    GameSession next(data);
    next.run("frames 1");
    const auto state = next.state();
    EXPECT_EQ(state["mode"], kLakes) << "B's mode, which A did not change";
    EXPECT_EQ(state["lang"], "c") << "A's language";
}

TEST(TwoCopies, PlayingAtOnceNeitherLosesAFirstTry) {
    TempDir data;
    TempDir reports;
    constexpr int kCopies = 2;
    constexpr int kPlaced = 30;
    pid_t copies[kCopies];
    for (int c = 0; c < kCopies; ++c) {
        copies[c] = startCopy([&] {
            GameSession s(data, {.seed = static_cast<std::uint64_t>(10 + c)});
            s.run("frames 1\nclick BASIC");
            std::ofstream out(reports / std::to_string(c));
            for (const int area : dealt(s, kPlaced)) {
                out << area << " ";
            }
            out.close();
            for (int i = 0; i < kPlaced; ++i) {
                s.run("place");
            }
            return !s.loggedStarting("records save failed");
        });
    }
    std::set<int> all;
    for (int c = 0; c < kCopies; ++c) {
        ASSERT_EQ(exitCode(copies[c]), 0) << "copy " << c;
        std::ifstream in(reports / std::to_string(c));
        for (int area = 0; in >> area;) {
            all.insert(area);
        }
    }
    ASSERT_GT(all.size(), static_cast<std::size_t>(kPlaced)) << "the copies' decks differ";
    GameSession next(data);
    next.run("frames 1");
    EXPECT_EQ(firstTry(next, 0), all);
}
