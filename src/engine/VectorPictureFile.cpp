/*
 * Reads binary vector pictures in two stages. readEncodedVectorPicture walks the data once, checks
 * its structure and notes where each mesh's blocks lie; decodeMesh then unpacks one level from the
 * same bytes. The meshes share a growing pool of vertices: each adds its new ones and may refer to
 * those of earlier meshes, so a level needs the vertex blocks of all levels before it.
 * readVectorPicture runs both stages for every level. The mesh functions return an error text,
 * empty on success, while the two picture readers return a Result.
 */
#include "engine/VectorPictureFile.h"

#include "engine/MeshDecoding.h"
#include "engine/VectorPictureLayout.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace engine {

namespace {

// An outline point is two 32-bit floats, x and y.
constexpr std::size_t kPointBytes = 8;

/// Reads little-endian fields one after another; every read checks the remaining size.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    // pos_ never passes the end, so the subtraction cannot wrap, whereas pos_ + count could
    // overflow for a huge count.
    bool has(std::size_t count) const { return bytes_.size() - pos_ >= count; }
    bool atEnd() const { return pos_ == bytes_.size(); }

    template <typename T> std::optional<T> read() {
        // A failed read leaves the position unchanged. After one fails, later reads of the same
        // size fail too, so callers reading a run of equal fields need to test only the last.
        if (!has(sizeof(T))) {
            return std::nullopt;
        }
        T value;
        // Copied with memcpy because a field can start at any byte, aligned for T or not.
        std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return value;
    }

    std::optional<std::string> readString(std::size_t length) {
        if (!has(length)) {
            return std::nullopt;
        }
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return text;
    }

    /// Reads a u32 count of items of `itemBytes` each, refusing counts the data cannot hold.
    std::optional<std::uint32_t> readCount(std::size_t itemBytes) {
        const auto count = read<std::uint32_t>();
        // A count of 3 with 8-byte items needs 24 bytes left. This lets a caller reserve memory by
        // the count without exceeding what the data can back.
        if (!count || !has(static_cast<std::size_t>(*count) * itemBytes)) {
            return std::nullopt;
        }
        return count;
    }

    /// Reads a u32 length and gives that many bytes.
    std::optional<std::span<const std::byte>> readBlock() {
        const auto length = readCount(1);
        if (!length) {
            return std::nullopt;
        }
        // A view into the input, not a copy; readMesh relies on this to turn the block's address
        // into an offset.
        const auto block = bytes_.subspan(pos_, *length);
        pos_ += *length;
        return block;
    }

  private:
    std::span<const std::byte> bytes_;
    std::size_t pos_ = 0;
};

bool finite(float a, float b) {
    return std::isfinite(a) && std::isfinite(b);
}

/// Reads the sources of `count` vertices into `sources`: the place of each in the pool of the
/// picture's vertices, where `poolSize` are already and the mesh's new ones follow in order.
/// An empty block: every vertex is new. Gives how many are new, or nothing when damaged.
std::optional<std::uint32_t> readSources(std::span<const std::byte> block, std::uint32_t count,
                                         std::uint32_t poolSize,
                                         std::vector<std::uint32_t>& sources) {
    sources.resize(count);
    if (block.empty()) {
        for (std::uint32_t i = 0; i < count; ++i) {
            sources[i] = poolSize + i;
        }
        return count;
    }
    std::uint32_t fresh = 0;
    // Starting at -1 makes a first step of 0 name vertex 0.
    std::int64_t last = -1;
    std::size_t at = 0;
    // The low bits of each byte carry the value, lowest group first; a byte greater than kLow says
    // that another follows.
    constexpr unsigned kLow = (1u << tgv::kSourceBitsPerByte) - 1;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint64_t zigzag = 0;
        for (unsigned shift = 0;; shift += tgv::kSourceBitsPerByte) {
            // Refuses a number that is cut off by the end of the block or runs on too long, which
            // also keeps the shift below 64 bits.
            if (at == block.size() || shift > 35) {
                return std::nullopt;
            }
            const auto byte = std::to_integer<unsigned>(block[at++]);
            zigzag |= std::uint64_t{byte & kLow} << shift;
            if (byte <= kLow) {
                break;
            }
        }
        // Undoes the zigzag coding, which keeps small negative steps short: 0, 1, 2, 3 stand for
        // 0, -1, 1, -2.
        const auto step =
            static_cast<std::int64_t>(zigzag >> 1) ^ -static_cast<std::int64_t>(zigzag & 1);
        // Steps are relative to the vertex after the previous one, so a run in order is all zeros.
        // After 4, a step of 0 gives 5 and a step of -2 gives 3.
        last += step + 1;
        // A source is a vertex already in the pool or the next new one.
        if (last < 0 || last > std::int64_t{poolSize} + fresh) {
            return std::nullopt;
        }
        // New vertices must first appear in order. With a pool of 10, source 10 is the first new
        // one, and 11 is accepted only after it.
        if (last == std::int64_t{poolSize} + fresh) {
            ++fresh;
        }
        sources[i] = static_cast<std::uint32_t>(last);
    }
    // Bytes left over after the last vertex count as damage too.
    return at == block.size() ? std::optional(fresh) : std::nullopt;
}

