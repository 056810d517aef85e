// A manifest that cannot be read leaves no piece a picture: the menu says so, and no game starts.

#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// The real assets, with the manifest replaced by `manifest` (none: left out).
void writeAssetsWithManifest(const TempDir& assets, const std::optional<std::string>& manifest) {
    // The iteration does not descend, so a subdirectory of the assets is linked whole, as one
    // entry. The manifest is left out to keep its name free for the replacement.
    for (const auto& entry : std::filesystem::directory_iterator(TERRAGRID_ASSETS_DIR)) {
        if (entry.path().filename() != "manifest.json") {
            std::filesystem::create_symlink(entry.path(),
                                            assets / entry.path().filename().string());
        }
    }
    // An empty optional leaves the directory with no manifest at all, which is a different case
    // from a manifest with bad content.
    if (manifest) {
        assets.write("manifest.json", *manifest);
    }
}

} // namespace

TEST(DamagedManifest, TheMenuSaysSoAndNoGameStarts) {
    // The first text ends inside a string, so it does not parse. The next two are valid JSON of
    // the wrong shape: an array at the top, then a number under "pictures".
    const struct {
        const char* name;
        std::optional<std::string> manifest;
    } cases[] = {
        {"cut short", std::string(R"({"pictures": {"0/0": {"file": "pic)")},
        {"not an object", std::string("[1, 2]")},
        {"without its tables", std::string(R"({"pictures": 3, "sounds": {}})")},
        {"missing", std::nullopt},
    };
    for (const auto& c : cases) {
        // Declared before the session, so both directories outlive it: locals are destroyed in
        // reverse order.
        TempDir assets, data;
        writeAssetsWithManifest(assets, c.manifest);
        GameSession s(data, {.assetsDir = assets.path()});
        s.run("frames 1");
        EXPECT_EQ(s.state()["texts"]["MENU/RecordsNotice"],
                  "The game's files are damaged: reinstall it or reload the page.")
            << c.name;
        // The three clicks share one session, so each count is read after the earlier clicks too.
        for (const char* button : {"BASIC", "BUTTONLEARN", "BUTTONKNOWN"}) {
            s.run(std::string("click ") + button);
            EXPECT_EQ(s.state()["PiecesCount"], 0) << c.name << " " << button;
        }
        EXPECT_TRUE(s.logged("no game: the assets' manifest could not be read")) << c.name;
    }
}
