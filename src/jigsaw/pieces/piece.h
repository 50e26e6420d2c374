#pragma once
// The record every piece window of the jigsaw keeps: where it belongs in the
// picture, how it is turned, its shape and the pieces joined into it or next to it.
#include <QPoint>
#include <cstdint>
#include <string>
#include <vector>

namespace jigsaw {

struct Piece {
  // Home position: the top-left corner of the piece's box in the whole picture,
  // in pixels of the current orientation.
  std::int32_t Top = 0;
  std::int32_t Left = 0;
  // Clockwise degrees: 0, 90, 180 or 270.
  std::int32_t Angle = 0;
  // Points 1..n of the shape descriptor in whole-picture pixels; element 0 unused.
  std::vector<QPoint> Pts;
  // Shape descriptor, e.g. "C5" or "A2P3C12".
  std::string Shape;
  // "P7" when built; absorbed windows' names are appended as pieces join.
  std::string Name;
  // Neighbour list, e.g. "P2_P5_".
  std::string Near;
};

}  // namespace jigsaw
