#pragma once

#include <GLES3/gl3.h>

/// Hands one part of a frame's triangles to the driver, and waits until the part handed over
/// before it is drawn: a rasteriser on the CPU then holds the bins of two parts at most, and
/// still draws one while the next is binned. Needs fences (OpenGL ES 3) and the context
/// current for its whole life.
class PartPacing {
  public:
    PartPacing() = default;
    ~PartPacing();
    PartPacing(const PartPacing&) = delete;
    PartPacing& operator=(const PartPacing&) = delete;

    /// Whether the current context has fences.
    static bool available();
    void handOver();

  private:
    GLsync previous_ = nullptr;
};
