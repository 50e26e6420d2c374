#pragma once
// Where and how large the logic window shows the picture of a new game: centred
// in the play area, enlarged by a whole factor when it is small, shrunk to the
// area when it is too large. Twips.
#include <cstdint>
#include <optional>

#include "logic/rules/tile_board.h"

namespace logic {

struct PlayArea {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// The play area of a window's client area: 750 twips in from the sides, 500
// from the top and the bottom; each value the nearest whole twip.
PlayArea playAreaFor(double clientWidth, double clientHeight);

// The picture's rectangle for a picture of sw x sh twips at natural size.
// Nothing when the picture or the area has no width or height: the picture
// keeps its last place.
std::optional<TwipsRect> fitPicture(float sw, float sh, const PlayArea& area);

}  // namespace logic
