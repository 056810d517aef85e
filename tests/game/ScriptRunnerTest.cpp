// The script runner's command language and its answers.

#include "content/Modes.h"
#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <filesystem>

// Feeds command scripts to the script runner and checks its return codes, error messages, printed
// lines and the effect of the density command. The first test calls the runner with its own
// streams to see the code and the exact error text; the others go through GameSession and read its
// output or state. Every test builds its session on a temporary directory of its own, declared
// first so that it outlives the session.
TEST(ScriptRunner, RejectsUnknownCommandsAndBadArgumentsWithTheirLine) {
    TempDir data;
    GameSession s(data);
    struct Case {
        std::string script;
        std::string message;
    };
    // Two bytes over the limit: "# " plus 4096 characters. Being a comment does not exempt a line
    // from the length check.
    const std::string longComment = "# " + std::string(game::ScriptRunner::kLongestLine, 'x');
    for (const Case& c :
         {Case{"frames 1\n\n# a comment\nfly away", "line 4: unknown command fly"},
          Case{"frames -1", "line 1: frames takes a count from 0 to 5184000"},
          Case{"frames", "line 1: frames takes a count from 0 to 5184000"},
          Case{"frames 5184001", "line 1: frames takes a count from 0 to 5184000"},
          Case{"frames 99999999999", "line 1: frames takes a count from 0 to 5184000"},
          Case{"wait soon", "line 1: wait takes seconds from 0 to 86400"},
          Case{"wait 40000000", "line 1: wait takes seconds from 0 to 86400"},
          Case{"wait 1e30", "line 1: wait takes seconds from 0 to 86400"},
          Case{"wait inf", "line 1: wait takes seconds from 0 to 86400"},
          Case{"down 1", "line 1: down takes X Y in logical pixels"},
          Case{"touch 0 1 nan", "line 1: touch takes ID X Y"},
          Case{"click NOBODY", "line 1: no active button named NOBODY"},
          Case{"place now", "line 1: place takes no arguments"},
          Case{"drop 1", "line 1: drop takes DX DY in world units"},
          Case{"key enter", "line 1: key takes a key name: escape, plus, minus or h"},
          Case{"density -1", "line 1: density takes device pixels a millimetre from 0 to 1000"},
          Case{"density 1e9", "line 1: density takes device pixels a millimetre from 0 to 1000"},
          Case{"frames 0\n" + longComment + "\nfly", "line 2: too long (more than 4096 bytes)"}}) {
        std::istringstream in(c.script);
        std::ostringstream errors;
        EXPECT_EQ(s.runner().run(in, errors), 2) << c.script;
        EXPECT_EQ(errors.str(), c.message + "\n");
    }
    // A line of exactly the longest length is still read; the last line needs no newline.
    std::istringstream fine("# nothing but comments\n\n   \n" +
                            ("#" + std::string(game::ScriptRunner::kLongestLine - 1, ' ')) +
                            "\nframes 0\r\nwait 0\nplace\nhintup");
    std::ostringstream errors;
    // The script also covers an empty line, a line of spaces and one ending in "\r\n", none of
    // which is an error.
    EXPECT_EQ(s.runner().run(fine, errors), 0) << errors.str();
}

TEST(ScriptRunner, PrintsStateAndCatalogueLines) {
    TempDir data;
    GameSession s(data, {.deviceLanguage = "ChineseSimplified"});
    s.run("frames 1\nstate\ncatalogue");
    std::istringstream lines(s.output());
    std::string state, catalogue;
    std::getline(lines, state);
    std::getline(lines, catalogue);
    ASSERT_EQ(state.rfind("STATE ", 0), 0u);
    ASSERT_EQ(catalogue.rfind("CATALOGUE ", 0), 0u);
    // 10 is the length of the "CATALOGUE " prefix, as 6 is that of "STATE " below; the rest of the
    // line is JSON.
    const auto c = nlohmann::json::parse(catalogue.substr(10));
    ASSERT_EQ(c["names"].size(), content::kModes.size());
    ASSERT_EQ(c["points"].size(), content::kModes.size());
    EXPECT_EQ(c["names"][0][0], "俄罗斯");
    EXPECT_EQ(c["names"][3].size(), 30u);
    EXPECT_EQ(c["points"][0][0], nlohmann::json::array({840.5, 367}));
    const auto st = nlohmann::json::parse(state.substr(6));
    // Only the presence of each key is checked, not its value.
    for (const char* key :
         {"mode",        "lang",           "Scale",     "MapNew",      "CurrentCountry",
          "PiecesCount", "CandidateIndex", "IndexList", "runTime",     "placed",
          "screens",     "texts",          "sound",     "sounds",      "mapVisible",
          "flag",        "candidate",      "buttons",   "pixelsPerMm", "interfaceScale"}) {
        EXPECT_TRUE(st.contains(key)) << key;
    }
}

TEST(ScriptRunner, DensitySetsTheScreensAndZeroGivesThePhones) {
    TempDir data;
    GameSession s(data, {.screenWidth = 2048, .screenHeight = 1536});
    s.run("frames 1\nclick BASIC\nframes 2");
    const auto plusHeight = [&] {
        // Held in a variable because looping over a part of a temporary state would leave the loop
        // with a dangling reference.
        const nlohmann::json state = s.state();
        for (const auto& e : state["layout"]) {
            if (e["name"] == "MAP/ButtonPlus") {
                return e["box"][3].get<double>() - e["box"][1].get<double>();
            }
        }
        // Reached when the button is not in the layout; the assertion on `phone` turns that into a
        // failure.
        return 0.0;
    };
    EXPECT_NEAR(s.state()["pixelsPerMm"].get<double>(), 1536 / 64.6, 0.01);
    EXPECT_EQ(s.state()["interfaceScale"], 1);
    const double phone = plusHeight();
    ASSERT_GT(phone, 0) << "no zoom button";
    // A 9.7-inch tablet's 132 pixels an inch at 2x: the controls are drawn smaller, 11 mm.
    s.run("density 10.39");
    EXPECT_NEAR(s.state()["pixelsPerMm"].get<double>(), 10.39, 1e-4);
    // Pixels divided by pixels a millimetre give millimetres: 11 mm is about 114 pixels here.
    EXPECT_NEAR(plusHeight() / 10.39, 11, 0.1);
    s.run("density 0");
    // Exact, since zero must bring back the very density the session began with.
    EXPECT_EQ(plusHeight(), phone);
}
