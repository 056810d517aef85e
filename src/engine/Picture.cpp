/*
 * Picks a picture's level of detail for a screen scale and decodes it from the file when it is
 * needed. Kept levels go through decoded, which marks them as asked for; passingMeshFor may fill
 * the caller's scratch mesh instead. Meshes handed out keep their address, so levels are emptied
 * or set aside rather than destroyed.
 */
#include "engine/Picture.h"

#include "engine/Log.h"

#include <span>

namespace engine {

namespace {

// A simplified outline may stray this far from the true one, in screen pixels: a coast
// then looks the same as in full detail, at a fraction of the triangles.
constexpr float kMostErrorPixels = 0.75f;

} // namespace

std::size_t Picture::levelFor(float pixelsPerUnit) const {
    std::size_t chosen = 0;
    // The tolerances must rise with the level, as the first one too coarse ends the search. With
    // tolerances 0, 0.5 and 2 at one pixel per unit, 0.5 passes and 2 does not, giving level 1; at
    // two pixels per unit, 0.5 spans 1 pixel and level 0 stays.
    for (std::size_t level = 1; level < meshes.size(); ++level) {
        if (meshes[level].tolerance * pixelsPerUnit > kMostErrorPixels) {
            break;
        }
        chosen = level;
    }
    return chosen;
}

const render::VectorMesh& Picture::meshFor(float pixelsPerUnit) const {
    return decoded(levelFor(pixelsPerUnit));
}

const render::VectorMesh& Picture::passingMeshFor(float pixelsPerUnit,
                                                  render::VectorMesh& scratch) const {
    const std::size_t level = levelFor(pixelsPerUnit);
    if (level >= meshes.size() || (level < decoded_.size() && decoded_[level].held)) {
        return decoded(level);
    }
    decodeInto(level, scratch);
    return scratch;
}

const render::VectorMesh& Picture::fullMesh() const {
    return decoded(0);
}

void Picture::takeDetail(Picture&& finer) {
    for (DecodedLevel& level : decoded_) {
        if (level.mesh) {
            replaced_.push_back(std::move(level.mesh));
        }
    }
    decoded_.clear();
    file = std::move(finer.file);
    meshes = std::move(finer.meshes);
    min = finer.min;
    max = finer.max;
    outline = std::move(finer.outline);
}

const render::VectorMesh& Picture::decoded(std::size_t level) const {
    static const render::VectorMesh kNone;
    if (level >= meshes.size()) {
        return kNone;
    }
    if (decoded_.size() < meshes.size()) {
        decoded_.resize(meshes.size());
    }
    DecodedLevel& at = decoded_[level];
    if (!at.mesh) {
        at.mesh = std::make_unique<render::VectorMesh>();
    }
    if (!at.held) {
        decodeInto(level, *at.mesh);
        // Set even when decoding failed, so that damaged data is not decoded and logged again at
        // each use.
        at.held = true;
    }
    at.asked = true;
    return *at.mesh;
}

void Picture::emptyUnaskedMeshes() const {
    // A level asked for since the last call survives this one, which clears its mark; the next
    // call empties it unless it was asked for again.
    for (DecodedLevel& level : decoded_) {
        // A mesh that decoded to nothing (damaged data, logged once) stays as it is.
        if (level.held && !level.asked && !level.mesh->vertices.empty()) {
            *level.mesh = {};
            level.held = false;
        }
        level.asked = false;
    }
}

void Picture::decodeInto(std::size_t level, render::VectorMesh& mesh) const {
    const std::string error = decodeMesh(file.bytes(), meshes, level, min, max, mesh);
    file.letGo();
    if (!error.empty()) {
        Log::write("assets: damaged picture " + path + ": " + error);
    }
}

} // namespace engine
