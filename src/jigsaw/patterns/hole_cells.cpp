// Hole cells: every 100 x 100 cell is a piece with a random hole cut out of it,
// and the hole's content is one more piece (two for the ring).
#include <cmath>
#include <cstdint>

#include "jigsaw/patterns/generator_text.h"
#include "jigsaw/patterns/layout_generators.h"

namespace {

using jigsaw::detail::appendNumber;
using jigsaw::detail::appendTenths;
using jigsaw::detail::drawWhole;

enum class Hole { Disc, Triangle, Ring, Star };

struct Grid {
  int columns;
  int rows;
};

Grid gridOf(int level) {
  if (level == 2) return {5, 4};
  if (level == 3) return {6, 5};
  return {3, 3};
}

// A trigonometric value taken to six decimal places, in millionths.
std::int64_t millionths(double v) { return static_cast<std::int64_t>(platform::roundHalfEven(v * 1e6)); }

// q / d to the nearest whole number, halves to even; q >= 0, d > 0.
std::int64_t divideHalfEven(std::int64_t q, std::int64_t d) {
  const std::int64_t whole = q / d, rest = q % d;
  if (2 * rest > d || (2 * rest == d && whole % 2 != 0)) return whole + 1;
  return whole;
}

// 50 + c * d to one decimal place, in tenths, with c taken to six places. Done in
// whole millionths so the decimal rounding is exact.
std::int64_t offsetTenths(std::int64_t c, int d) { return divideHalfEven(50'000'000 + c * d, 100'000); }

// Appends ",X,Y" of the hole point at angle degrees and distance d from the centre
// of the cell at (x0, y0).
void appendHolePoint(std::string& text, int x0, int y0, int degrees, int d) {
  const double t = jigsaw::detail::radians(degrees);
  const std::int64_t c = millionths(std::cos(t)), s = millionths(std::sin(t));
  text += ',';
  appendTenths(text, 10LL * x0 + offsetTenths(c, d));
  text += ',';
  appendTenths(text, 10LL * y0 + offsetTenths(s, d));
}

// The box corners of the circle about the cell centre: lower left, upper right.
std::string boxList(int x0, int y0, int d) {
  std::string list;
  appendHolePoint(list, x0, y0, 135, d);
  appendHolePoint(list, x0, y0, 315, d);
  return list;
}

const char* headerOf(Hole hole, int level) {
  const bool ring = hole == Hole::Ring;
  if (level == 2) return ring ? "W500,H400,P60," : "W500,H400,P40,";
  if (level == 3) return ring ? "W600,H500,P90," : "W600,H500,P60,";
  return ring ? "W300,H300,P27," : "W300,H300,P18,";
}

const char* cellHeadOf(Hole hole) {
  switch (hole) {
    case Hole::Triangle: return "VA2P3C3,";
    case Hole::Star: return "VA2P3C10,";
    default: return "VA2P3B2,";
  }
}

// The cell piece's list, then the fillers, for the cell at (x0, y0).
void appendHole(std::string& desc, Hole hole, int x0, int y0, platform::RandomSource& random) {
  if (hole == Hole::Ring) {
    const int outer = drawWhole(random, 8, 40);
    const int inner = drawWhole(random, 8, 30);
    const std::string outerList = boxList(x0, y0, outer), innerList = boxList(x0, y0, inner);
    desc += outerList;
    desc += ",VB2P3B2";
    desc += outerList;
    desc += innerList;
    desc += ",VB2";
    desc += innerList;
    return;
  }
  std::string list;
  const char* filler = ",VB2";
  if (hole == Hole::Disc) {
    list = boxList(x0, y0, drawWhole(random, 19, 30));
  } else {
    // A turned triangle, or a star of five outer and five inner points.
    const bool star = hole == Hole::Star;
    const int d = star ? drawWhole(random, 8, 40) : drawWhole(random, 19, 30);
    const int a = drawWhole(random, 181, 0);
    const int corners = star ? 10 : 3;
    for (int k = 0; k < corners; ++k)
      appendHolePoint(list, x0, y0, a + 360 / corners * k, star && k % 2 == 1 ? d - 20 : d);
    filler = star ? ",VC10" : ",VC3";
  }
  desc += list;
  desc += filler;
  desc += list;
}

void cutHoles(std::string& desc, Hole hole, int level, platform::RandomSource& random) {
  desc = headerOf(hole, level);
  const Grid g = gridOf(level);
  desc.reserve(desc.size() + static_cast<std::size_t>(g.columns * g.rows) * 220);
  // Column by column, top to bottom within a column.
  for (int i = 0; i < g.columns; ++i) {
    for (int j = 0; j < g.rows; ++j) {
      const int x0 = 100 * i, y0 = 100 * j;
      desc += cellHeadOf(hole);
      appendNumber(desc, x0);
      desc += ',';
      appendNumber(desc, y0);
      desc += ',';
      appendNumber(desc, x0 + 100);
      desc += ',';
      appendNumber(desc, y0 + 100);
      random.reseed();
      appendHole(desc, hole, x0, y0, random);
    }
  }
}

}  // namespace

void CutDiscs(std::string& desc, int level, platform::RandomSource& random) {
  cutHoles(desc, Hole::Disc, level, random);
}
void CutTriHoles(std::string& desc, int level, platform::RandomSource& random) {
  cutHoles(desc, Hole::Triangle, level, random);
}
void CutRings(std::string& desc, int level, platform::RandomSource& random) {
  cutHoles(desc, Hole::Ring, level, random);
}
void CutStars(std::string& desc, int level, platform::RandomSource& random) {
  cutHoles(desc, Hole::Star, level, random);
}
