/*
 * Writes small pictures to bytes and reads them back, to hold the writer and the reader to the
 * same format. The round-trip tests compare the result with the source picture, allowing for
 * positions rounded to steps of the bounds, and some write it again to compare the bytes. The
 * rejection tests shorten or patch the bytes of square() and expect the reader to refuse them. The
 * patches rely on fixed offsets up to the first encoded block; beyond it, positions are found by
 * reading the stored block lengths, so a change to square() or to the layout must be carried into
 * the offsets.
 */
#include "engine/VectorPictureFile.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <meshoptimizer.h>

namespace {

// The base picture of all the tests: two triangles, one simpler mesh and an outline. The name must
// stay two characters long, because the offsets below count on it.
engine::VectorPictureData square() {
    engine::VectorPictureData p;
    p.name = "12";
    p.minX = -1;
    p.minY = -0.5f;
    p.maxX = 1;
    p.maxY = 2;
    // The first three vertices touch the bounds, which tests their exact return. The last lies
    // inside them and has offsets of both signs.
    p.mesh.vertices = {{-1, -0.5f, 10, 20, 30, 255},
                       {1, -0.5f, 40, 50, 60, 128},
                       {0.3f, 2, 70, 80, 90, 0},
                       {-0.7f, 1.1f, 1, 2, 3, 4, 16, -16}};
    p.mesh.indices = {0, 1, 2, 0, 2, 3};
    p.simpler = {
        {0.01f, {{p.mesh.vertices[0], p.mesh.vertices[1], p.mesh.vertices[2]}, {0, 1, 2}}}};
    p.outline = {{-1, -0.5f}, {1, -0.5f}, {0, 2}};
    return p;
}

// Byte offsets in the file of square(): magic 4, name length 4, name 2, bounds 16.
constexpr std::size_t kMeshCountAt = 26;
// From here each field is a u32 or a float of 4 bytes: tolerance at 30, vertex count at 34, index
// count at 38, sources at 42.
constexpr std::size_t kToleranceAt = kMeshCountAt + 4;
constexpr std::size_t kVertexCountAt = kToleranceAt + 4;
constexpr std::size_t kIndexCountAt = kVertexCountAt + 4;
constexpr std::size_t kSourcesAt = kIndexCountAt + 4; // empty for the full mesh
// At 46 stands the length of the encoded vertices; their data starts at 50 and varies in size, so
// later positions cannot be constants.
constexpr std::size_t kVertexBlockAt = kSourcesAt + 4;

std::uint32_t getU32(const std::vector<std::byte>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Copied with memcpy because these offsets need not be aligned for a u32. The caller must keep
    // at + 4 within the bytes.
    std::memcpy(&value, bytes.data() + at, sizeof(value));
    return value;
}

void putU32(std::vector<std::byte>& bytes, std::size_t at, std::uint32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof(value));
}

void putF32(std::vector<std::byte>& bytes, std::size_t at, float value) {
    std::memcpy(bytes.data() + at, &value, sizeof(value));
}

/// Where the full mesh's encoded indices (after their u32 length) begin.
std::size_t indexBlockAt(const std::vector<std::byte>& bytes) {
    // The result is the position of the length itself; the encoded data follows 4 bytes later,
    // which is why callers add 4.
    return kVertexBlockAt + 4 + getU32(bytes, kVertexBlockAt);
}

/// Where the first simpler mesh's vertex sources (after their u32 length) begin.
std::size_t simplerSourcesAt(const std::vector<std::byte>& bytes) {
    const std::size_t indexAt = indexBlockAt(bytes);
    // Skips the index data, then the 12 bytes of the simpler mesh's tolerance, vertex count and
    // index count.
    return indexAt + 4 + getU32(bytes, indexAt) + 12;
}

/// Puts `indices`, encoded, in place of the full mesh's indices of the same count.
void replaceIndices(std::vector<std::byte>& bytes, const std::vector<std::uint32_t>& indices) {
    // The buffer starts at the worst-case size and is then cut to what the encoder wrote. The 16
    // is a vertex count comfortably above the indices used here.
    std::vector<unsigned char> encoded(meshopt_encodeIndexBufferBound(indices.size(), 16));
    encoded.resize(
        meshopt_encodeIndexBuffer(encoded.data(), encoded.size(), indices.data(), indices.size()));
    const std::size_t at = indexBlockAt(bytes);
    // The old length must be read before anything moves, since it tells how many bytes to erase.
    const auto old = static_cast<std::ptrdiff_t>(getU32(bytes, at));
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4,
                bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4 + old);
    const auto* raw = reinterpret_cast<const std::byte*>(encoded.data());
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4, raw, raw + encoded.size());
    // The new encoding may differ in size, so the stored length has to follow, or the reader would
    // split the blocks at the wrong place. The index count in the header stays, hence the need for
    // equally many indices.
    putU32(bytes, at, static_cast<std::uint32_t>(encoded.size()));
}

