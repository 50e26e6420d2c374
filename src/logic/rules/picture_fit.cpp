/*
 * Computes where the logic window puts a new game's picture, all in twips. playAreaFor trims a
 * fixed margin from the client area. fitPicture then takes one of three cases against that area:
 * it enlarges a small picture by a whole factor, centres a picture that fits as it is, or shrinks
 * a large one to its limiting side. Results are single precision, while the arithmetic between
 * steps runs in double.
 */
#include "logic/rules/picture_fit.h"

#include <algorithm>
#include <cmath>

namespace logic {

namespace {

// Rounds halves to even under the default rounding mode, and clamps to the int32 range before the
// cast, so very large client sizes cannot overflow the conversion.
std::int32_t nearestTwip(double v) {
  return static_cast<std::int32_t>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}

}  // namespace

PlayArea playAreaFor(double clientWidth, double clientHeight) {
  // Example: a client area of 9000 x 6000 twips gives left 750, top 500, width 7500 and height
  // 5000.
  return {750, 500, nearestTwip(clientWidth - 1500), nearestTwip(clientHeight - 1000)};
}

std::optional<TwipsRect> fitPicture(float sw, float sh, const PlayArea& area) {
  // Written as !(x > 0) so that NaN sides are turned away along with zero and negative ones.
  if (!(sw > 0) || !(sh > 0) || area.width <= 0 || area.height <= 0) return std::nullopt;
  const double aw = area.width;
  const double ah = area.height;
  TwipsRect r;
  if (sw <= aw / 2 && sh <= ah / 2) {
    // Enlarge by the largest whole factor that keeps the picture in the area.
    const auto twice = [](float side) { return static_cast<std::int64_t>(std::nearbyint(2.0 * side)); };
    const std::int64_t dw = twice(sw);
    const std::int64_t dh = twice(sh);
    // A side under a quarter twip doubles and rounds to 0, and this return keeps the divisions
    // below from dividing by zero.
    if (dw <= 0 || dh <= 0) return std::nullopt;
    // Example: area 7500 x 5000 and picture 1000 x 800 give dw 2000 and dh 1600, so 7500/2000 = 3
    // and 5000/1600 = 3, and k = 4, which gives 4000 x 3200.
    const std::int64_t k = std::min(area.width / dw, area.height / dh) + 1;
    const double w = static_cast<double>(k) * sw;
    const double h = static_cast<double>(k) * sh;
    r = {static_cast<float>(area.left + (aw - w) / 2), static_cast<float>(area.top + (ah - h) / 2),
         static_cast<float>(w), static_cast<float>(h)};
  } else if (sw <= aw && sh <= ah) {
    r = {static_cast<float>(area.left + (aw - sw) / 2), static_cast<float>(area.top + (ah - sh) / 2), sw, sh};
  } else {
    // Shrink: the limiting side keeps 55 twips free at each end; the other side
    // follows from the full area.
    const float rp = static_cast<float>(static_cast<double>(sw) / sh);
    const float ra = static_cast<float>(aw / ah);
    if (rp < ra) {
      r.height = static_cast<float>(ah - 110);
      r.width = static_cast<float>(static_cast<double>(sw) / sh * ah);
      r.left = static_cast<float>(area.left + (aw - r.width) / 2);
      r.top = static_cast<float>(area.top + 55);
    } else {
      // Example: area 7500 x 5000 and picture 10000 x 5000 give rp 2 and ra 1.5, so the width is
      // 7390, the height 7500/2 = 3750, the top 500 + 625 = 1125 and the left 805.
      r.width = static_cast<float>(aw - 110);
      r.height = static_cast<float>(aw / (static_cast<double>(sw) / sh));
      r.top = static_cast<float>(area.top + (ah - r.height) / 2);
      r.left = static_cast<float>(area.left + 55);
    }
  }
  return r;
}

}  // namespace logic
