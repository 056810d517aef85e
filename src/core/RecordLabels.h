#pragma once

/// The records where the menu and the settings screen show them.
class RecordLabels {
  public:
    /// The menu's line under the start button: the chosen mode's best time, or none yet.
    static void ShowBest();
    /// Beside each mode button of the settings screen: its areas placed at the first try.
    static void ShowProgress();
    /// Each time the menu is shown: what the player was not yet told of the records file
    /// (set aside, not saved), or nothing.
    static void ShowNotice();
};
