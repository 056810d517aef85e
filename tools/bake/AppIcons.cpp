#include "AppIcons.h"

#include "MeshCanvas.h"
#include "Projection.h"

#include <algorithm>
#include <array>

namespace bake {

namespace {

constexpr std::array kIconSizes{192, 512};
// Drawn this many times larger, then shrunk: smooth coasts without seams between triangles.
constexpr int kOversample = 4;
// The sea behind the map in the game (its renderer's background).
constexpr double kSeaRed = 164 / 255.0, kSeaGreen = 201 / 255.0, kSeaBlue = 228 / 255.0;
// The share of the icon's width the world takes.
constexpr double kWorldWidth = 0.9;

} // namespace

void bakeAppIcons(const AssetFolder& assets, const engine::VectorPictureData& world) {
    const Box box = worldBoxOf(world);
    const double side = std::max(box.width(), box.height()) / kWorldWidth;
    const Point centre = box.centre();
    const Box square{centre.x - side / 2, centre.y - side / 2, centre.x + side / 2,
                     centre.y + side / 2};
    std::filesystem::create_directories(assets.root() / "icons");
    for (const int size : kIconSizes) {
        MeshCanvas canvas(square, size * kOversample / side);
        canvas.paint(kSeaRed, kSeaGreen, kSeaBlue);
        canvas.draw(world, kMapOrigin, kMapScale);
        canvas.save(assets.root() / "icons" / ("icon-" + std::to_string(size) + ".png"),
                    kOversample);
    }
}

} // namespace bake
