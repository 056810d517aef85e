#include "StartupPhases.h"

void StartupPhases::mark(std::string_view phase) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started_);
    phases_ += (phases_.empty() ? "" : ", ") + std::string(phase) + " " +
               std::to_string(ms.count()) + " ms";
}
