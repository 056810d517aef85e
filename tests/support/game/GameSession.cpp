/*
 * Runs the headless game by feeding script text to a runner built on the app's engine and probe.
 * Actions go in through run() and results come back as parsed state or log lines; placeAll()
 * alternates the two. The log belongs to the process, not the session, so creating another session
 * empties what an earlier one logged.
 */
#include "support/game/GameSession.h"

#include "content/Modes.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

GameSession::GameSession(const TempDir& data, const Options& options) {
    engine::Log::clear();
    engine::Log::setSink({});
    HeadlessOptions o;
    o.assetsDir = options.assetsDir;
    o.dataDir = data.path();
    o.deviceLanguage = options.deviceLanguage;
    o.screenWidth = options.screenWidth;
    o.screenHeight = options.screenHeight;
    o.pixelsPerMm = options.pixelsPerMm;
    o.seed = options.seed;
    app_ = std::make_unique<HeadlessApp>(o);
    EXPECT_TRUE(app_->loaded()) << app_->loadError();
    runner_ = std::make_unique<game::ScriptRunner>(app_->engine(), app_->probe(), out_);
}

void GameSession::run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream errors;
    // A failed ASSERT returns from this method only; the calling test carries on, marked as
    // failed.
    ASSERT_EQ(runner_->run(in, errors), 0) << errors.str();
}

nlohmann::json GameSession::state() {
    return nlohmann::json::parse(runner_->stateJson());
}

const std::vector<std::string>& GameSession::log() const {
    return engine::Log::lines();
}

std::size_t GameSession::logCount(const std::string& line, std::size_t from) const {
    const auto& lines = log();
    // from must not exceed the number of lines, or the start iterator passes the end.
    return static_cast<std::size_t>(
        std::count(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), line));
}

bool GameSession::loggedStarting(const std::string& prefix) const {
    return std::any_of(log().begin(), log().end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

std::vector<std::string> GameSession::logSince(std::size_t from) const {
    return {log().begin() + static_cast<std::ptrdiff_t>(from), log().end()};
}

void GameSession::placeAll() {
    const int pieces = state()["PiecesCount"].get<int>();
    // The state is read afresh on each pass, and the piece count bounds the loop should
    // CurrentCountry never turn negative.
    for (int i = 0; i < pieces && state()["CurrentCountry"].get<int>() >= 0; ++i) {
        run("place");
    }
}

std::string GameSession::chooseMode(int mode) {
    return "click BUTTONSETTING\nclick " + content::modeButtonKey(mode) +
           "\nclick BUTTONSETTINGRETURN\n";
}
