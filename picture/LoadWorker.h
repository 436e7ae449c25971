#pragma once
// The picture file reader: a Worker that turns the bytes of one picture file into a
// ShapesData in a single pass.
//
// File layout (all values 4 bytes, little-endian; no magic number, version or checksum):
//   int32 imageWidth, int32 imageHeight,
//   int32 palette size C, then C x (int32 red, green, blue), each 0..255,
//   int32 shape count S, then S shape records:
//     int32 colorIndex, minX, minY, width, height, numberX, numberY, numberSize,
//     int32 vertex count P, P x (float32 x, y) relative to (minX, minY),
//     int32 index count T, T x int32 triangle index (its low 16 bits are kept).
//   Bytes after the last record are ignored.
//
// A read past the end of the bytes, or a count that the remaining bytes cannot hold, fails
// the whole read before any memory is reserved for it; so does a negative palette size.
// Negative shape, vertex and index counts read as zero elements. A picture read in full is
// then checked with ValidatePicture (picture/PictureValidation.h): a breach fails the read
// with the first breach in its error text.
//
// A stop requested from outside ends the read early (between header steps, palette
// entries and shapes); such a partial result is never to be published.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Result.h"
#include "picture/ShapesData.h"
#include "picture/Worker.h"

namespace nb {

// The failure raised while reading; its message is the reader's error text.
class PictureFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class LoadWorker final : public Worker {
  public:
    explicit LoadWorker(std::vector<std::uint8_t> bytes) : levelFileBytes(std::move(bytes)) {}

    void Begin() override;   // byteIndex = 0
    void DoWork() override;  // reads the whole file into `data`, then requests its own stop

    void ParseLevelFileContents(ShapesData& shapes);
    void ParseColors(ShapesData& shapes);
    void ParseShapes(ShapesData& shapes);
    Shape ParseShape(std::int32_t id);
    void ParseShapePoints(Shape& shape);
    void ParseShapeTriangles(Shape& shape);

    std::int32_t GetNextInt();  // little-endian int32 at byteIndex; advances by 4
    float GetNextFloat();       // IEEE-754 float32 at byteIndex; advances by 4

    std::vector<std::uint8_t> levelFileBytes;  // the whole file, owned by the reader
    std::int32_t byteIndex = 0;
    std::shared_ptr<ShapesData> data;  // the result, once DoWork has run

  private:
    std::int64_t Remaining() const;
    // Fails unless `bytes` more bytes remain; `what` names the value being read.
    void Need(std::int64_t bytes, const char* what) const;
    [[noreturn, gnu::cold, gnu::noinline]] void FailShort(std::int64_t bytes,
                                                          const char* what) const;
};

// Reads a whole picture synchronously on the calling thread: the picture (never null), or
// the reader's failure text.
eng::Result<std::shared_ptr<ShapesData>> ReadPicture(std::vector<std::uint8_t> bytes);

}  // namespace nb
