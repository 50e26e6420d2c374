#pragma once
// A quarter turn clockwise of a picture's pixel bytes: the source's top row
// becomes the destination's right-hand column, its left column the top row.
#include <cstdint>
#include <span>

namespace jigsaw {

struct BitmapInfo {
  int width = 0;
  int height = 0;
  int bytesPerRow = 0;
  int bitsPerPixel = 0;
};

// Bytes moved per pixel: bits / 8, halves to even (4 and 1 bits give 0).
int pixelBytes(int bitsPerPixel);

// A destination for src turned a quarter: height x width pixels of the same
// depth, rows padded to an even number of bytes.
BitmapInfo turnedInfo(const BitmapInfo& src);

// Copies every pixel of src to its turned place in dst; bytes the copy does not
// reach keep their values. Nothing is copied (false) unless both buffers hold
// their whole rows and dst is at least the turned size of src.
bool TurnBits(const BitmapInfo& srcInfo, std::span<const std::uint8_t> src,
              const BitmapInfo& dstInfo, std::span<std::uint8_t> dst);

}  // namespace jigsaw
