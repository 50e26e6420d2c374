/*
 * Maps a piece's home, size and points into the picture turned clockwise by 90, 180 or 270
 * degrees. Any other angle leaves the home as it is and only makes points relative to newHome.
 */
#include "jigsaw/pieces/quarter_turn.h"

namespace jigsaw {

bool isQuarterTurn(int angle) { return angle == 90 || angle == 180 || angle == 270; }

QPoint turnedHome(int angle, QPoint home, QSize box, QSize picture) {
  const int Wf = picture.width(), Hf = picture.height(), w = box.width(), h = box.height();
  const int X0 = home.x(), Y0 = home.y();
  switch (angle) {
    // Example: picture 400 x 300, box 40 x 30 at (10, 20). Turned by 90 the picture is 300 wide
    // and the home is (300 - 30 - 20, 10) = (250, 10).
    case 90: return {Hf - h - Y0, X0};
    case 180: return {Wf - w - X0, Hf - h - Y0};
    case 270: return {Y0, Wf - w - X0};
    default: return home;
  }
}

QSize turnedSize(int angle, QSize box) { return angle == 90 || angle == 270 ? box.transposed() : box; }

QPoint turnedPoint(int angle, QPoint p, QSize picture, QPoint newHome) {
  const int Wf = picture.width(), Hf = picture.height(), L = newHome.x(), T = newHome.y();
  switch (angle) {
    // Continuing that example: the old corner (10, 20) with newHome (250, 10) becomes (300 - 20 -
    // 250, 10 - 10) = (30, 0), the right edge of the 30-wide turned box.
    case 90: return {Hf - p.y() - L, p.x() - T};
    case 180: return {Wf - p.x() - L, Hf - p.y() - T};
    case 270: return {p.y() - L, Wf - p.x() - T};
    default: return p - newHome;
  }
}

}  // namespace jigsaw
