#pragma once

#include "core/LearningSchedule.h"
#include "engine/ObjectRef.h"
#include "engine/Vec.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

/// The map of what is known: every area of the mode in force laid on the map screen, shaded
/// by its strength on the spaced schedule, with a key and the count of known areas. A press
/// on an area shows its name, and speaks it in a language with a voice.
class KnownMap {
  public:
    /// How an area of each strength looks: its piece's tint, darker the weaker it is, and the
    /// sign and the panel of its name. The signs tell the strengths apart without colour, and
    /// the panels step in lightness alone, as the pieces do.
    struct StrengthLook {
        std::string_view sign;
        engine::Color piece;
        engine::Color panel;
    };
    /// In the order of `Strength`.
    static const std::array<StrengthLook, 4> kLooks;

    /// Opens the map screen on the map of what is known of the mode in force.
    static void Show();
    /// The map screen is left or taken by a game: the key goes.
    static void Leave();
    static bool Shown() { return shown_; }
    /// A press on a piece of the map: its area's name shows (the last one pressed goes back to
    /// its sign alone) and is spoken. A piece of no area is ignored.
    static void Press(engine::ObjectRef piece);
    /// The area whose name shows; none before a press.
    static std::optional<int> Named() { return named_; }

    /// The strength of each area of `mode`, in catalogue order.
    static std::vector<Strength> Strengths(int mode);
    /// How many areas of `mode` have each strength, in the order of `Strength`.
    static std::array<int, 4> Counts(int mode);

    static void ResetToProgramStart();

  private:
    static void layPieces();
    static void writeKey();
    static void writeNames();
    static bool shown_;
    static std::optional<int> named_;
};
