#pragma once

#include "support/game/GameSession.h"

#include <gtest/gtest.h>

/// Where most game tests begin: the game started headless on a fresh data folder, in English,
/// with its first frame run.
class GameStarted : public testing::Test {
  protected:
    GameStarted() { s.run("frames 1"); }

    TempDir data;
    GameSession s{data};
};