TEST(VectorPictureFile, RoundTripKeepsEveryFieldAndPositionsToAStepOfTheBounds) {
    const engine::VectorPictureData original = square();
    const auto bytes = engine::writeVectorPicture(original);
    const auto read = engine::readVectorPicture(bytes);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->name, "12");
    EXPECT_EQ(read->minX, -1);
    EXPECT_EQ(read->maxY, 2);
    ASSERT_EQ(read->mesh.vertices.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const render::Vertex &was = original.mesh.vertices[i], &now = read->mesh.vertices[i];
        // Rounding to the nearest of 65535 steps errs by at most half a step: about 0.000015 over
        // the width of 2 and 0.000019 over the height of 2.5.
        EXPECT_NEAR(now.x, was.x, 2.f / 65535 / 2) << i;
        EXPECT_NEAR(now.y, was.y, 2.5f / 65535 / 2) << i;
        // Compares the four colour bytes r, g, b and a at once.
        EXPECT_EQ(std::memcmp(&now.r, &was.r, 4), 0) << i;
        EXPECT_EQ(now.offsetX, was.offsetX) << i;
        EXPECT_EQ(now.offsetY, was.offsetY) << i;
    }
    // The corners of the bounds come back exactly.
    EXPECT_EQ(read->mesh.vertices[1].x, 1);
    EXPECT_EQ(read->mesh.vertices[2].y, 2);
    EXPECT_EQ(read->mesh.indices, original.mesh.indices);
    ASSERT_EQ(read->simpler.size(), 1u);
    EXPECT_EQ(read->simpler[0].tolerance, 0.01f);
    EXPECT_EQ(read->simpler[0].mesh.indices, original.simpler[0].mesh.indices);
    EXPECT_EQ(read->simpler[0].mesh.vertices.size(), 3u);
    EXPECT_EQ(read->outline, original.outline);
    // Writing what was read gives the same bytes, so positions do not drift when a picture is
    // saved repeatedly.
    EXPECT_EQ(engine::writeVectorPicture(read.value()), bytes);
}

TEST(VectorPictureFile, SimplerMeshesShareTheVerticesTheyHaveInCommon) {
    engine::VectorPictureData p = square();
    // This reference stays valid because the pushes below go to the simpler meshes, not to
    // p.mesh.vertices.
    const render::Vertex& shared = p.mesh.vertices[3];
    const render::Vertex fresh{0.9f, 1.9f, 9, 9, 9, 255};
    // The second simpler mesh reuses a vertex that the first brought, and one of its own twice.
    p.simpler.push_back({0.02f,
                         {{fresh, p.mesh.vertices[0], shared, fresh, {0.5f, 0.5f, 1, 1, 1, 1}},
                          {0, 1, 2, 2, 3, 4}}});
    // The fresh vertex becomes number 3 of the first simpler mesh, and the second mesh holds it
    // twice, at 0 and 3.
    p.simpler[0].mesh.vertices.push_back(fresh);
    p.simpler[0].mesh.indices = {0, 1, 3, 1, 2, 3};
    const auto bytes = engine::writeVectorPicture(p);
    const auto read = engine::readVectorPicture(bytes);
    ASSERT_TRUE(read.ok()) << read.error();
    ASSERT_EQ(read->simpler.size(), 2u);
    EXPECT_EQ(engine::writeVectorPicture(read.value()), bytes);
    // The index codec may start a triangle at another corner, keeping its winding.
    const auto same = [](const render::Vertex& a, const render::Vertex& b) {
        // The position tolerance is wider than the rounding error; the six bytes from r on cover
        // the colour and the two bytes after it.
        return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f &&
               std::memcmp(&a.r, &b.r, 6) == 0;
    };
    for (std::size_t m = 0; m < 2; ++m) {
        const render::VectorMesh &was = p.simpler[m].mesh, &now = read->simpler[m].mesh;
        ASSERT_EQ(now.indices.size(), was.indices.size()) << m;
        for (std::size_t t = 0; t < was.indices.size(); t += 3) {
            bool found = false;
            // Tries the three rotations: with turn 1, corners 0, 1, 2 are matched with 1, 2, 0. A
            // mirrored triangle matches none of them, so a flipped winding fails.
            for (std::size_t turn = 0; turn < 3; ++turn) {
                bool all = true;
                for (std::size_t c = 0; c < 3; ++c) {
                    // Corners are compared by content, not by index, so the vertices may be
                    // numbered differently after reading.
                    all = all && same(was.vertices[was.indices[t + c]],
                                      now.vertices[now.indices[t + (c + turn) % 3]]);
                }
                found = found || all;
            }
            EXPECT_TRUE(found) << "mesh " << m << " triangle " << t / 3;
        }
    }
}

