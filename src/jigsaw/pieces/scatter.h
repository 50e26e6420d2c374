#pragma once
// Where the scatter puts new pieces: even pieces in the band beside the target
// area, odd pieces in the band below it. All lengths in twips.
#include <QSize>

namespace jigsaw {

// The game window's outer size, its client area and the whole picture's size.
struct ScatterArea {
  int Width = 0;
  int Height = 0;
  int PW = 0;
  int PH = 0;
  QSize client;
};

// The five numbers of the scatter: left edges of even pieces in [0, A), tops in
// [500, B + 500); odd pieces left in [0, C), tops in [E + 500, D + E + 500).
struct ScatterRanges {
  int A = 0, B = 0, C = 0, D = 0, E = 0;
};
ScatterRanges scatterRanges(const ScatterArea& area);

// One piece's band: left = whole part of r1 * xRange, top = whole part of
// r2 * yRange + top. Every range is clamped so that a piece of this size lands
// inside the client area (at its top-left corner when it is larger than that).
struct ScatterBand {
  int xRange = 0;
  int top = 0;
  int yRange = 0;
};
ScatterBand scatterBand(const ScatterRanges& ranges, bool even, QSize piece, QSize client);

}  // namespace jigsaw
