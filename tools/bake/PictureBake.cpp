/*
 * Bakes the game's vector pictures into the asset folder and returns the full-detail map, hint and
 * area pictures. The fixed pictures go first, then the shapes of all modes are projected into
 * world units and given their looks, and last comes one picture per area. The map, the hint and
 * the pieces go through the same fitted frame, so their coordinates agree. An area that stands for
 * another mode's area reuses that one's results, which makes the order of the modes matter.
 */
#include "PictureBake.h"

#include "AreaPlacement.h"
#include "PieceLooks.h"
#include "PiecePictures.h"
#include "WorldPictures.h"
#include "content/AreaCatalogue.h"

namespace bake {

BakedPictures bakePictures(AssetFolder& assets, const GeoData& geo, const ModeShapes& shapes,
                           const TargetFit& fit) {
    BakedPictures baked;
    const LevelledPicture map = buildWorldMap(geo, fit.frame);
    const LevelledPicture hint = buildHintWorld(geo, fit.frame);
    assets.addLevelledPicture("map_red", "map_red", map);
    assets.addLevelledPicture("hint_world", "hint_world", hint);
    baked.map = map.full;
    baked.hint = hint.full;
    assets.addVectorPicture("grab", "grab", buildGrabPicture());
    assets.addVectorPicture("Point", "Point", buildRestingPicture());
    assets.addVectorPicture("spot", "spot", buildSpotPicture());
    assets.addVectorPicture("ring", "ring", buildRingPicture());
    // Its round corners keep their shape on buttons of every size.
    assets.addVectorPicture("button", "button", buildButtonPicture(),
                            std::array{kButtonCornerRadius, kButtonCornerRadius,
                                       kButtonCornerRadius, kButtonCornerRadius});
    // Both tables are filled for all modes before any piece is built, since the second loop reads
    // them by the base area's mode and index.
    ModeShapes worldShapes;
    std::array<std::vector<PieceLook>, content::kModeCount> looks;
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        const auto m = static_cast<std::size_t>(mode);
        for (const AreaShape& shape : shapes[m]) {
            worldShapes[m].push_back(shape.mapped([&](Point p) { return fit.frame.toWorld(p); }));
        }
        looks[m] = modeLooks(mode, geo, fit.frame, worldShapes[m], fit.points[m]);
    }
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const content::AreaKey base = content::baseArea(mode, i);
            const auto m = static_cast<std::size_t>(base.mode);
            const auto b = static_cast<std::size_t>(base.index);
            const std::string name = std::to_string(i);
            const std::string key = std::to_string(mode) + "/" + name;
            const std::string baseKey =
                std::to_string(base.mode) + "/" + std::to_string(base.index);
            auto& areas = baked.areas[static_cast<std::size_t>(mode)];
            // Where the seam parts a piece, its card shows it whole, "m/ic".
            const std::optional<AreaShape> whole = wholeAcrossSeam(shapes[m][b]);
            // The base's mode must have a lower number than this one, or its picture would not yet
            // be in `baked.areas` to copy.
            if (base.mode != mode) {
                // Mode 1 repeats mode 0's countries, drawn alike: it shares their files and
                // only names them by its own indices.
                areas.push_back(baked.areas[m][b]);
                areas.back().name = name;
                assets.shareVectorPicture(key, baseKey, name);
                // The base's shape decides here too, so the "c" entry is shared exactly when the
                // base wrote one: with base 0/5, area 1/7 shares 0/5c as 1/7c.
                if (whole) {
                    assets.shareVectorPicture(key + "c", baseKey + "c", name);
                }
                continue;
            }
            const LevelledPicture piece =
                buildAreaPicture(worldShapes[m][b], fit.points[m][b], looks[m][b], name);
            // Only the full level is kept for the caller; a coarse one, if the piece has it, goes
            // just to the assets.
            areas.push_back(piece.full);
            assets.addLevelledPicture(key, key, piece);
            if (whole) {
                const AreaShape world =
                    whole->mapped([&](Point p) { return fit.frame.toWorld(p); });
                assets.addVectorPicture(
                    key + "c", key + "c",
                    buildCardPicture(world, fit.points[m][b], looks[m][b], name));
            }
        }
    }
    return baked;
}

} // namespace bake
