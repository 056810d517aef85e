#include "engine/VectorPictureFile.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace engine {

namespace {

constexpr char kMagic[4] = {'T', 'G', 'V', '2'};
constexpr std::size_t kVertexBytes = 14;
constexpr std::size_t kPointBytes = 8;

static_assert(std::endian::native == std::endian::little, "the .tgv codec assumes little-endian");

/// Reads little-endian fields one after another; every read checks the remaining size.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    bool has(std::size_t count) const { return bytes_.size() - pos_ >= count; }
    bool atEnd() const { return pos_ == bytes_.size(); }

    template <typename T> std::optional<T> read() {
        if (!has(sizeof(T))) {
            return std::nullopt;
        }
        T value;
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
        if (!count || !has(static_cast<std::size_t>(*count) * itemBytes)) {
            return std::nullopt;
        }
        return count;
    }

  private:
    std::span<const std::byte> bytes_;
    std::size_t pos_ = 0;
};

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
    std::vector<std::byte> take() { return std::move(bytes_); }

  private:
    std::vector<std::byte> bytes_;
};

bool finite(float a, float b) {
    return std::isfinite(a) && std::isfinite(b);
}

} // namespace

Result<VectorPictureData> readVectorPicture(std::span<const std::byte> bytes) {
    using Failure = Result<VectorPictureData>;
    ByteReader in(bytes);
    VectorPictureData picture;

    const auto magic = in.readString(sizeof(kMagic));
    if (!magic || std::memcmp(magic->data(), kMagic, sizeof(kMagic)) != 0) {
        return Failure::failure("not a vector picture (bad magic)");
    }
    const auto nameLength = in.readCount(1);
    const auto name = nameLength ? in.readString(*nameLength) : std::nullopt;
    if (!name) {
        return Failure::failure("vector picture name is cut short");
    }
    picture.name = *name;

    const auto minX = in.read<float>(), minY = in.read<float>();
    const auto maxX = in.read<float>(), maxY = in.read<float>();
    if (!maxY || !finite(*minX, *minY) || !finite(*maxX, *maxY) || *minX > *maxX || *minY > *maxY) {
        return Failure::failure("vector picture bounds are missing or invalid");
    }
    picture.minX = *minX;
    picture.minY = *minY;
    picture.maxX = *maxX;
    picture.maxY = *maxY;

    const auto vertexCount = in.readCount(kVertexBytes);
    if (!vertexCount) {
        return Failure::failure("vector picture vertex list is cut short");
    }
    picture.mesh.vertices.reserve(*vertexCount);
    for (std::uint32_t i = 0; i < *vertexCount; ++i) {
        render::Vertex v{};
        v.x = *in.read<float>();
        v.y = *in.read<float>();
        v.r = *in.read<std::uint8_t>();
        v.g = *in.read<std::uint8_t>();
        v.b = *in.read<std::uint8_t>();
        v.a = *in.read<std::uint8_t>();
        v.offsetX = *in.read<std::int8_t>();
        v.offsetY = *in.read<std::int8_t>();
        if (!finite(v.x, v.y) || v.x < picture.minX || v.x > picture.maxX || v.y < picture.minY ||
            v.y > picture.maxY) {
            return Failure::failure("vector picture vertex lies outside its bounds");
        }
        picture.mesh.vertices.push_back(v);
    }

    const auto indexCount = in.readCount(sizeof(std::uint32_t));
    if (!indexCount || *indexCount % 3 != 0) {
        return Failure::failure("vector picture index list is cut short or not triangles");
    }
    picture.mesh.indices.reserve(*indexCount);
    for (std::uint32_t i = 0; i < *indexCount; ++i) {
        const std::uint32_t index = *in.read<std::uint32_t>();
        if (index >= *vertexCount) {
            return Failure::failure("vector picture index out of range");
        }
        picture.mesh.indices.push_back(index);
    }

    const auto outlineCount = in.readCount(kPointBytes);
    if (!outlineCount) {
        return Failure::failure("vector picture outline is cut short");
    }
    picture.outline.reserve(*outlineCount);
    for (std::uint32_t i = 0; i < *outlineCount; ++i) {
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

std::vector<std::byte> writeVectorPicture(const VectorPictureData& picture) {
    ByteWriter out;
    out.writeBytes(kMagic, sizeof(kMagic));
    out.write(static_cast<std::uint32_t>(picture.name.size()));
    out.writeBytes(picture.name.data(), picture.name.size());
    out.write(picture.minX);
    out.write(picture.minY);
    out.write(picture.maxX);
    out.write(picture.maxY);
    out.write(static_cast<std::uint32_t>(picture.mesh.vertices.size()));
    for (const render::Vertex& v : picture.mesh.vertices) {
        out.write(v.x);
        out.write(v.y);
        out.write(v.r);
        out.write(v.g);
        out.write(v.b);
        out.write(v.a);
        out.write(v.offsetX);
        out.write(v.offsetY);
    }
    out.write(static_cast<std::uint32_t>(picture.mesh.indices.size()));
    for (const std::uint32_t index : picture.mesh.indices) {
        out.write(index);
    }
    out.write(static_cast<std::uint32_t>(picture.outline.size()));
    for (const Vec2 p : picture.outline) {
        out.write(p.x);
        out.write(p.y);
    }
    return out.take();
}

} // namespace engine
