#pragma once

#include "engine/ObjectId.h"
#include "engine/Routine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;

/// Runs routines, repeating timers and delayed calls for the frame loop.
class Scheduler {
  public:
    ~Scheduler();

    /// Starts a routine owned by `owner`'s object and runs it at once until its first wait.
    void start(Behaviour& owner, Routine routine);
    /// Resumes the routines that wait for a fixed step and were suspended before this step.
    void runFixedStep();
    /// Resumes the routines that wait for the end of the frame.
    void runEndOfFrame();

    /// Schedules `operation` of `owner` at time `due` (seconds on the frame clock); with an
    /// interval above 0 it repeats every interval.
    void schedule(Behaviour& owner, std::string_view operation, double due, double interval);
    /// Calls every timer and delayed call that is due at `now`, earliest first.
    void runDue(double now);

    /// Stops the routines and timers of a destroyed object.
    void dropObject(ObjectId object);
    /// Stops the routines of objects that are no longer active in the hierarchy.
    void dropInactive();

    std::size_t routineCount() const;
    /// When the earliest timer or delayed call falls due (seconds on the frame clock), or
    /// nothing when there is none.
    std::optional<double> nextDue() const;
    /// Routines still held for objects that no longer exist (always 0 when all is well).
    std::size_t routinesOfDestroyedObjects() const;
    std::size_t timerCount() const { return timers_.size(); }

  private:
    struct RoutineEntry {
        ObjectId owner;
        Routine::Handle handle;
        std::uint64_t waitingSince = 0;
        bool running = false;
        bool dead = false;
    };
    struct Timer {
        ObjectId owner;
        Behaviour* behaviour;
        std::string operation;
        double due;
        double interval;
        std::uint64_t order;
    };

    void resume(std::size_t index);
    void afterResume(std::size_t index);
    void runWaiting(RoutineWait wait, std::uint64_t& passCounter);
    void kill(RoutineEntry& entry);
    void compact();

    std::vector<RoutineEntry> routines_;
    std::vector<Timer> timers_;
    std::uint64_t fixedPasses_ = 0;
    std::uint64_t endPasses_ = 0;
    std::uint64_t nextTimerOrder_ = 0;
};

} // namespace engine
