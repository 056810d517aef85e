#pragma once

#include "engine/Behaviour.h"
#include "engine/ComponentRef.h"
#include "engine/Input.h"
#include "engine/SpriteDisplay.h"

#include <string>

/// Moves things with the pointer: drags an unplaced piece until it snaps onto its area, pans
/// the map when the map or a placed piece is dragged, and zooms with two fingers.
class clickmove : public engine::Behaviour {
  public:
    clickmove();

    /// Touch 0 and touch 1 as this object's pinch step last stored them.
    engine::Finger oldTouch1{0, {0, 0}, engine::FingerPhase::Down};
    engine::Finger oldTouch2{0, {0, 0}, engine::FingerPhase::Down};
    /// The area index this object shows; -1 for none.
    int index = -1;
    /// The name of the picture found when the object started.
    std::string spritename;
    /// During the current drag: the name sound is scheduled or not to be played.
    bool playedflag = false;
    /// The display emptied while an unplaced piece is dragged.
    engine::ComponentRef<engine::SpriteDisplay> piece;

    /// How far left of a finger a dragged piece is drawn, world units, so that the finger does
    /// not hide it; under a mouse pointer it is drawn where it was grabbed.
    static constexpr float kLeadOfFinger = 100;
    /// True while a drag has swapped the candidate's pictures, to be given back at release.
    static bool needRestore;
    /// Presses on this object so far: a glide home gives way to the press that follows it.
    int dragRuns = 0;

    void start() override;
    void onFrame() override;
    void onHitAreaPress() override;
    /// Plays the name sound of this object's area, in a language with a voice.
    void playCountry();

  private:
    engine::Routine drag();
    /// Takes a candidate that was let go without snapping back to its card.
    engine::Routine glideToCard();
    /// Moves the map to the pan `to` in a short glide, then lays the names out there.
    engine::Routine glideView(engine::Vec3 to);
    void identifyArea();
    /// One step of a two-finger zoom: the map point between the fingers stays under them.
    void pinch(const engine::Finger& a, const engine::Finger& b);
    /// The zoom and pan of that step.
    void zoomAndPan(const engine::Finger& a, const engine::Finger& b);
    /// Lays the names out again during a pinch, now and then while it `moved` the map and
    /// once it holds still.
    void layNamesWhilePinching(bool moved);
    /// Engine times, seconds: the pinch last moved the map, the names were last laid out.
    double pinchMovedAt = 0, namesLaidAt = 0;
    void snap(engine::Vec3 target);
};
