#pragma once

#include "Geometry.h"

namespace bake {

/// The map's reset layout: picture unit u lies at world kMapOrigin + kMapScale * u.
inline constexpr Point kMapOrigin{572, 192};
inline constexpr double kMapScale = 50;

/// The Miller plane: x is degrees east of the central meridian, y the Miller ordinate in
/// degrees. The central meridian puts the map's seam in the Bering Strait.
inline constexpr double kCentralMeridian = 11;
Point toMillerPlane(Point lonLat);

/// The fitted affine map from the Miller plane to world units, one scale and offset per axis.
struct MapFrame {
    double offsetX = 0, scaleX = 1, offsetY = 0, scaleY = 1;

    Point toWorld(Point miller) const;
    Point toMiller(Point world) const;
};

Point worldToPicture(Point world);
Point pictureToWorld(Point picture);

} // namespace bake
