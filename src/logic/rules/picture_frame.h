#pragma once
// The moulded frame around the logic game's picture: four edges and four
// mitred corners, each a bitmap stretched onto its place just outside the
// picture's rectangle. Twips, single precision as the picture's own place.
#include <array>

#include "logic/rules/tile_board.h"

namespace logic {

// The frame bitmaps by id.
enum FrameBitmap : int {
  FrameTopLeft = 101,
  FrameTop = 102,
  FrameTopRight = 103,
  FrameRight = 104,
  FrameBottomRight = 105,
  FrameBottom = 106,
  FrameBottomLeft = 107,
  FrameLeft = 108,
};

// The bitmaps' thickness in twips: the height of the top and bottom edges, the
// width of the left and right ones. Only these shape the frame.
struct FrameEdges {
  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;
};

struct FramePiece {
  int id = 0;
  TwipsRect place;
};

// The pieces in painting order: the edges top, right, bottom, left, each from
// the left or top end of its side and 10 twips longer than it; then the corners
// top-left, top-right, bottom-right, bottom-left, each as large as the whole-twip
// thicknesses of its two edges, covering the edges' overrun.
std::array<FramePiece, 8> framePieces(const TwipsRect& picture, const FrameEdges& edges);

}  // namespace logic
