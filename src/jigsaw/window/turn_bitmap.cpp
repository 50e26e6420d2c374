#include "jigsaw/window/turn_bitmap.h"

#include <cstring>

#include "platform/numbers.h"

namespace jigsaw {
namespace {

bool holdsRows(const BitmapInfo& info, std::size_t bytes, int b) {
  if (info.width < 0 || info.height < 0 || info.bytesPerRow < 0) return false;
  if (static_cast<std::int64_t>(info.width) * b > info.bytesPerRow) return false;
  return static_cast<std::uint64_t>(info.bytesPerRow) * static_cast<std::uint64_t>(info.height) <= bytes;
}

// B is the pixel size when known at compile time (0: take b), so the usual
// depths copy each pixel with one move.
template <int B>
void turnFixed(const BitmapInfo& s, const std::uint8_t* src, const BitmapInfo& d, std::uint8_t* dst, int b = B) {
  const std::size_t step = B > 0 ? B : static_cast<std::size_t>(b);
  for (int y = 0; y < s.height; ++y) {
    const std::uint8_t* row = src + static_cast<std::size_t>(y) * s.bytesPerRow;
    std::uint8_t* column = dst + static_cast<std::size_t>(s.height - 1 - y) * step;
    for (int x = 0; x < s.width; ++x)
      std::memcpy(column + static_cast<std::size_t>(x) * d.bytesPerRow, row + x * step, step);
  }
}

}  // namespace

int pixelBytes(int bitsPerPixel) { return platform::wholeNumber(bitsPerPixel / 8.0); }

BitmapInfo turnedInfo(const BitmapInfo& src) {
  BitmapInfo d;
  d.width = src.height;
  d.height = src.width;
  d.bitsPerPixel = src.bitsPerPixel;
  const std::int64_t bits = static_cast<std::int64_t>(d.width) * src.bitsPerPixel;
  d.bytesPerRow = static_cast<int>((bits + 15) / 16 * 2);
  return d;
}

bool TurnBits(const BitmapInfo& srcInfo, std::span<const std::uint8_t> src,
              const BitmapInfo& dstInfo, std::span<std::uint8_t> dst) {
  const int b = pixelBytes(srcInfo.bitsPerPixel);
  if (b <= 0 || pixelBytes(dstInfo.bitsPerPixel) != b) return false;
  if (!holdsRows(srcInfo, src.size(), b) || !holdsRows(dstInfo, dst.size(), b)) return false;
  if (dstInfo.width < srcInfo.height || dstInfo.height < srcInfo.width) return false;
  switch (b) {
    case 1: turnFixed<1>(srcInfo, src.data(), dstInfo, dst.data()); break;
    case 2: turnFixed<2>(srcInfo, src.data(), dstInfo, dst.data()); break;
    case 3: turnFixed<3>(srcInfo, src.data(), dstInfo, dst.data()); break;
    case 4: turnFixed<4>(srcInfo, src.data(), dstInfo, dst.data()); break;
    default: turnFixed<0>(srcInfo, src.data(), dstInfo, dst.data(), b); break;
  }
  return true;
}

}  // namespace jigsaw
