/*
 * Keeps one fence outstanding, so each hand-over waits for the part before it, not its own.
 */
#include "PartPacing.h"

#include <cstring>

PartPacing::~PartPacing() {
    if (previous_) {
        glDeleteSync(previous_);
    }
}

bool PartPacing::available() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    constexpr const char kEs3[] = "OpenGL ES 3";
    return version != nullptr && std::strncmp(version, kEs3, sizeof kEs3 - 1) == 0;
}

void PartPacing::handOver() {
    GLsync handed = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Flushed before the wait, so the driver has the new part while the older one finishes.
    glFlush();
    if (previous_) {
        glClientWaitSync(previous_, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(previous_);
    }
    previous_ = handed;
}
