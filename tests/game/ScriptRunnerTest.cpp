// The script runner's command language and its answers.

#include "support/GameSession.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(ScriptRunner, RejectsUnknownCommandsAndBadArgumentsWithTheirLine) {
    TempDir data;
    GameSession s(data);
    struct Case {
        const char* script;
        const char* message;
    };
    for (const Case c : {Case{"frames 1\n\n# a comment\nfly away", "line 4: unknown command fly"},
                         Case{"frames -1", "line 1: frames takes a count of 0 or more"},
                         Case{"frames", "line 1: frames takes a count of 0 or more"},
                         Case{"wait soon", "line 1: wait takes seconds, 0 or more"},
                         Case{"down 1", "line 1: down takes X Y in logical pixels"},
                         Case{"touch 0 1 nan", "line 1: touch takes ID X Y"},
                         Case{"click NOBODY", "line 1: no active button named NOBODY"},
                         Case{"place now", "line 1: place takes 0 arguments"},
                         Case{"drop 1", "line 1: drop takes DX DY in world units"}}) {
        std::istringstream in(c.script);
        std::ostringstream errors;
        EXPECT_EQ(s.runner().run(in, errors), 2) << c.script;
        EXPECT_EQ(errors.str(), std::string(c.message) + "\n");
    }
    std::istringstream fine("# nothing but comments\n\n   \nframes 0\nplace\nhintup\n");
    std::ostringstream errors;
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
    const auto c = nlohmann::json::parse(catalogue.substr(10));
    ASSERT_EQ(c["names"].size(), 8u);
    ASSERT_EQ(c["points"].size(), 8u);
    EXPECT_EQ(c["names"][0][0], "俄罗斯");
    EXPECT_EQ(c["names"][3].size(), 30u);
    EXPECT_EQ(c["points"][0][0], nlohmann::json::array({840.5, 367}));
    const auto st = nlohmann::json::parse(state.substr(6));
    for (const char* key : {"mode", "lang", "Scale", "MapNew", "CurrentCountry", "PiecesCount",
                            "CandidateIndex", "IndexList", "runTime", "placed", "screens", "texts",
                            "sound", "sounds", "mapVisible", "flag", "candidate", "buttons"}) {
        EXPECT_TRUE(st.contains(key)) << key;
    }
}