/// One stored mesh: its tolerance, then the sources of its vertices, its new vertices and its
/// indices, checked but not decoded; `poolSize` vertices came before it. Empty: it is whole.
std::string readMesh(ByteReader& in, std::span<const std::byte> bytes, std::uint32_t poolSize,
                     EncodedMesh& mesh) {
    const auto t = in.read<float>();
    const auto vertexCount = in.read<std::uint32_t>(), indexCount = in.read<std::uint32_t>();
    // All three fields are four bytes long, so if the last was read, the first two were as well
    // and may be dereferenced.
    if (!indexCount || !std::isfinite(*t)) {
        return "vector picture mesh header is cut short";
    }
    // Checked before anything is allocated: with an empty source block, the vertex count is not
    // backed by any bytes, yet readSources resizes to it.
    if (*vertexCount > tgv::kMostItems || *indexCount > tgv::kMostItems || *indexCount % 3 != 0) {
        return "vector picture mesh counts are too large or not triangles";
    }
    // Each block is read only if the one before it was, so testing indexData covers all three.
    const auto sourceData = in.readBlock();
    const auto vertexData = sourceData ? in.readBlock() : std::nullopt;
    const auto indexData = vertexData ? in.readBlock() : std::nullopt;
    if (!indexData) {
        return "vector picture mesh data is cut short";
    }
    std::vector<std::uint32_t> sources;
    const auto fresh = readSources(*sourceData, *vertexCount, poolSize, sources);
    if (!fresh) {
        return "vector picture vertex sources are damaged";
    }
    // Offsets are stored rather than pointers, so the result can be used with another view of the
    // same data. They count from the start of bytes, which must be the span the reader runs over.
    const auto at = [&](std::span<const std::byte> block) {
        return static_cast<std::size_t>(block.data() - bytes.data());
    };
    mesh = {*t,
            *vertexCount,
            *indexCount,
            *fresh,
            at(*sourceData),
            sourceData->size(),
            at(*vertexData),
            vertexData->size(),
            at(*indexData),
            indexData->size()};
    return {};
}

} // namespace

// Needs a level below meshes.size(), the bytes the offsets were taken from, and an empty mesh,
// since vertices are appended to it. On failure the mesh is reset, so no half-decoded data is left
// in it.
std::string decodeMesh(std::span<const std::byte> bytes, std::span<const EncodedMesh> meshes,
                       std::size_t level, Vec2 min, Vec2 max, render::VectorMesh& mesh) {
    const tgv::Quantiser x{min.x, max.x}, y{min.y, max.y};
    const EncodedMesh& encoded = meshes[level];
    std::size_t poolSize = 0;
    // With 100, 20 and 5 new vertices, level 1 needs a pool of 120 and level 2 one of 125.
    for (std::size_t m = 0; m <= level; ++m) {
        poolSize += meshes[m].newVertexCount;
    }
    std::vector<tgv::StoredVertex> pool(poolSize);
    std::size_t filled = 0;
    for (std::size_t m = 0; m <= level; ++m) {
        // Each mesh's new vertices were packed as a buffer of their own, so each is unpacked
        // separately into its place in the pool.
        if (!decodeVertexBuffer(pool.data() + filled, meshes[m].newVertexCount,
                                sizeof(tgv::StoredVertex),
                                bytes.subspan(meshes[m].vertexAt, meshes[m].vertexBytes))) {
            mesh = {};
            return "vector picture mesh data is damaged";
        }
        filled += meshes[m].newVertexCount;
    }
    std::vector<std::uint32_t> sources;
    // The pool as it was before this level, 100 for level 1 in the example above. The check that
    // follows compares an optional with a count: an empty one equals no number, so damage and a
    // differing count are both caught.
    const auto poolBefore = static_cast<std::uint32_t>(poolSize - encoded.newVertexCount);
    // Checked when the file was read, and again: a mapped file is read afresh from the disk.
    if (readSources(bytes.subspan(encoded.sourcesAt, encoded.sourcesBytes), encoded.vertexCount,
                    poolBefore, sources) != encoded.newVertexCount) {
        mesh = {};
        return "vector picture vertex sources are damaged";
    }
    mesh.indices.resize(encoded.indexCount);
    if (!decodeIndexBuffer(mesh.indices.data(), mesh.indices.size(),
                           bytes.subspan(encoded.indexAt, encoded.indexBytes))) {
        mesh = {};
        return "vector picture mesh data is damaged";
    }
    for (const std::uint32_t index : mesh.indices) {
        // Indices refer to this mesh's own vertex list, not to the pool, hence the limit of
        // vertexCount.
        if (index >= encoded.vertexCount) {
            mesh = {};
            return "vector picture index out of range";
        }
    }
    mesh.vertices.reserve(sources.size());
    for (const std::uint32_t source : sources) {
        const tgv::StoredVertex& v = pool[source];
        // Only the position is stored quantised, within the picture's bounds; colour and offsets
        // are taken over as they are.
        mesh.vertices.push_back(
            {x.load(v.x), y.load(v.y), v.r, v.g, v.b, v.a, v.offsetX, v.offsetY});
    }
    return {};
}

