#include "Preview.h"

#include "MeshCanvas.h"
#include "Projection.h"
#include "content/AreaCatalogue.h"

namespace bake {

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
    // The sheets show the frame in which every target lies, with a margin.
    const Box sheet{80, -130, 1120, 480};
    for (int mode = 0; mode < 8; ++mode) {
        MeshCanvas canvas(sheet, 1.4);
        canvas.draw(pictures.map, kMapOrigin, kMapScale, 0.35);
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const content::AreaKey base = content::baseArea(mode, i);
            const Point target = fit.points[static_cast<std::size_t>(base.mode)]
                                           [static_cast<std::size_t>(base.index)];
            canvas.draw(pictures.areas[static_cast<std::size_t>(mode)][static_cast<std::size_t>(i)],
                        target, kMapScale, 0.8);
        }
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const content::AreaKey base = content::baseArea(mode, i);
            canvas.dot(fit.points[static_cast<std::size_t>(base.mode)]
                                 [static_cast<std::size_t>(base.index)],
                       1.5);
        }
        canvas.save(folder / ("pieces_mode" + std::to_string(mode) + ".png"));
    }
}

} // namespace bake
