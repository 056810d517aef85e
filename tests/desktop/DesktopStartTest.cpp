// The desktop program's start, whose scene loads while the window is made, and its first
// frames, whose atlases are read while the frame's other drawing goes on: what cannot be read
// is reported, once, and the rest goes on.

#include "DesktopSession.h"

#include "engine/Log.h"
#include "platform/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

constexpr std::uint8_t kSea[3] = {164, 201, 228};

// The real assets, linked entry by entry, but for `left` (a name in the assets folder).
void linkAssetsBut(const TempDir& assets, const std::string& left) {
    for (const auto& entry : std::filesystem::directory_iterator(TERRAGRID_ASSETS_DIR)) {
        if (entry.path().filename() != left) {
            std::filesystem::create_symlink(entry.path(),
                                            assets / entry.path().filename().string());
        }
    }
}

long logLinesStartingWith(const std::string& start) {
    const auto& lines = engine::Log::lines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.starts_with(start); });
}

} // namespace

TEST(DesktopStart, ADamagedSceneStopsTheStartWithTheReason) {
    TempDir assets, data;
    linkAssetsBut(assets, "scene.json");
    assets.write("scene.json", R"({"objects": [)");
    DesktopOptions options;
    options.assetsDir = assets.path();
    options.dataDir = data.path();
    options.offscreen = true;
    const DesktopApp app(options);
    EXPECT_FALSE(app.ready());
    EXPECT_NE(app.error().find("damaged scene " + assets.path() + "/scene.json"), std::string::npos)
        << app.error();
}

TEST(DesktopStart, ADamagedAtlasIsLoggedOnceAndTheBoardIsDrawnWithoutIt) {
    TempDir assets;
    linkAssetsBut(assets, "atlas");
    assets.write("atlas/flags.png", "not a picture");
    DesktopSession s({.assetsDir = assets.path()});
    s.run("frames 1\nclick BASIC");
    s.picture("board");
    s.picture("board-again");
    EXPECT_EQ(
        logLinesStartingWith("renderer: cannot read atlas " + assets.path() + "/atlas/flags.png"),
        1);
    EXPECT_GT(s.shareUnlike(kSea), 0.3) << "the map is not drawn";
}

TEST(DesktopStart, AnAtlasClaimingAHugeSizeIsRefusedBeforeItIsDecoded) {
    TempDir assets;
    linkAssetsBut(assets, "atlas");
    // A PNG whose header says 16000 x 16000 (1 GB as RGBA), and nothing behind it.
    const std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x3e\x80\0\0\x3e\x80\x08\x06\0\0\0"
                             "\0\0\0\0",
                             33);
    assets.write("atlas/flags.png", header);
    DesktopSession s({.assetsDir = assets.path()});
    s.run("frames 1\nclick BASIC");
    s.picture("board");
    EXPECT_EQ(logLinesStartingWith("renderer: cannot read atlas " + assets.path() +
                                   "/atlas/flags.png: 16000 x 16000 pixels, over 8192 a side"),
              1);
    EXPECT_GT(s.shareUnlike(kSea), 0.3) << "the map is not drawn";
}

TEST(DesktopStart, ADamagedFontIsLoggedAndTheTextsAreDrawnWithTheFallback) {
    TempDir assets;
    linkAssetsBut(assets, "fonts");
    assets.write("fonts/TerragridSans.otf", ""); // an empty font took the desktop down
    DesktopSession s({.assetsDir = assets.path()});
    s.run("frames 1");
    s.picture("menu");
    EXPECT_EQ(logLinesStartingWith("renderer: the font cannot be used: " + assets.path() +
                                   "/fonts/TerragridSans.otf is damaged (too short for a font); "
                                   "text is drawn with "),
              1);
    EXPECT_EQ(logLinesStartingWith("renderer: no font"), 0);
    s.run("click BASIC\nplace");
    s.picture("board");
    EXPECT_EQ(s.state()["placed"], 1);
}

TEST(DesktopStart, AWindowAskedSmallerThanTheSmallestIsMadeTheSmallest) {
    DesktopSession s(DesktopSession::Options{.width = 300, .height = 600});
    s.run("frames 1");
    const nlohmann::json state = s.state();
    EXPECT_GE(state["screen"][0].get<int>(), SdlWindow::kMinimumWidth);
    EXPECT_GE(state["screen"][1].get<int>(), SdlWindow::kMinimumHeight);
}
