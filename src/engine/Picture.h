#pragma once

#include "engine/EncodedMesh.h"
#include "engine/MappedFile.h"
#include "engine/Vec.h"
#include "render/DrawList.h"
#include "render/Mesh.h"

#include <compare>
#include <cstddef>
#include <memory>
#include <optional>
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
    // Vector pictures: the file and its meshes in it, full detail first and then coarser and
    // coarser. Each is decoded when first asked for: most are only ever drawn at one or two
    // of their levels. The file is given back after each decoding: a simpler mesh needs the
    // bytes of every finer one, the whole file, which is then held for no more than a while.
    MappedFile file;
    std::vector<EncodedMesh> meshes;
    AtlasRegion region;        // raster pictures
    std::vector<Vec2> outline; // the hit polygon in picture units
    /// Vector pictures: the edges kept when it is drawn stretched (round corners); none: the
    /// whole picture stretches alike.
    std::optional<render::Slice> slice;

    /// The coarsest mesh that still looks whole where one picture unit spans
    /// `pixelsPerUnit` pixels on the screen.
    const render::VectorMesh& meshFor(float pixelsPerUnit) const;
    /// The mesh `meshFor` gives, for a use that ends before `scratch` goes: one decoded
    /// before is shared; any other is decoded into `scratch` and not kept, so that a level
    /// only a sampling of the board asks for holds no memory after it.
    const render::VectorMesh& passingMeshFor(float pixelsPerUnit,
                                             render::VectorMesh& scratch) const;
    /// The mesh in full detail.
    const render::VectorMesh& fullMesh() const;
    /// Takes the file, meshes, bounds and outline of `finer`, this picture in more detail
    /// that arrived after it. The meshes decoded so far stay alive: draw lists and the
    /// renderer may still name them.
    void takeDetail(Picture&& finer);
    /// Empties each decoded mesh not asked for since the last call: it stays where it is and
    /// is decoded again, the same, when next asked for. For a time when no one holds on to a
    /// mesh's content to read it later (before a frame's draw list is built).
    void emptyUnaskedMeshes() const;

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }

  private:
    /// The level of `meshes` that `meshFor` gives.
    std::size_t levelFor(float pixelsPerUnit) const;
    /// Mesh `level` of `meshes`, decoded now if it was not; empty when there is none or its
    /// data is damaged (which is logged).
    const render::VectorMesh& decoded(std::size_t level) const;
    /// Decodes mesh `level` (which there is) into `mesh`, logging damaged data.
    void decodeInto(std::size_t level, render::VectorMesh& mesh) const;

    /// A level's mesh, once asked for. It stays where it is for the picture's life, as draw
    /// lists and the renderer hold on to it, but its content may be let go (emptyUnaskedMeshes).
    struct DecodedLevel {
        std::unique_ptr<render::VectorMesh> mesh;
        bool held = false;  // its content is there
        bool asked = false; // since emptyUnaskedMeshes last looked
    };
    mutable std::vector<DecodedLevel> decoded_;                 // by level
    std::vector<std::unique_ptr<render::VectorMesh>> replaced_; // by takeDetail
};

/// Samples [first, first + count) of a sound file, counted at the file's own rate.
struct SampleRange {
    std::size_t first = 0;
    std::size_t count = 0;
    auto operator<=>(const SampleRange&) const = default;
};

/// A loaded sound clip: a whole file, or a range of one that holds several clips.
struct SoundClip {
    std::string path;                 // the resource path it was loaded from
    std::string file;                 // the file under the assets folder
    std::optional<SampleRange> range; // none: the whole file
};

} // namespace engine