Result<EncodedVectorPicture> readEncodedVectorPicture(std::span<const std::byte> bytes) {
    using Failure = Result<EncodedVectorPicture>;
    ByteReader in(bytes);
    EncodedVectorPicture picture;
    const auto magic = in.readString(sizeof(tgv::kMagic));
    // The first three bytes identify the format and the fourth is its version, so a file of
    // another version gets its own message.
    if (!magic || std::memcmp(magic->data(), tgv::kMagic, 3) != 0) {
        return Failure::failure("not a vector picture (bad magic)");
    }
    if ((*magic)[3] != tgv::kMagic[3]) {
        return Failure::failure(std::string("vector picture of version ") + (*magic)[3] +
                                ", this program reads version " + tgv::kMagic[3]);
    }
    const auto nameLength = in.readCount(1);
    const auto name = nameLength ? in.readString(*nameLength) : std::nullopt;
    if (!name) {
        return Failure::failure("vector picture name is cut short");
    }
    picture.name = *name;

    const auto minX = in.read<float>(), minY = in.read<float>();
    const auto maxX = in.read<float>(), maxY = in.read<float>();
    // Testing maxY covers all four reads. A picture of zero width or height is accepted.
    if (!maxY || !finite(*minX, *minY) || !finite(*maxX, *maxY) || *minX > *maxX || *minY > *maxY) {
        return Failure::failure("vector picture bounds are missing or invalid");
    }
    picture.min = {*minX, *minY};
    picture.max = {*maxX, *maxY};

    const auto meshCount = in.read<std::uint32_t>();
    if (!meshCount || *meshCount == 0 || *meshCount > tgv::kMostMeshes) {
        return Failure::failure("vector picture mesh count is missing or out of range");
    }
    std::uint32_t poolSize = 0;
    for (std::uint32_t m = 0; m < *meshCount; ++m) {
        EncodedMesh mesh;
        if (const std::string error = readMesh(in, bytes, poolSize, mesh); !error.empty()) {
            return Failure::failure(error);
        }
        poolSize += mesh.newVertexCount;
        // The first mesh must have tolerance 0 and each later one a greater tolerance than the
        // last: 0, 0.5, 2 passes, while 0, 0.5, 0.5 is refused.
        const float finer = m <= 1 ? 0 : picture.meshes.back().tolerance;
        if (m == 0 ? mesh.tolerance != 0 : mesh.tolerance <= finer) {
            return Failure::failure("vector picture meshes are not coarser one after another");
        }
        picture.meshes.push_back(mesh);
    }

    const auto outlineCount = in.readCount(kPointBytes);
    if (!outlineCount) {
        return Failure::failure("vector picture outline is cut short");
    }
    picture.outline.reserve(*outlineCount);
    for (std::uint32_t i = 0; i < *outlineCount; ++i) {
        // readCount has made sure that all the points are there, so the reads cannot come back
        // empty. The braces fix the order of evaluation, x before y; a call with parentheses would
        // not.
        const Vec2 p{*in.read<float>(), *in.read<float>()};
        if (!finite(p.x, p.y)) {
            return Failure::failure("vector picture outline point is not finite");
        }
        picture.outline.push_back(p);
    }
    if (!in.atEnd()) {
        return Failure::failure("vector picture has trailing bytes");
    }
    return picture;
}

// Every level is unpacked at once, and each decodeMesh call rebuilds the pool from the first mesh.
Result<VectorPictureData> readVectorPicture(std::span<const std::byte> bytes) {
    auto encoded = readEncodedVectorPicture(bytes);
    if (!encoded) {
        return Result<VectorPictureData>::failure(encoded.error());
    }
    VectorPictureData picture;
    // Only the name and the outline are moved out; the bounds and the mesh list are still needed
    // by the loop below.
    picture.name = std::move(encoded->name);
    picture.minX = encoded->min.x;
    picture.minY = encoded->min.y;
    picture.maxX = encoded->max.x;
    picture.maxY = encoded->max.y;
    picture.outline = std::move(encoded->outline);
    for (std::size_t level = 0; level < encoded->meshes.size(); ++level) {
        const EncodedMesh& m = encoded->meshes[level];
        render::VectorMesh mesh;
        if (std::string error =
                decodeMesh(bytes, encoded->meshes, level, encoded->min, encoded->max, mesh);
            !error.empty()) {
            return Result<VectorPictureData>::failure(std::move(error));
        }
        // Just the first mesh can have tolerance 0, as checked on reading. The others go to
        // simpler in order of rising tolerance.
        if (m.tolerance == 0) {
            picture.mesh = std::move(mesh);
        } else {
            picture.simpler.push_back({m.tolerance, std::move(mesh)});
        }
    }
    return picture;
}

} // namespace engine
