#include "engine/VectorPictureFile.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

engine::VectorPictureData triangle() {
    engine::VectorPictureData p;
    p.name = "12";
    p.minX = -1;
    p.minY = -0.5f;
    p.maxX = 1;
    p.maxY = 2;
    p.mesh.vertices = {
        {-1, -0.5f, 10, 20, 30, 255, 16, -16}, {1, -0.5f, 40, 50, 60, 128}, {0, 2, 70, 80, 90, 0}};
    p.mesh.indices = {0, 1, 2};
    p.outline = {{-1, -0.5f}, {1, -0.5f}, {0, 2}};
    return p;
}

// Byte offsets in the file of triangle(): magic 4, name length 4, name 2, bounds 16.
constexpr std::size_t kVertexCountAt = 26;
constexpr std::size_t kIndexCountAt = kVertexCountAt + 4 + 3 * 14;
constexpr std::size_t kFirstIndexAt = kIndexCountAt + 4;

void putU32(std::vector<std::byte>& bytes, std::size_t at, std::uint32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof(value));
}

TEST(VectorPictureFile, RoundTripKeepsEveryField) {
    const engine::VectorPictureData original = triangle();
    const auto bytes = engine::writeVectorPicture(original);
    const auto read = engine::readVectorPicture(bytes);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->name, "12");
    EXPECT_EQ(read->minX, -1);
    EXPECT_EQ(read->maxY, 2);
    ASSERT_EQ(read->mesh.vertices.size(), 3u);
    EXPECT_EQ(read->mesh.vertices[1].x, 1);
    EXPECT_EQ(read->mesh.vertices[1].a, 128);
    EXPECT_EQ(read->mesh.vertices[2].g, 80);
    EXPECT_EQ(read->mesh.vertices[0].offsetX, 16);
    EXPECT_EQ(read->mesh.vertices[0].offsetY, -16);
    EXPECT_EQ(read->mesh.indices, original.mesh.indices);
    EXPECT_EQ(read->outline, original.outline);
    EXPECT_EQ(engine::writeVectorPicture(read.value()), bytes);
}

TEST(VectorPictureFile, EveryTruncationIsRejected) {
    const auto bytes = engine::writeVectorPicture(triangle());
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(engine::readVectorPicture(std::span(bytes.data(), size)).ok()) << size;
    }
}

TEST(VectorPictureFile, DamagedContentIsRejected) {
    struct Damage {
        const char* what;
        void (*apply)(std::vector<std::byte>&);
    };
    const Damage cases[] = {
        {"bad magic", [](auto& b) { b[3] = std::byte{'1'}; }},
        {"index out of range", [](auto& b) { putU32(b, kFirstIndexAt, 3); }},
        {"index count not triangles", [](auto& b) { putU32(b, kIndexCountAt, 2); }},
        {"vertex count beyond the data", [](auto& b) { putU32(b, kVertexCountAt, 0xFFFFFFFFu); }},
        {"name longer than the file", [](auto& b) { putU32(b, 4, 0x7FFFFFFFu); }},
        {"trailing bytes", [](auto& b) { b.push_back(std::byte{0}); }},
        {"vertex outside bounds",
         [](auto& b) {
             const float far = 5;
             std::memcpy(b.data() + kVertexCountAt + 4, &far, sizeof(far));
         }},
        {"bounds inverted",
         [](auto& b) {
             const float big = 9;
             std::memcpy(b.data() + 10, &big, sizeof(big));
         }},
    };
    for (const Damage& damage : cases) {
        auto bytes = engine::writeVectorPicture(triangle());
        damage.apply(bytes);
        EXPECT_FALSE(engine::readVectorPicture(bytes).ok()) << damage.what;
    }
}

} // namespace
