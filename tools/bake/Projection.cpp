/*
 * Converts points between longitude and latitude, the Miller plane, world units and picture units,
 * each step paired with its inverse.
 */
#include "Projection.h"

#include <cmath>
#include <numbers>

namespace bake {

Point toMillerPlane(Point lonLat) {
    const double phi = lonLat.y * std::numbers::pi / 180;
    // Taking 0.4 of the latitude keeps the poles finite: at 90 degrees the tangent is that of 81
    // degrees, about 6.31, and the ordinate comes to about 132.
    const double miller = 1.25 * std::log(std::tan(std::numbers::pi / 4 + 0.4 * phi));
    return {lonLat.x - kCentralMeridian, miller * 180 / std::numbers::pi};
}

Point fromMillerPlane(Point miller) {
    const double y = miller.y * std::numbers::pi / 180;
    const double phi = (std::atan(std::exp(y / 1.25)) - std::numbers::pi / 4) / 0.4;
    return {miller.x + kCentralMeridian, phi * 180 / std::numbers::pi};
}

Point MapFrame::toWorld(Point miller) const {
    return {offsetX + scaleX * miller.x, offsetY + scaleY * miller.y};
}

Point MapFrame::toMiller(Point world) const {
    return {(world.x - offsetX) / scaleX, (world.y - offsetY) / scaleY};
}

Point worldToPicture(Point world) {
    return (world - kMapOrigin) * (1 / kMapScale);
}
Point pictureToWorld(Point picture) {
    return kMapOrigin + picture * kMapScale;
}

} // namespace bake
