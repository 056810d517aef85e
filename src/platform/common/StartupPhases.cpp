/*
 * Builds the start-up line piece by piece; times are cumulative since construction, not each
 * phase's own length.
 */
#include "StartupPhases.h"

void StartupPhases::mark(std::string_view phase, std::chrono::steady_clock::time_point end) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(end - started_);
    phases_ += (phases_.empty() ? "" : ", ") + std::string(phase) + " " +
               std::to_string(ms.count()) + " ms";
}
