/*
 * Picks fill colours for countries. mapColourOf turns a feature's scheme number into a palette
 * index, and mapFill and placedFill expect such an index without checking it. Alpha is carried
 * through unchanged by both adjustments.
 */
#include "MapColours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {

namespace {

// Calm pastel fills for the seven colours of the scheme.
constexpr std::array<Rgba, 7> kCalmFills = {{
    {233, 214, 165},
    {196, 221, 170},
    {240, 196, 176},
    {206, 196, 226},
    {246, 231, 161},
    {181, 214, 205},
    {228, 190, 210},
}};

// How much further from grey a placed country's colour is, and how much darker.
constexpr double kPlacedSaturation = 1.7;
constexpr double kPlacedShade = 0.92;

// Clamping comes before the cast so that overshooting values stop at 0 or 255 instead of wrapping.
std::uint8_t channel(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

} // namespace

int mapColourOf(const Feature& country) {
    const auto c = country.numbers.find("mapcolor7");
    // The property counts from 1. A missing one gives index 0, and 9 would be held at 6.
    const int index = c == country.numbers.end() ? 1 : static_cast<int>(c->second);
    return std::clamp(index - 1, 0, static_cast<int>(kCalmFills.size()) - 1);
}

Rgba mapFill(int mapColour) {
    return kCalmFills[static_cast<std::size_t>(mapColour)];
}

Rgba placedFill(int mapColour) {
    const Rgba c = mapFill(mapColour);
    const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    const auto stronger = [&](std::uint8_t v) {
        // Moves each channel away from grey, then darkens it. For {233, 214, 165} grey is 214.31,
        // and the result is {226, 197, 120}.
        return channel((grey + (v - grey) * kPlacedSaturation) * kPlacedShade);
    };
    return {stronger(c.r), stronger(c.g), stronger(c.b), c.a};
}

Rgba shaded(Rgba colour, double factor) {
    return {channel(colour.r * factor), channel(colour.g * factor), channel(colour.b * factor),
            colour.a};
}

} // namespace bake
