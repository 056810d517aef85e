#include "FlagAtlas.h"

#include "AreaTable.h"
#include "Shell.h"
#include "content/AreaCatalogue.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <stdexcept>
#include <vector>

namespace bake {

namespace {

constexpr int kFlagWidth = 64;
constexpr int kFlagHeight = 48;
constexpr int kColumns = 16;

std::vector<unsigned char> rasterise(const std::filesystem::path& svg,
                                     const std::filesystem::path& png) {
    run("rsvg-convert -w " + std::to_string(kFlagWidth) + " -h " + std::to_string(kFlagHeight) +
        " -f png -o " + quoted(png.string()) + " " + quoted(svg.string()));
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
    if (!pixels || w != kFlagWidth || h != kFlagHeight) {
        stbi_image_free(pixels);
        throw std::runtime_error("unexpected flag raster " + png.string());
    }
    std::vector<unsigned char> out(pixels, pixels + w * h * 4);
    stbi_image_free(pixels);
    return out;
}

} // namespace

void bakeFlags(AssetFolder& assets, const std::filesystem::path& flagFolder) {
    const int count = content::areaCount(0);
    const int rows = (count + kColumns - 1) / kColumns;
    const int atlasWidth = kColumns * kFlagWidth;
    const int atlasHeight = rows * kFlagHeight;
    std::vector<unsigned char> atlas(static_cast<std::size_t>(atlasWidth * atlasHeight * 4), 0);
    const std::filesystem::path scratch = scratchFolder("flags");
    const std::string atlasFile = "atlas/flags.png";
    std::vector<std::array<int, 4>> rects;
    for (int i = 0; i < count; ++i) {
        const std::string code(areaRow(0, i).flag);
        const std::vector<unsigned char> flag =
            rasterise(flagFolder / (code + ".svg"), scratch / (code + ".png"));
        const int x0 = (i % kColumns) * kFlagWidth, y0 = (i / kColumns) * kFlagHeight;
        for (int y = 0; y < kFlagHeight; ++y) {
            std::copy_n(flag.begin() + y * kFlagWidth * 4, kFlagWidth * 4,
                        atlas.begin() + ((y0 + y) * atlasWidth + x0) * 4);
        }
        rects.push_back({x0, y0, kFlagWidth, kFlagHeight});
    }
    std::filesystem::create_directories(assets.root() / "atlas");
    if (!stbi_write_png((assets.root() / atlasFile).c_str(), atlasWidth, atlasHeight, 4,
                        atlas.data(), atlasWidth * 4)) {
        throw std::runtime_error("cannot write the flag atlas");
    }
    const std::array<double, 2> size{static_cast<double>(kFlagWidth) / kFlagHeight, 1.0};
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        if (!content::modeInfo(mode).countries) {
            continue;
        }
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const std::string name = std::to_string(i) + "f";
            assets.addAtlasPicture(
                std::to_string(mode) + "/" + name, atlasFile,
                rects[static_cast<std::size_t>(content::baseArea(mode, i).index)], size, name);
        }
    }
}

} // namespace bake
