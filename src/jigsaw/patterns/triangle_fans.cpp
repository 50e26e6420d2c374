// Triangle fans: every 100 x 100 cell is four triangles around a common corner
// moved at random from the cell centre.
#include <array>
#include <cmath>

#include "jigsaw/patterns/generator_text.h"
#include "jigsaw/patterns/layout_generators.h"

namespace {

using jigsaw::Point;

struct Cell {
  int column;
  int row;
};

// The 4 x 4 fan numbers its cells block-wise: the 3 x 3 block at the top left,
// then the right column, the bottom row and the corner. The neighbour tables
// count on this order.
constexpr std::array<Cell, 16> Order64 = {{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1},
                                           {0, 2}, {1, 2}, {2, 2}, {3, 0}, {3, 1}, {3, 2},
                                           {0, 3}, {1, 3}, {2, 3}, {3, 3}}};

void appendTriangle(std::string& desc, Point a, Point b, Point c) {
  const std::array<Point, 4> pts = {Point{}, a, b, c};
  desc += "VC4";
  desc += PtsToStr(pts, 3);
}

void cutTriangles(std::string& desc, const char* header, int n, bool moveAgainst, bool blockOrder,
                  platform::RandomSource& random) {
  desc = header;
  random.reseed();
  const int cells = n * n;
  std::array<int, 16> radius{}, angle{};
  for (int i = 0; i < cells; ++i) {
    radius[i] = jigsaw::detail::drawWhole(random, 41, 0);
    angle[i] = jigsaw::detail::drawWhole(random, 361, 0);
  }
  desc.reserve(desc.size() + static_cast<std::size_t>(cells) * 4 * 36);
  for (int i = 0; i < cells; ++i) {
    const Cell cell = blockOrder ? Order64[i] : Cell{i % n, i / n};
    const int x0 = 100 * cell.column, y0 = 100 * cell.row;
    const double t = jigsaw::detail::radians(angle[i]);
    const double ox = radius[i] * std::sin(t), oy = radius[i] * std::cos(t);
    const double cx = x0 + 50, cy = y0 + 50;
    const Point c = moveAgainst
                        ? Point{platform::wholeNumber(cx - ox), platform::wholeNumber(cy - oy)}
                        : Point{platform::wholeNumber(cx + ox), platform::wholeNumber(cy + oy)};
    const Point tl{x0, y0}, tr{x0 + 100, y0}, bl{x0, y0 + 100}, br{x0 + 100, y0 + 100};
    appendTriangle(desc, tl, c, bl);
    appendTriangle(desc, tl, c, tr);
    appendTriangle(desc, tr, c, br);
    appendTriangle(desc, bl, c, br);
  }
}

}  // namespace

void CutTriangles16(std::string& desc, platform::RandomSource& random) {
  cutTriangles(desc, "W200,H200,P16,", 2, true, false, random);
}
void CutTriangles36(std::string& desc, platform::RandomSource& random) {
  cutTriangles(desc, "W300,H300,P36,", 3, false, false, random);
}
void CutTriangles64(std::string& desc, platform::RandomSource& random) {
  cutTriangles(desc, "W400,H400,P64,", 4, false, true, random);
}
