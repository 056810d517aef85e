#pragma once

/// While a piece is dragged, the controls and texts over the map that its point passes under
/// fade, so that the place the player aims at shows through them.
class ControlFade {
  public:
    /// Each frame of the map screen: fades what lies under the dragged piece's point and
    /// shows the rest whole.
    static void Follow();
    /// Shows whatever is faded whole again.
    static void Reset();
};
