#pragma once

#include <cmath>

namespace engine {

/// A point or size in the plane, in world units unless stated otherwise.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// A position or scale in the scene; z orders drawing (smaller is nearer the viewer).
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};

/// Distance between two points.
inline float distance(Vec2 a, Vec2 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

/// Component by component product: a vector scaled by a scale.
constexpr Vec3 multiply(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

/// Component by component quotient: a vector unscaled by a scale. A zero scale has no inverse;
/// its component is kept as it is rather than made infinite.
constexpr Vec3 divide(Vec3 a, Vec3 b) {
    return {b.x == 0.0f ? a.x : a.x / b.x, b.y == 0.0f ? a.y : a.y / b.y,
            b.z == 0.0f ? a.z : a.z / b.z};
}

/// An RGBA colour, each channel 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
};

} // namespace engine
