// A game whose area pictures are missing from the assets still deals its pieces.

#include "core/canvas.h"
#include "engine/FileBytes.h"
#include "support/game/GameSession.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The real assets with the mode 0 area pictures left out of the manifest.
void writeAssetsWithoutModeZeroPictures(const TempDir& assets) {
    const std::filesystem::path real = TERRAGRID_ASSETS_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(real)) {
        if (entry.path().filename() != "manifest.json") {
            std::filesystem::create_symlink(entry.path(),
                                            assets / entry.path().filename().string());
        }
    }
    auto manifest =
        nlohmann::json::parse(engine::readFile((real / "manifest.json").string()).value());
    for (int i = 0; i < 115; ++i) {
        manifest["pictures"].erase("0/" + std::to_string(i));
    }
    assets.write("manifest.json", manifest.dump());
}

} // namespace

TEST(MissingPicture, IsLoggedAndTheThumbnailKeepsUnitScale) {
    TempDir assets, data;
    writeAssetsWithoutModeZeroPictures(assets);
    GameSession s(data, {.assetsDir = assets.path()});
    s.run("frames 1\nclick BASIC");
    const std::string path = "0/" + std::to_string(canvas::CandidateIndex);
    EXPECT_EQ(s.logCount("no area picture " + path), 1);
    EXPECT_EQ(canvas::mapgrid.findChild("child").localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(s.state()["PiecesCount"], 115);
    EXPECT_EQ(s.state()["flag"], path + "f") << "everything else goes on";
}
