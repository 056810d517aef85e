#include "FlagAtlas.h"

#include "AreaTable.h"
#include "Shell.h"
#include "content/AreaCatalogue.h"

#include <algorithm>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <stdexcept>
#include <vector>

namespace bake {

namespace {

// The flag shows 54 world units high, of the screen's 600: about 97 pixels on a phone 1080
// pixels high, so a flag of 132 x 99 stays crisp there.
constexpr int kFlagWidth = 132;
constexpr int kFlagHeight = 99;
// Each flag's edge pixels are repeated this far around it, so filtering at its border reads
// its own colour, never its neighbour's.
constexpr int kPadding = 2;
constexpr int kCellWidth = kFlagWidth + 2 * kPadding;
constexpr int kCellHeight = kFlagHeight + 2 * kPadding;
constexpr int kColumns = 15; // keeps the atlas within 2048 pixels, which every phone can load
// The atlas is quantised to a palette (PNG-8): flags are made of few flat colours.
constexpr const char* kQuantise = "pngquant --force --strip --speed 1 --nofs 256 --output ";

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
    const int atlasWidth = kColumns * kCellWidth;
    const int atlasHeight = rows * kCellHeight;
    std::vector<unsigned char> atlas(static_cast<std::size_t>(atlasWidth * atlasHeight * 4), 0);
    const std::filesystem::path scratch = scratchFolder("flags");
    const std::string atlasFile = "atlas/flags.png";
    std::vector<std::array<int, 4>> rects;
    for (int i = 0; i < count; ++i) {
        const std::string code(areaRow(0, i).flag);
        const std::vector<unsigned char> flag =
            rasterise(flagFolder / (code + ".svg"), scratch / (code + ".png"));
        const int x0 = (i % kColumns) * kCellWidth, y0 = (i / kColumns) * kCellHeight;
        for (int y = 0; y < kCellHeight; ++y) {
            const int fy = std::clamp(y - kPadding, 0, kFlagHeight - 1);
            for (int x = 0; x < kCellWidth; ++x) {
                const int fx = std::clamp(x - kPadding, 0, kFlagWidth - 1);
                std::copy_n(flag.begin() + (fy * kFlagWidth + fx) * 4, 4,
                            atlas.begin() + ((y0 + y) * atlasWidth + x0 + x) * 4);
            }
        }
        rects.push_back({x0 + kPadding, y0 + kPadding, kFlagWidth, kFlagHeight});
    }
    std::filesystem::create_directories(assets.root() / "atlas");
    const std::filesystem::path full = scratch / "atlas.png";
    if (!stbi_write_png(full.c_str(), atlasWidth, atlasHeight, 4, atlas.data(), atlasWidth * 4)) {
        throw std::runtime_error("cannot write the flag atlas");
    }
    run(kQuantise + quoted((assets.root() / atlasFile).string()) + " " + quoted(full.string()));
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
