#pragma once
// Pixel regions with the coverage rules the game's shapes are designed for.
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <vector>

namespace platform {

// Pixels x1 <= x < x2, y1 <= y < y2; the corners may come in any order.
QRegion rectRegion(int x1, int y1, int x2, int y2);

// The ellipse inscribed in the box of the two corners: every pixel whose centre
// lies inside it.
QRegion ellipseRegion(int x1, int y1, int x2, int y2);

// A polygon closed by itself, filled by the alternate (odd-even) rule: every
// pixel whose centre lies inside. Polygons that share an edge tile without gap
// or overlap.
QRegion polygonRegion(const std::vector<QPoint>& points);

// Combines by the numeric mode: 1 and, 2 or, 3 xor, 4 a without b, 5 a copy of
// a; any other mode leaves a unchanged.
QRegion combineRegions(const QRegion& a, const QRegion& b, int mode);

// Bounding box, right and bottom exclusive: {left, top, right, bottom}.
struct RegionBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};
RegionBox regionBox(const QRegion& r);

}  // namespace platform
