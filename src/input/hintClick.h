#pragma once

#include "engine/Behaviour.h"
#include "engine/Vec.h"

/// The hint control: while held, shows the candidate at its place on a whole-world picture
/// instead of the map.
class hintClick : public engine::Behaviour {
  public:
    /// The whole-world picture, from press to release.
    engine::ObjectRef mapHintBig;
    /// The copy of the candidate piece, from press to release.
    engine::ObjectRef mapHintSmall;
    /// The map's and the candidate's local positions at the press.
    engine::Vec3 vecTempBig;
    engine::Vec3 vecTempSmall;

    void onPress() override;
    void onRelease() override;

  private:
    bool shown() const { return mapHintBig.alive(); }
};
