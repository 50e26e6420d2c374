// Skewed grids: a lattice of 100-unit cells whose inner points all move into one
// common quadrant, each by its own distance and angle.
#include <array>
#include <cmath>
#include <vector>

#include "jigsaw/patterns/generator_text.h"
#include "jigsaw/patterns/layout_generators.h"

namespace {

using jigsaw::Point;

// One size of skewed grid: its header, its cells and the range of the inner points' move radius.
struct QuadGrid {
  const char* header;
  int columns;
  int rows;
  int radiusSpan;  // radius = whole part of span * r + low
  int radiusLow;
  bool separateRecords;  // a comma between records
};

// Draws the quadrant first, then a radius and an angle for each inner point in turn; changing that
// order changes which value each point gets.
void cutQuads(std::string& desc, const QuadGrid& g, platform::RandomSource& random) {
  desc = g.header;
  random.reseed();
  // Only points off the border move: a 5 x 4 grid has 4 x 3 = 12.
  const int inner = (g.columns - 1) * (g.rows - 1);
  const int quadrant = jigsaw::detail::drawWhole(random, 4, 0);
  std::vector<int> radius(static_cast<std::size_t>(inner)), angle(radius.size());
  for (int k = 0; k < inner; ++k) {
    radius[k] = jigsaw::detail::drawWhole(random, g.radiusSpan, g.radiusLow);
    // Angles run over the whole quadrant, ends included: quadrant 2 gives 180 to 270.
    angle[k] = jigsaw::detail::drawWhole(random, 91, 0) + 90 * quadrant;
  }

  // Lattice points row by row, (columns + 1) per row; border points stay put.
  const int stride = g.columns + 1;
  std::vector<Point> lattice(static_cast<std::size_t>(stride * (g.rows + 1)));
  for (int j = 0; j <= g.rows; ++j) {
    for (int i = 0; i <= g.columns; ++i) {
      Point& p = lattice[static_cast<std::size_t>(j * stride + i)];
      p = {100 * i, 100 * j};
      if (i == 0 || i == g.columns || j == 0 || j == g.rows) continue;
      const int k = (j - 1) * (g.columns - 1) + (i - 1);
      const double t = jigsaw::detail::radians(angle[k]);
      // The move is (-r sin t, -r cos t): point (100, 100) with radius 50 at 90 degrees goes to
      // (50, 100).
      p = {platform::wholeNumber(p.x - radius[k] * std::sin(t)),
           platform::wholeNumber(p.y - radius[k] * std::cos(t))};
    }
  }
  auto at = [&](int i, int j) { return lattice[static_cast<std::size_t>(j * stride + i)]; };

  desc.reserve(desc.size() + static_cast<std::size_t>(g.columns * g.rows) * 44);
  for (int j = 1; j <= g.rows; ++j) {
    for (int i = 1; i <= g.columns; ++i) {
      if (g.separateRecords && (i > 1 || j > 1)) desc += ',';
      // Corners clockwise from top left after an unused slot 0; PtsToStr closes the ring with the
      // first, giving the five points of C5.
      const std::array<Point, 5> corners = {Point{}, at(i - 1, j - 1), at(i, j - 1), at(i, j),
                                            at(i - 1, j)};
      desc += "VC5";
      desc += PtsToStr(corners, 4);
    }
  }
}

}  // namespace

void CutQuads16(std::string& desc, platform::RandomSource& random) {
  // Twenty pieces, one per cell of the 5 x 4 grid; radii run 10 to 90 here, 0 to 90 in the larger
  // sizes.
  cutQuads(desc, {"W500,H400,P20,", 5, 4, 81, 10, true}, random);
}
void CutQuads36(std::string& desc, platform::RandomSource& random) {
  cutQuads(desc, {"W600,H600,P36,", 6, 6, 91, 0, false}, random);
}
void CutQuads64(std::string& desc, platform::RandomSource& random) {
  cutQuads(desc, {"W800,H800,P64,", 8, 8, 91, 0, false}, random);
}
