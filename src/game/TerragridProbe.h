#pragma once

#include "game/GameProbe.h"

/// Answers the script runner's and the tests' questions about the game.
class TerragridProbe : public game::GameProbe {
  public:
    void reset() override;
    std::string stateJson() override;
    std::string catalogueJson() override;
    std::optional<engine::Vec3> candidatePosition() override;
    std::optional<engine::Vec3> candidateTarget() override;
    void moveDays(int days) override;
    int placedCount() override;
    bool placeable(engine::Vec3 point) override;
};
