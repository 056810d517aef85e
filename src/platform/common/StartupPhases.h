#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// How long a program's start took, phase by phase, for one log line at its first frame
/// (the benchmarks read it).
class StartupPhases {
  public:
    StartupPhases() : started_(std::chrono::steady_clock::now()) {}

    /// Notes the time since construction at the end of `phase`: now, or `end` for a phase
    /// that ran on another thread.
    void mark(std::string_view phase,
              std::chrono::steady_clock::time_point end = std::chrono::steady_clock::now());
    /// "start-up: window 30 ms, renderer 41 ms, ...".
    std::string line() const { return "start-up: " + phases_; }

  private:
    std::chrono::steady_clock::time_point started_;
    std::string phases_;
};
