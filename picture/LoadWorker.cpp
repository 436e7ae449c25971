/*
 * Decodes the bytes of a picture file into a ShapesData in one forward pass. Begin puts byteIndex
 * at the start; DoWork then runs ParseLevelFileContents, which reads size, palette and shapes in
 * file order, each step leaving byteIndex at the first byte of the next. Need compares a positive
 * count with the bytes left before memory is reserved for it, and a shortfall leaves as a
 * PictureFileError. The picture reaches data only after parsing and, unless a stop was requested,
 * after ValidatePicture.
 */
#include "picture/LoadWorker.h"

#include <bit>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>

#include "picture/PictureValidation.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nb {
namespace {

constexpr std::int64_t kShapeHeaderBytes = 9 * 4;                     // eight header values and P
constexpr std::int64_t kShapeRecordMinBytes = kShapeHeaderBytes + 4;  // ... and T

// Built from single bytes, so neither the alignment of p nor the machine's byte order matters: 2C
// 01 00 00 gives 300.
std::int32_t ReadLe32(const std::uint8_t* p) {
    std::uint32_t v = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                      (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
    return static_cast<std::int32_t>(v);
}

float ReadLeFloat(const std::uint8_t* p) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadLe32(p)));
}

// A random-access view of a stored vertex array that decodes each vertex as it is read, so
// that vector::assign allocates once and writes every vertex once.
struct VertexReader {
    using iterator_category = std::random_access_iterator_tag;
    using value_type = eng::Vec2;
    using difference_type = std::ptrdiff_t;
    using pointer = const eng::Vec2*;
    using reference = eng::Vec2;
    // Bytes per stored vertex: x, then y, four each.
    static constexpr difference_type kStride = 8;

    // Borrowed from levelFileBytes, which must not be resized while a reader is in use.
    const std::uint8_t* p = nullptr;

    eng::Vec2 operator*() const { return {ReadLeFloat(p), ReadLeFloat(p + 4)}; }
    eng::Vec2 operator[](difference_type n) const { return *(*this + n); }
    VertexReader& operator++() {
        p += kStride;
        return *this;
    }
    VertexReader operator++(int) {
        VertexReader t = *this;
        p += kStride;
        return t;
    }
    VertexReader& operator--() {
        p -= kStride;
        return *this;
    }
    VertexReader& operator+=(difference_type n) {
        p += n * kStride;
        return *this;
    }
    VertexReader operator+(difference_type n) const { return VertexReader{p + n * kStride}; }
    // Counted in vertices, not bytes: pointers 24 bytes apart are 3 vertices apart. assign uses
    // this distance to size the vector up front.
    difference_type operator-(const VertexReader& o) const { return (p - o.p) / kStride; }
    bool operator==(const VertexReader& o) const { return p == o.p; }
    auto operator<=>(const VertexReader& o) const { return p <=> o.p; }
};

// Each index is stored as a little-endian int32; the model keeps its low 16 bits.
void NarrowIndices(const std::uint8_t* src, std::uint16_t* dst, std::int32_t count) {
    std::int32_t i = 0;
#if defined(__SSE2__)
    // Eight at a time: sign-extend each low half-word, then a saturating pack keeps it as is.
    for (; i + 8 <= count; i += 8) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i + 16));
        // The two shifts copy bit 15 into the upper half, so each value lies in -32768..32767 and
        // the signed pack has nothing to clamp. Index 40000 (0x9C40) becomes -25536, which packs
        // to the same 16 bits; without the shifts it would saturate to 32767.
        a = _mm_srai_epi32(_mm_slli_epi32(a, 16), 16);
        b = _mm_srai_epi32(_mm_slli_epi32(b, 16), 16);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packs_epi32(a, b));
    }
#endif
    // Takes the up to seven indices left over, or all of them without SSE2. The cast drops the
    // high half just as the vector path does, so 65537 becomes 1 in both.
    for (; i < count; ++i) {
        std::uint32_t word;
        std::memcpy(&word, src + 4 * i, 4);
        if constexpr (std::endian::native != std::endian::little) word = __builtin_bswap32(word);
        dst[i] = static_cast<std::uint16_t>(word);
    }
}

}  // namespace

void LoadWorker::Begin() {
    byteIndex = 0;
}

void LoadWorker::DoWork() {
    // Filled through a local pointer, so a throw from parsing or validation leaves data as it was.
    auto shapes = std::make_shared<ShapesData>();
    ParseLevelFileContents(*shapes);
    // A whole picture is checked before anyone sees it; a stopped read is never published.
    if (!Stopping()) {
        if (eng::Status sound = ValidatePicture(*shapes); !sound.ok())
            throw PictureFileError("Picture cannot be used: " + sound.error());
    }
    // A stopped read arrives here too, with a partial picture that has not been checked.
    data = std::move(shapes);
    Stop();
}

std::int64_t LoadWorker::Remaining() const {
    return static_cast<std::int64_t>(levelFileBytes.size()) - byteIndex;
}

// The size is 64-bit so that a count times its element size cannot wrap: 400000000 vertices need
// 3200000000 bytes, which would be negative as an int32.
void LoadWorker::Need(std::int64_t bytes, const char* what) const {
    if (bytes <= Remaining()) [[likely]]
        return;
    FailShort(bytes, what);
}

// Need runs before byteIndex moves, so the offset in the text is where the data that did not fit
// begins.
void LoadWorker::FailShort(std::int64_t bytes, const char* what) const {
    throw PictureFileError("Picture file ends early: " + std::string(what) + " needs " +
                           std::to_string(bytes) + " bytes at offset " + std::to_string(byteIndex) +
                           ", but only " + std::to_string(Remaining()) + " remain (file size " +
                           std::to_string(levelFileBytes.size()) + ")");
}

