#pragma once

/// The day the spaced schedule reads: the device's today, moved by whole days where tools ask
/// (the script runner's `days N`), so that a schedule can be played through in a test.
class LearningClock {
  public:
    /// Days since 1970-01-01.
    static int Today();
    static void MoveDays(int days);
    static void ResetToProgramStart();

  private:
    static int moved_;
};
