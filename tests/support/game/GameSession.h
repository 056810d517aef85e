#pragma once

#include "game/script/ScriptRunner.h"
#include "platform/headless/HeadlessApp.h"
#include "support/engine/TempDir.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

/// The real game, headless, with its own data folder: one program run. Several sessions
/// over one data folder are successive runs of the program.
class GameSession {
  public:
    struct Options {
        std::string deviceLanguage = "English";
        int screenWidth = 1280;
        int screenHeight = 720;
        float pixelsPerMm = 0; // 0: a 6.1-inch phone's for the screen's height
        std::uint64_t seed = 1;
        std::string assetsDir = TERRAGRID_ASSETS_DIR;
    };
    explicit GameSession(const TempDir& data) : GameSession(data, Options{}) {}
    GameSession(const TempDir& data, const Options& options);

    /// Runs script lines (separated by newlines); fails the test on a script error.
    void run(const std::string& script);
    /// The state snapshot the script runner prints.
    nlohmann::json state();
    /// What the script runner printed (state and catalogue lines).
    std::string output() const { return out_.str(); }
    /// The debug log lines of this run so far.
    const std::vector<std::string>& log() const;
    /// How many log lines, from line `from` on, are exactly `line`.
    std::size_t logCount(const std::string& line, std::size_t from = 0) const;
    /// Whether a log line is exactly `line`.
    bool logged(const std::string& line) const { return logCount(line) > 0; }
    /// Whether a log line starts with `prefix`.
    bool loggedStarting(const std::string& prefix) const;
    /// The log lines from line `from` on.
    std::vector<std::string> logSince(std::size_t from) const;
    /// The script lines that choose a mode on the settings screen and go back to the menu.
    static std::string chooseMode(int mode);
    /// Places every remaining piece of the current game.
    void placeAll();

    engine::Engine& engine() { return app_->engine(); }
    game::ScriptRunner& runner() { return *runner_; }

  private:
    std::unique_ptr<HeadlessApp> app_;
    std::ostringstream out_;
    std::unique_ptr<game::ScriptRunner> runner_;
};
