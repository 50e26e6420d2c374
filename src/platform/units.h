#pragma once
// Window geometry is kept in twips (1/1440 inch), piece geometry in pixels.

namespace platform {

inline constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(double twips) {
  // Whole pixels towards zero, as the forms toolkit truncates.
  return static_cast<int>(twips / TwipsPerPixel);
}
constexpr int pixelsToTwips(double pixels) { return static_cast<int>(pixels * TwipsPerPixel); }

}  // namespace platform
