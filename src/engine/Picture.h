#pragma once

#include "engine/Vec.h"
#include "render/Mesh.h"

#include <string>
#include <vector>

namespace engine {

/// A region of a raster atlas, for raster pictures.
struct AtlasRegion {
    std::string atlasFile;                   // path under the assets folder
    int x = 0, y = 0, width = 0, height = 0; // pixels, origin top-left
};

/// A picture's mesh simplified for smaller views: no point of it lies farther than
/// `tolerance` (picture units) from the full picture's lines.
struct SimplerMesh {
    float tolerance = 0;
    render::VectorMesh mesh;
};

/// A named drawable with bounds in its own units and its pivot at (0, 0).
struct Picture {
    enum class Kind { Vector, Raster };
    std::string path; // the resource path it was loaded from
    std::string name;
    Kind kind = Kind::Vector;
    Vec2 min;
    Vec2 max;
    render::VectorMesh mesh;          // vector pictures, full detail
    std::vector<SimplerMesh> simpler; // the same coarser and coarser, tolerances rising
    AtlasRegion region;               // raster pictures
    std::vector<Vec2> outline;        // the hit polygon in picture units

    /// The coarsest mesh that still looks whole where one picture unit spans
    /// `pixelsPerUnit` pixels on the screen.
    const render::VectorMesh& meshFor(float pixelsPerUnit) const;

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
};

/// A loaded sound clip.
struct SoundClip {
    std::string path; // the resource path it was loaded from
    std::string file; // the file under the assets folder
};

} // namespace engine
