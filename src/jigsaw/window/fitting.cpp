/*
 * Sizes the whole picture for a window: fitLimits turns the outer window size into maximum picture
 * sides, and fitPicture compares a picture's aspect with the limits' aspect to pick which side
 * binds when it is too large.
 */
#include "jigsaw/window/fitting.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/units.h"

namespace jigsaw {

FitLimits fitLimits(double windowWidth, double windowHeight) {
  FitLimits f;
  // Example: a width of 9000 gives (9000−1500)/7×5 ≈ 5357, and a height of 8000 gives
  // (8000−2000)/6×4 = 4000.
  f.maxWidth = platform::wholeNumber((windowWidth - 1500) / 7 * 5);
  f.maxHeight = platform::wholeNumber((windowHeight - 1500 - 500) / 6 * 4);
  // Wide or tall windows get fixed caps that replace the formula's result.
  if (windowWidth > 12000) f.maxWidth = 8000;
  if (windowHeight > 9000) f.maxHeight = 6000;
  // A window smaller than its margins would give no room (or a negative one).
  f.maxWidth = std::max(f.maxWidth, platform::TwipsPerPixel);
  f.maxHeight = std::max(f.maxHeight, platform::TwipsPerPixel);
  return f;
}

FitSize fitPicture(double windowWidth, double windowHeight, double sourceWidth, double sourceHeight) {
  const FitLimits f = fitLimits(windowWidth, windowHeight);
  // A zero or negative source is returned unchanged, so the aspect division below never divides by
  // zero.
  if (sourceWidth <= 0 || sourceHeight <= 0) return {sourceWidth, sourceHeight};
  if (sourceWidth > f.maxWidth || sourceHeight > f.maxHeight) {
    // Both aspects are compared in single precision.
    const float a = static_cast<float>(sourceWidth / sourceHeight);
    const float r = static_cast<float>(static_cast<double>(f.maxWidth) / f.maxHeight);
    // A source aspect below the limits' aspect means the height binds. Example: 6000×6000 against
    // 5357×4000 gives a=1 and r≈1.34, so the result is 4000×4000.
    if (a < r) return {static_cast<double>(a) * f.maxHeight, static_cast<double>(f.maxHeight)};
    return {static_cast<double>(f.maxWidth), f.maxWidth / static_cast<double>(a)};
  }
  return {sourceWidth, sourceHeight};
}

}  // namespace jigsaw
