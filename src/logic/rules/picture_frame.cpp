/*
 * Lays out the eight frame bitmaps just outside the picture's rectangle, in twips. Edges use the
 * exact thicknesses and overrun their side by 10 twips. Corners use the thicknesses rounded to
 * whole twips, so an edge and its corner can differ by less than half a twip.
 */
#include "logic/rules/picture_frame.h"

#include <cmath>

namespace logic {

std::array<FramePiece, 8> framePieces(const TwipsRect& picture, const FrameEdges& edges) {
  const float X = picture.left, Y = picture.top, W = picture.width, H = picture.height;
  // The corners take the edges' thickness to whole twips.
  const float T = std::nearbyint(edges.top);
  const float R = std::nearbyint(edges.right);
  const float B = std::nearbyint(edges.bottom);
  const float L = std::nearbyint(edges.left);
  return {{
      {FrameTop, {X, Y - edges.top, W + 10, edges.top}},
      {FrameRight, {X + W, Y, edges.right, H + 10}},
      {FrameBottom, {X, Y + H, W + 10, edges.bottom}},
      {FrameLeft, {X - edges.left, Y, edges.left, H + 10}},
      {FrameTopLeft, {X - L, Y - T, L, T}},
      {FrameTopRight, {X + W, Y - T, R, T}},
      {FrameBottomRight, {X + W, Y + H, R, B}},
      {FrameBottomLeft, {X - L, Y + H, L, B}},
  }};
}

}  // namespace logic