TEST(VectorPictureFile, TrianglesFlattenedByTheRoundingAreLeftOutButFineStrokesKept) {
    engine::VectorPictureData p = square();
    // A sliver thinner than a step of the bounds, between two real triangles.
    p.mesh.vertices.push_back({0.5f, 1.f + 1e-6f, 5, 5, 5, 255});
    // A step in y is about 0.000038, so this vertex and the one before it, 0.000001 apart, round
    // to the same position and their triangle loses its area.
    p.mesh.vertices.push_back({0.5f, 1.f, 5, 5, 5, 255});
    p.mesh.vertices.push_back({0.6f, 1.f, 5, 5, 5, 255});
    // A fine stroke's triangle: flat on its line, wide on the screen.
    p.mesh.vertices.push_back({0.1f, 0.2f, 6, 6, 6, 255, 0, 8});
    p.mesh.vertices.push_back({0.1f, 0.2f, 6, 6, 6, 255, 0, -8});
    p.mesh.vertices.push_back({0.4f, 0.2f, 6, 6, 6, 255, 0, 8});
    // The sliver is the second of four triangles, so its removal must close a gap in the middle; 9
    // of the 12 indices remain.
    p.mesh.indices = {0, 1, 2, 4, 5, 6, 0, 2, 3, 7, 8, 9};
    const auto read = engine::readVectorPicture(engine::writeVectorPicture(p));
    ASSERT_TRUE(read.ok()) << read.error();
    ASSERT_EQ(read->mesh.indices.size(), 9u);
    EXPECT_EQ(
        std::vector<std::uint32_t>(read->mesh.indices.begin(), read->mesh.indices.begin() + 6),
        (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    // Entry 7 is the second corner of the stroke's triangle. It is looked up through the indices
    // because the vertex numbers may have changed.
    const render::Vertex& stroke = read->mesh.vertices[read->mesh.indices[7]];
    EXPECT_EQ(stroke.offsetY, -8) << "the fine stroke's triangle is kept with its offsets";
}

TEST(VectorPictureFile, EveryTruncationIsRejected) {
    const auto bytes = engine::writeVectorPicture(square());
    // Tries each length from 0 to one byte short of the whole, so a cut inside any field or block
    // has to be noticed.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(engine::readVectorPicture(std::span(bytes.data(), size)).ok()) << size;
    }
}

TEST(VectorPictureFile, DamagedContentIsRejected) {
    // The lambdas capture nothing, which lets them convert to this plain function pointer.
    struct Damage {
        const char* what;
        void (*apply)(std::vector<std::byte>&);
    };
    // The values contradict square(): it has 2 meshes, not 3, and 4 vertices, not 3. The inverted
    // bounds write 9 at offset 10, which is minX, above the maxX of 1.
    const Damage cases[] = {
        {"bad magic", [](auto& b) { b[0] = std::byte{'X'}; }},
        {"an older version", [](auto& b) { b[3] = std::byte{'2'}; }},
        {"no meshes", [](auto& b) { putU32(b, kMeshCountAt, 0); }},
        {"more meshes than there are", [](auto& b) { putU32(b, kMeshCountAt, 3); }},
        {"full mesh with a tolerance", [](auto& b) { putF32(b, kToleranceAt, 0.5f); }},
        {"index count not triangles", [](auto& b) { putU32(b, kIndexCountAt, 4); }},
        {"vertex count beyond any mesh", [](auto& b) { putU32(b, kVertexCountAt, 0xFFFFFFFFu); }},
        {"vertex count unlike the data", [](auto& b) { putU32(b, kVertexCountAt, 3); }},
        {"vertex data damaged", [](auto& b) { putU32(b, kVertexBlockAt + 4, 0xFFFFFFFFu); }},
        {"index out of range",
         [](auto& b) {
             // Index 4 is one past the last vertex. Encoding it properly leaves the block
             // decodable, so the range check has to catch it.
             replaceIndices(b, {0, 1, 2, 0, 2, 4});
         }},
        {"name longer than the file", [](auto& b) { putU32(b, 4, 0x7FFFFFFFu); }},
        {"trailing bytes", [](auto& b) { b.push_back(std::byte{0}); }},
        {"vertex source past the pool",
         [](auto& b) { b[simplerSourcesAt(b) + 4] = std::byte{10}; }},
        {"vertex source cut short",
         [](auto& b) { b[simplerSourcesAt(b) + 4 + 2] = std::byte{0x80}; }},
        {"bounds inverted", [](auto& b) { putF32(b, 10, 9); }},
    };
    for (const Damage& damage : cases) {
        // Each case starts from fresh bytes, so the damages do not add up.
        auto bytes = engine::writeVectorPicture(square());
        damage.apply(bytes);
        EXPECT_FALSE(engine::readVectorPicture(bytes).ok()) << damage.what;
    }
    // Simpler meshes must grow coarser one after another.
    engine::VectorPictureData p = square();
    // The copy has the same tolerance, 0.01, so equal values are refused too. Raising just that to
    // 0.02 makes the picture readable, which shows the tolerance was the cause.
    p.simpler.push_back(p.simpler[0]);
    EXPECT_FALSE(engine::readVectorPicture(engine::writeVectorPicture(p)).ok());
    p.simpler[1].tolerance = 0.02f;
    EXPECT_TRUE(engine::readVectorPicture(engine::writeVectorPicture(p)).ok());
}

} // namespace
