#pragma once

#include "core/AreaField.h"
#include "core/PieceRaster.h"
#include "engine/Picture.h"
#include "engine/Vec.h"

#include <optional>

/// The corners of the world rectangle a picture drawn at `at` with `scale` may cover, its fine
/// strokes (`offsetUnit` world units per offset step) at their widest.
struct DrawnBounds {
    engine::Vec2 min, max;
};
DrawnBounds drawnBounds(const engine::Picture& picture, engine::Vec2 at, float scale,
                        float offsetUnit);

/// An area's point farthest from the edge of its cells in `field` (its pole of
/// inaccessibility on the grid), among equals the one nearest the middle of its cells (on a
/// river, all of whose cells lie near an edge, the middle of its course); where it shows at
/// no cell centre, the middle of its largest triangle; none where it does not show at all.
std::optional<engine::Vec2> poleOf(const PieceRaster& raster, const AreaField& field, int area);

/// The pole of a whole picture drawn at `at` with `scale`, as a marker stands on it: sampled
/// finely enough for its shape, its fine strokes `offsetUnit` (world units per offset step)
/// wide.
std::optional<engine::Vec2> insidePoint(const engine::Picture& picture, engine::Vec2 at,
                                        float scale, float offsetUnit);
