#pragma once
// Regions from shape descriptors: "C5", "B2", "A2P3C12", ... A primitive letter
// and its point count, then combine steps "P", a mode digit and a primitive.
#include <QPoint>
#include <QRegion>
#include <string_view>
#include <vector>

namespace jigsaw {

// Points a descriptor uses: the first primitive's count plus each step's.
int pointCount(std::string_view shape);

// The region of a descriptor whose points start at pts[first]: "A" a rectangle and
// "B" an ellipse by two corners, any other letter an odd-even polygon; each step
// combines the region so far with its primitive (1 and, 2 or, 3 xor, 4 diff,
// 5 copy). Points missing from pts count as (0, 0).
QRegion shapeRegion(std::string_view shape, const std::vector<QPoint>& pts, int first = 1);

}  // namespace jigsaw
