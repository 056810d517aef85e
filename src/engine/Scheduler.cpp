/*
 * Runs coroutine routines and timed calls for the frame loop. Both a first start and a later pass
 * go through resume and afterResume, which note the pass in which the routine suspended. Stopping
 * a routine only marks its entry and frees its coroutine; compact erases entries after a pass, so
 * indices stay valid while routines start or stop others. Timers live in a separate list, from
 * which runDue takes the earliest due one until none is left.
 */
#include "engine/Scheduler.h"

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <algorithm>
#include <exception>

namespace engine {

// The scheduler owns the coroutine frames, since start took them with release. An entry already
// killed has an empty handle and is not destroyed twice.
Scheduler::~Scheduler() {
    for (RoutineEntry& entry : routines_) {
        if (entry.handle) {
            entry.handle.destroy();
        }
    }
}

// Works by index because a routine may start another during its first run, and that push_back can
// move the entries.
void Scheduler::start(Behaviour& owner, Routine routine) {
    routines_.push_back({owner.ownerId(), routine.release()});
    resume(routines_.size() - 1);
}

void Scheduler::resume(std::size_t index) {
    // While this flag is set, kill only marks the entry dead: a coroutine may be destroyed only
    // when suspended, and a routine may end up stopping itself.
    routines_[index].running = true;
    routines_[index].handle.promise().wait = RoutineWait::None;
    routines_[index].handle.resume();
    afterResume(index);
}

void Scheduler::afterResume(std::size_t index) {
    // The routine may have started others, so the vector may have moved: index again.
    RoutineEntry& entry = routines_[index];
    entry.running = false;
    auto& promise = entry.handle.promise();
    if (promise.failure) {
        try {
            // Rethrowing is the way to get at the stored exception's message. The failure ends
            // this routine alone and does not reach the frame loop.
            std::rethrow_exception(promise.failure);
        } catch (const std::exception& e) {
            Log::write(std::string("routine failed: ") + e.what());
        } catch (...) {
            Log::write("routine failed");
        }
        entry.dead = true;
    }
    // The entry may have been marked dead during the run. Now that running is false, kill can
    // destroy the frame it had to leave.
    if (entry.dead || entry.handle.done()) {
        kill(entry);
        return;
    }
    // A routine that suspends for a fixed step during pass 5 stores 5 and is ready again only in
    // pass 6.
    entry.waitingSince = promise.wait == RoutineWait::FixedStep ? fixedPasses_ : endPasses_;
}

void Scheduler::kill(RoutineEntry& entry) {
    entry.dead = true;
    if (!entry.running && entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

void Scheduler::runWaiting(RoutineWait wait, std::uint64_t& passCounter) {
    const std::uint64_t pass = ++passCounter;
    // Routines started during this pass are appended beyond count, so they are not visited until
    // the next one.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = routines_[i];
        if (!entry.dead && entry.handle && entry.handle.promise().wait == wait &&
            entry.waitingSince < pass) {
            // The entry reference may dangle after this call, because the resumed routine can grow
            // the vector.
            resume(i);
        }
    }
    compact();
}

void Scheduler::runFixedStep() {
    runWaiting(RoutineWait::FixedStep, fixedPasses_);
}
void Scheduler::runEndOfFrame() {
    runWaiting(RoutineWait::EndOfFrame, endPasses_);
}

// A dead entry that still has its handle is one that is running; it stays until afterResume has
// released it.
void Scheduler::compact() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const RoutineEntry& e) { return e.dead && !e.handle; }),
                    routines_.end());
}

void Scheduler::schedule(Behaviour& owner, std::string_view operation, double due,
                         double interval) {
    // The rising order number settles ties, so calls due at the same time run in the order they
    // were scheduled.
    timers_.push_back(
        {owner.ownerId(), &owner, std::string(operation), due, interval, nextTimerOrder_++});
}

void Scheduler::runDue(double now) {
    // Clock values come from summed frame times; a tick due at 3.0 must not slip to the next
    // frame because the sum reads 2.9999999.
    constexpr double kSlack = 1e-9;
    Scene& scene = Scene::current();
    for (;;) {
        // The search starts afresh each round because the called operation may add or drop timers.
        // A call it schedules that is already due runs within this same runDue.
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->due <= now + kSlack && (next == timers_.end() || it->due < next->due ||
                                            (it->due == next->due && it->order < next->order))) {
                next = it;
            }
        }
        if (next == timers_.end()) {
            return;
        }
        // The behaviour pointer may be used only while its owner is alive, so this test comes
        // before any use of it.
        if (!scene.alive(next->owner)) {
            timers_.erase(next);
            continue;
        }
        // Everything needed is copied and the timer is updated or erased before the call, which
        // may invalidate the iterator.
        Behaviour* behaviour = next->behaviour;
        const std::string operation = next->operation;
        if (next->interval > 0) {
            // Counting from the due time, not from now, avoids drift and makes up missed ticks:
            // due at 1 with interval 1, a run at 3.2 calls it for 1, 2 and 3.
            next->due += next->interval;
        } else {
            timers_.erase(next);
        }
        try {
            if (!behaviour->callOperation(operation)) {
                Log::write("no operation named " + operation);
            }
        } catch (const std::exception& e) {
            Log::write(std::string("event failed: ") + e.what());
        }
    }
}

// Routine entries are marked but not erased, as this may happen in the middle of a pass.
void Scheduler::dropObject(ObjectId object) {
    for (RoutineEntry& entry : routines_) {
        if (entry.owner == object) {
            kill(entry);
        }
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [object](const Timer& t) { return t.owner == object; }),
                  timers_.end());
}

// Timers of inactive objects are left in place; only their routines stop.
void Scheduler::dropInactive() {
    Scene& scene = Scene::current();
    for (RoutineEntry& entry : routines_) {
        if (!entry.dead && scene.alive(entry.owner) &&
            !ObjectRef(entry.owner).activeWithAncestors()) {
            kill(entry);
        }
    }
}

std::size_t Scheduler::routineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const RoutineEntry& e) { return !e.dead; }));
}

std::optional<double> Scheduler::nextDue() const {
    const auto earliest =
        std::min_element(timers_.begin(), timers_.end(),
                         [](const Timer& a, const Timer& b) { return a.due < b.due; });
    return earliest == timers_.end() ? std::nullopt : std::optional<double>(earliest->due);
}

} // namespace engine

namespace engine {

// Counts entries that are still live or still hold a coroutine frame although their owner is gone.
std::size_t Scheduler::routinesOfDestroyedObjects() const {
    const Scene& scene = Scene::current();
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [&](const RoutineEntry& e) {
            return (!e.dead || e.handle) && !scene.alive(e.owner);
        }));
}

} // namespace engine