std::int32_t LoadWorker::GetNextInt() {
    Need(4, "a 32-bit value");
    std::int32_t v = ReadLe32(levelFileBytes.data() + byteIndex);
    byteIndex += 4;
    return v;
}

float LoadWorker::GetNextFloat() {
    Need(4, "a 32-bit value");
    float v = ReadLeFloat(levelFileBytes.data() + byteIndex);
    byteIndex += 4;
    return v;
}

void LoadWorker::ParseLevelFileContents(ShapesData& shapes) {
    // byteIndex is an int32, so every offset up to the file size itself has to fit in one.
    if (levelFileBytes.size() > static_cast<size_t>(std::numeric_limits<std::int32_t>::max()))
        throw PictureFileError(
            "Picture file is too large: " + std::to_string(levelFileBytes.size()) + " bytes");
    shapes.imageWidth = GetNextInt();
    shapes.imageHeight = GetNextInt();
    if (Stopping()) return;
    ParseColors(shapes);
    if (Stopping()) return;
    ParseShapes(shapes);
}

void LoadWorker::ParseColors(ShapesData& shapes) {
    // Taken before the count is read, so that the error below points at the count and not past it.
    const std::int32_t offset = byteIndex;
    const std::int32_t count = GetNextInt();
    if (count < 0)
        throw PictureFileError("Picture file has a negative palette size " + std::to_string(count) +
                               " at offset " + std::to_string(offset));
    Need(std::int64_t(count) * 12, "the palette");
    shapes.colors.reserve(static_cast<size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        if (Stopping()) return;
        const std::int32_t r = GetNextInt();
        const std::int32_t g = GetNextInt();
        const std::int32_t b = GetNextInt();
        // The division maps 0..255 onto 0..1 without clamping other values. The file holds no
        // alpha, so every colour is opaque.
        shapes.colors.push_back({static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                                 static_cast<float>(b) / 255.0f, 1.0f});
    }
}

void LoadWorker::ParseShapes(ShapesData& shapes) {
    const std::int32_t count = GetNextInt();
    if (count <= 0) return;
    // Every record holds at least its header and both counts: a larger count cannot be true.
    Need(std::int64_t(count) * kShapeRecordMinBytes, "the shape records");
    // A record takes at least 40 bytes, so 1000 remaining bytes admit a count of 25 at most and
    // the reservation stays in proportion to the file.
    shapes.shapes.reserve(static_cast<size_t>(count));
    for (std::int32_t id = 0; id < count; ++id) {
        if (Stopping()) return;
        shapes.shapes.push_back(ParseShape(id));
    }
}

Shape LoadWorker::ParseShape(std::int32_t id) {
    Need(kShapeRecordMinBytes, "a shape record");  // header, both counts: the reads below fit
    Shape shape;
    // The id is not stored: it is the record's place in the file, counted from 0.
    shape.id = id;
    shape.colorIndex = GetNextInt();
    const std::int32_t minX = GetNextInt();
    const std::int32_t minY = GetNextInt();
    const std::int32_t width = GetNextInt();
    const std::int32_t height = GetNextInt();
    // Stored values are taken as they are; the sums wrap as 32-bit integers do.
    auto wrapAdd = [](std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) +
                                         static_cast<std::uint32_t>(b) - 1u);
    };
    // The maxima are inclusive: minX 10 and width 5 give maxX 14, while width 0 gives maxX 9,
    // below minX.
    shape.bounds = Shape::ShapeBounds(minX, minY, wrapAdd(minX, width), wrapAdd(minY, height));
    shape.numberX = GetNextInt();
    shape.numberY = GetNextInt();
    shape.numberSize = GetNextInt();
    // The order matters: the triangle count is found only because reading the points has moved
    // byteIndex past the last vertex.
    ParseShapePoints(shape);
    ParseShapeTriangles(shape);
    return shape;
}

void LoadWorker::ParseShapePoints(Shape& shape) {
    const std::int32_t count = GetNextInt();
    if (count <= 0) return;
    Need(std::int64_t(count) * 8, "the vertices of a shape");
    const std::uint8_t* src = levelFileBytes.data() + byteIndex;
    // One pass: the vector is sized once and each vertex constructed straight from the bytes.
    shape.vertices.assign(VertexReader{src}, VertexReader{src + std::ptrdiff_t(count) * 8});
    // The bulk read bypasses GetNextFloat, so the position is moved by hand. The product fits an
    // int32 because Need has found that many bytes in a file whose size ParseLevelFileContents has
    // limited.
    byteIndex += count * 8;
}

void LoadWorker::ParseShapeTriangles(Shape& shape) {
    const std::int32_t count = GetNextInt();
    if (count <= 0) return;
    Need(std::int64_t(count) * 4, "the triangle indices of a shape");
    const std::uint8_t* src = levelFileBytes.data() + byteIndex;
    // NarrowIndices writes through a raw pointer, so all the elements must exist beforehand.
    shape.triangles.resize(static_cast<size_t>(count));
    NarrowIndices(src, shape.triangles.data(), count);
    byteIndex += count * 4;
}

eng::Result<std::shared_ptr<ShapesData>> ReadPicture(std::vector<std::uint8_t> bytes) {
    auto reader = std::make_shared<LoadWorker>(std::move(bytes));
    reader->Run();
    // The error is looked at first because a failed read leaves data null.
    if (!reader->error.empty()) return eng::Error(eng::ErrorKind::kDamaged, reader->error);
    return reader->data;
}

}  // namespace nb
