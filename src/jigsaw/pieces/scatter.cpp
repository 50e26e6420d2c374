/*
 * Derives the five scatter ranges from the window and picture sizes, then clamps one piece's band
 * so the piece lands inside the client area.
 */
#include "jigsaw/pieces/scatter.h"

#include <algorithm>

namespace jigsaw {

ScatterRanges scatterRanges(const ScatterArea& a) {
  ScatterRanges r;
  r.A = a.Width - a.PW - 3000;
  // A too-narrow strip beside the picture falls back to almost the whole width. For Width 12000
  // and PW 9000, A would be 0, so it becomes 10000.
  if (r.A < 1000) r.A = a.Width - 2000;
  r.B = a.PH + 500;
  r.C = a.Width - 4000;
  r.D = a.Height - a.PH - 2000;
  r.E = a.PH;
  return r;
}

ScatterBand scatterBand(const ScatterRanges& r, bool even, QSize piece, QSize client) {
  // A piece larger than the client gets no room, so every range clamps to 0 and the piece lands at
  // the corner.
  const int roomX = std::max(0, client.width() - piece.width());
  const int roomY = std::max(0, client.height() - piece.height());
  ScatterBand band;
  band.xRange = std::clamp(even ? r.A : r.C, 0, roomX);
  band.top = std::clamp(even ? 500 : r.E + 500, 0, roomY);
  band.yRange = std::clamp(even ? r.B : r.D, 0, roomY - band.top);
  return band;
}

}  // namespace jigsaw
