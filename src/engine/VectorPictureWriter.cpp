#include "engine/VectorPictureFile.h"
#include "engine/VectorPictureLayout.h"

#include <meshoptimizer.h>

#include <array>
#include <cstring>
#include <map>

namespace engine {

namespace {

class ByteWriter {
  public:
    template <typename T> void write(T value) {
        const auto* raw = reinterpret_cast<const std::byte*>(&value);
        bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
    }
    void writeBytes(const void* data, std::size_t size) {
        const auto* raw = static_cast<const std::byte*>(data);
        bytes_.insert(bytes_.end(), raw, raw + size);
    }
    /// A u32 length and then the bytes.
    void writeBlock(const std::vector<unsigned char>& block) {
        write(static_cast<std::uint32_t>(block.size()));
        writeBytes(block.data(), block.size());
    }
    std::vector<std::byte> take() { return std::move(bytes_); }

  private:
    std::vector<std::byte> bytes_;
};

/// The vertices that the picture's meshes written so far hold, each once, in the order they
/// were first written: a mesh names the ones it shares by their place here.
class VertexPool {
  public:
    /// Where `v` is in the pool, adding it at the end when it is not yet there.
    std::uint32_t place(const tgv::StoredVertex& v) {
        std::array<std::uint8_t, 10> key;
        std::memcpy(key.data(), &v, key.size());
        return places_.try_emplace(key, static_cast<std::uint32_t>(places_.size())).first->second;
    }
    std::uint32_t size() const { return static_cast<std::uint32_t>(places_.size()); }

  private:
    std::map<std::array<std::uint8_t, 10>, std::uint32_t> places_;
};

/// The sources of a mesh's vertices: empty when each is new and they come in the pool's order.
std::vector<unsigned char> encodeSources(const std::vector<std::uint32_t>& sources,
                                         std::uint32_t firstNew) {
    bool allNewInOrder = true;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        allNewInOrder = allNewInOrder && sources[i] == firstNew + i;
    }
    std::vector<unsigned char> bytes;
    if (allNewInOrder) {
        return bytes;
    }
    std::int64_t last = -1;
    for (const std::uint32_t source : sources) {
        const std::int64_t step = std::int64_t{source} - last - 1;
        last = source;
        std::uint64_t zigzag =
            step < 0 ? (std::uint64_t(-step) << 1) - 1 : std::uint64_t(step) << 1;
        constexpr std::uint64_t kLow = (1u << tgv::kSourceBitsPerByte) - 1;
        for (; zigzag > kLow; zigzag >>= tgv::kSourceBitsPerByte) {
            bytes.push_back(static_cast<unsigned char>((zigzag & kLow) | (kLow + 1)));
        }
        bytes.push_back(static_cast<unsigned char>(zigzag));
    }
    return bytes;
}

/// Twice the signed area of a stored triangle, in steps squared.
std::int64_t doubleArea(const tgv::StoredVertex& a, const tgv::StoredVertex& b,
                        const tgv::StoredVertex& c) {
    return (std::int64_t{b.x} - a.x) * (std::int64_t{c.y} - a.y) -
           (std::int64_t{b.y} - a.y) * (std::int64_t{c.x} - a.x);
}

void writeMesh(ByteWriter& out, float tolerance, const render::VectorMesh& mesh,
               const tgv::Quantiser& x, const tgv::Quantiser& y, VertexPool& pool) {
    std::vector<tgv::StoredVertex> stored;
    stored.reserve(mesh.vertices.size());
    for (const render::Vertex& v : mesh.vertices) {
        stored.push_back(
            {x.store(v.x), y.store(v.y), v.r, v.g, v.b, v.a, v.offsetX, v.offsetY, {0, 0}});
    }
    // Triangles that the rounding flattens cover no pixel: they are left out. Those of fine
    // strokes lie flat on their line in picture units and get their width on the screen.
    const auto onScreen = [](const tgv::StoredVertex& v) {
        return v.offsetX != 0 || v.offsetY != 0;
    };
    std::vector<std::uint32_t> kept;
    kept.reserve(mesh.indices.size());
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t* t = &mesh.indices[i];
        if (doubleArea(stored[t[0]], stored[t[1]], stored[t[2]]) != 0 || onScreen(stored[t[0]]) ||
            onScreen(stored[t[1]]) || onScreen(stored[t[2]])) {
            kept.insert(kept.end(), t, t + 3);
        }
    }
    // Vertices in the order the triangles first use them (and none that no triangle uses):
    // neighbours then lie near each other, which is what both codecs compress best.
    std::vector<tgv::StoredVertex> inOrder(stored.size());
    inOrder.resize(meshopt_optimizeVertexFetch(inOrder.data(), kept.data(), kept.size(),
                                               stored.data(), stored.size(),
                                               sizeof(tgv::StoredVertex)));
    // A simpler mesh has most of its vertices in common with the finer ones: it names those
    // by their place in the pool and stores only the others.
    const std::uint32_t firstNew = pool.size();
    std::vector<std::uint32_t> sources;
    std::vector<tgv::StoredVertex> fresh;
    for (const tgv::StoredVertex& v : inOrder) {
        const std::uint32_t before = pool.size();
        sources.push_back(pool.place(v));
        if (pool.size() > before) {
            fresh.push_back(v);
        }
    }
    std::vector<unsigned char> vertices(
        meshopt_encodeVertexBufferBound(fresh.size(), sizeof(tgv::StoredVertex)));
    vertices.resize(meshopt_encodeVertexBuffer(vertices.data(), vertices.size(), fresh.data(),
                                               fresh.size(), sizeof(tgv::StoredVertex)));
    std::vector<unsigned char> indices(meshopt_encodeIndexBufferBound(kept.size(), inOrder.size()));
    indices.resize(
        meshopt_encodeIndexBuffer(indices.data(), indices.size(), kept.data(), kept.size()));
    out.write(tolerance);
    out.write(static_cast<std::uint32_t>(inOrder.size()));
    out.write(static_cast<std::uint32_t>(kept.size()));
    out.writeBlock(encodeSources(sources, firstNew));
    out.writeBlock(vertices);
    out.writeBlock(indices);
}

} // namespace

std::vector<std::byte> writeVectorPicture(const VectorPictureData& picture) {
    ByteWriter out;
    out.writeBytes(tgv::kMagic, sizeof(tgv::kMagic));
    out.write(static_cast<std::uint32_t>(picture.name.size()));
    out.writeBytes(picture.name.data(), picture.name.size());
    out.write(picture.minX);
    out.write(picture.minY);
    out.write(picture.maxX);
    out.write(picture.maxY);
    const tgv::Quantiser x{picture.minX, picture.maxX}, y{picture.minY, picture.maxY};
    out.write(static_cast<std::uint32_t>(1 + picture.simpler.size()));
    VertexPool pool;
    writeMesh(out, 0, picture.mesh, x, y, pool);
    for (const SimplerMesh& s : picture.simpler) {
        writeMesh(out, s.tolerance, s.mesh, x, y, pool);
    }
    out.write(static_cast<std::uint32_t>(picture.outline.size()));
    for (const Vec2 p : picture.outline) {
        out.write(p.x);
        out.write(p.y);
    }
    return out.take();
}

} // namespace engine
