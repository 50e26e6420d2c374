#pragma once
// Regions from shape descriptors: "C5", "B2", "A2P3C12", ... A primitive letter
// and its point count, then combine steps "P", a mode digit and a primitive.
#include <QPoint>
#include <QRegion>
#include <string_view>
#include <vector>

namespace jigsaw {

// Points a descriptor uses: the first primitive's count plus each step's. Counts
// are whole numbers, added up without overflow and kept within the 32-bit range.
int pointCount(std::string_view shape);

// Every coordinate is kept within +-PointLimit pixels before a region is built:
// no picture is that large, and the builders neither overflow nor walk millions
// of rows on hostile points.
inline constexpr int PointLimit = 1 << 16;

// The region of a descriptor whose points start at pts[first]: "A" a rectangle and
// "B" an ellipse by two corners, any other letter an odd-even polygon; each step
// combines the region so far with its primitive (1 and, 2 or, 3 xor, 4 diff,
// 5 copy). A rectangle or ellipse corner missing from pts counts as (0, 0); a
// polygon takes only the points that pts holds.
QRegion shapeRegion(std::string_view shape, const std::vector<QPoint>& pts, int first = 1);

// One primitive of a descriptor, as the region rule and the outliner see it: its
// letter, its point count and the index of its first point.
struct Primitive {
  char letter = '\0';
  int count = 0;
  long long first = 0;
};

// The first primitive and every step's primitive with the mode that combines it
// (0 for the first), in order.
struct ShapeStep {
  int mode = 0;
  Primitive primitive;
};
std::vector<ShapeStep> shapeSteps(std::string_view shape, int first = 1);

// The points of one primitive: corners of a rectangle or ellipse (missing ones as
// (0, 0)), or the polygon's points that pts holds; clamped to +-PointLimit.
std::vector<QPoint> primitivePoints(const Primitive& primitive, const std::vector<QPoint>& pts);

}  // namespace jigsaw
