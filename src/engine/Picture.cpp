#include "engine/Picture.h"

namespace engine {

namespace {

// A simplified outline may stray this far from the true one, in screen pixels: a coast
// then looks the same as in full detail, at a fraction of the triangles.
constexpr float kMostErrorPixels = 0.75f;

} // namespace

const render::VectorMesh& Picture::meshFor(float pixelsPerUnit) const {
    const render::VectorMesh* chosen = &mesh;
    for (const SimplerMesh& s : simpler) {
        if (s.tolerance * pixelsPerUnit > kMostErrorPixels) {
            break;
        }
        chosen = &s.mesh;
    }
    return *chosen;
}

} // namespace engine
