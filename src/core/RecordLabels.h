#pragma once

/// The records where the menu and the settings screen show them.
class RecordLabels {
  public:
    /// The title screen's lines over the start button: the game's name, the chosen mode and
    /// its best time, or none yet.
    static void ShowBest();
    /// In each mode button of the settings screen: its areas placed at the first try.
    static void ShowProgress();
    /// Each time the menu is shown: what the player was not yet told of the records file
    /// (set aside, not saved), or nothing.
    static void ShowNotice();
};
