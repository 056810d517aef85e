#include "Preview.h"

#include "MeshCanvas.h"
#include "Projection.h"
#include "content/AreaCatalogue.h"

namespace bake {

namespace {

/// A mode's pieces at their targets over the faded map, each target marked.
void drawPieces(const Box& world, double pixelsPerUnit, const BakedPictures& pictures,
                const TargetFit& fit, int mode, const std::filesystem::path& file) {
    MeshCanvas canvas(world, pixelsPerUnit);
    canvas.draw(pictures.map, kMapOrigin, kMapScale, 0.35);
    const auto target = [&](int i) {
        const content::AreaKey base = content::baseArea(mode, i);
        return fit
            .points[static_cast<std::size_t>(base.mode)][static_cast<std::size_t>(base.index)];
    };
    for (int i = 0; i < content::areaCount(mode); ++i) {
        canvas.draw(pictures.areas[static_cast<std::size_t>(mode)][static_cast<std::size_t>(i)],
                    target(i), kMapScale, 0.8);
    }
    for (int i = 0; i < content::areaCount(mode); ++i) {
        canvas.dot(target(i), 1.5 * 1.4 / pixelsPerUnit);
    }
    canvas.save(file);
}

} // namespace

void renderPreviews(const std::filesystem::path& folder, const BakedPictures& pictures,
                    const TargetFit& fit) {
    std::filesystem::create_directories(folder);
    const Box whole = worldBoxOf(pictures.map);
    {
        MeshCanvas canvas(whole, 1.5);
        canvas.draw(pictures.map, kMapOrigin, kMapScale);
        canvas.save(folder / "map_zoom50.png");
    }
    {
        // Zoom 400 shows a 1/8 slice: here western Europe, one world unit of that zoom a pixel.
        const double zoom = 400;
        const Box crop{480, 250, 630, 340};
        MeshCanvas canvas(crop, zoom / kMapScale);
        canvas.draw(pictures.map, kMapOrigin, kMapScale);
        canvas.save(folder / "map_zoom400.png");
    }
    {
        MeshCanvas canvas(worldBoxOf(pictures.hint), 1.5);
        canvas.draw(pictures.hint, kMapOrigin, kMapScale);
        canvas.save(folder / "hint_world.png");
    }
    // The sheets show the frame in which every target lies, with a margin, and the crowded
    // or far-off parts at zoom 200.
    const Box sheet{80, -130, 1120, 480};
    const std::pair<const char*, Box> kCrowded[] = {
        {"europe", {500, 220, 680, 330}},
        {"asia", {790, 60, 990, 260}},
        {"americas", {180, 130, 360, 300}},
        // Where pieces meet the seam, and far islands kept with their country.
        {"seam_west", {60, 150, 220, 330}},
        {"seam_east", {960, 240, 1095, 420}},
        {"atlantic", {440, 200, 570, 290}},
        {"tasman", {1000, -80, 1095, 20}},
    };
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        const std::string name = "pieces_mode" + std::to_string(mode);
        drawPieces(sheet, 1.4, pictures, fit, mode, folder / (name + ".png"));
        for (const auto& [part, box] : kCrowded) {
            drawPieces(box, 200 / kMapScale, pictures, fit, mode,
                       folder / (name + "_" + part + ".png"));
        }
    }
}

} // namespace bake
