#pragma once

#include "Geometry.h"

namespace bake {

/// The map's reset layout: picture unit u lies at world kMapOrigin + kMapScale * u.
inline constexpr Point kMapOrigin{572, 192};
inline constexpr double kMapScale = 50;
/// The camera shows this many world units from the bottom of the screen to the top.
inline constexpr double kViewHeight = 600;

/// The Miller plane: x is degrees east of the central meridian, y the Miller ordinate in
/// degrees. The central meridian puts the map's seam in the Bering Strait.
inline constexpr double kCentralMeridian = 11;
/// The map's frame in the Miller plane: x from -kFrameEdge (the seam's west side) to
/// kFrameEdge, a turn of longitude.
inline constexpr double kFrameEdge = 180;
Point toMillerPlane(Point lonLat);
/// Longitude (not wrapped into a turn) and latitude of a point of the Miller plane.
Point fromMillerPlane(Point miller);

/// The fitted affine map from the Miller plane to world units, one scale and offset per axis.
struct MapFrame {
    double offsetX = 0, scaleX = 1, offsetY = 0, scaleY = 1;

    Point toWorld(Point miller) const;
    Point toMiller(Point world) const;
};

/// The frame was fitted once by least squares to the catalogue's fixed coordinates, each
/// paired with the nearest point of its area; it is kept as fitted so that mending an area's
/// shape moves neither the map nor any other area's point.
inline constexpr MapFrame kMapFrame{579.35189691552773, 2.85691054520617, 117.8818175623494,
                                    3.4505130101490167};

Point worldToPicture(Point world);
Point pictureToWorld(Point picture);

} // namespace bake
