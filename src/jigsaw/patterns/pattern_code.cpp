/*
 * Turns the settings keys into a pattern code and a pattern code into a layout.
 * patternCodeFromKeys converts the two key values and hands them to patternCode, which builds
 * level prefix times 100 plus index. cutByCode splits a code back into a level row and an index
 * and calls the matching generator to rewrite desc. patternCode draws from random only when the
 * cut style is outside 1 to 11.
 */
#include "jigsaw/patterns/pattern_code.h"

#include <cmath>
#include <limits>

#include "jigsaw/patterns/generator_text.h"
#include "jigsaw/patterns/layout_generators.h"
#include "jigsaw/patterns/random_blocks.h"

namespace jigsaw {
namespace {

// Converts v into n, halves to even, unless it lies beyond the 32-bit range.
void convertInto(int& n, double v) {
  const double rounded = platform::roundHalfEven(v);
  // Every comparison with NaN is false, so NaN needs its own test to stay out of the cast.
  if (std::isnan(rounded) || rounded < std::numeric_limits<int>::min() ||
      rounded > std::numeric_limits<int>::max())
    return;
  n = static_cast<int>(rounded);
}

using Generator = void (*)(std::string&, platform::RandomSource&);
using LevelGenerator = void (*)(std::string&, int, platform::RandomSource&);

}  // namespace

int patternCode(int level, int cutStyle, platform::RandomSource& random) {
  const int prefix = level == 1 ? 36 : level == 2 ? 64 : 16;
  int index;
  if (cutStyle == 1)
    index = 2;
  else if (cutStyle == 2)
    index = 1;
  else if (cutStyle >= 3 && cutStyle <= 11)
    index = cutStyle;
  else
    index = detail::drawWhole(random, 6, 1);
  return prefix * 100 + index;
}

int patternCodeFromKeys(double keyD, double keyP, platform::RandomSource& random) {
  int n = 0;
  convertInto(n, keyD);
  // n carries over: for keyD 1.5 (2, halves to even) and keyP NaN, P stays 2 and gives 6401, the
  // square grid.
  const int level = n;
  convertInto(n, keyP);
  return patternCode(level, n, random);
}

bool cutByCode(int code, std::string& desc, platform::RandomSource& random) {
  const int prefix = code / 100, index = code % 100;
  int row;
  switch (prefix) {
    case 16: row = 0; break;
    case 36: row = 1; break;
    case 64: row = 2; break;
    default: return false;
  }
  if (index < 1 || index > 11) return false;
  // Indexes 01 to 06: one generator per level.
  static constexpr Generator PerLevel[6][3] = {
      {CutSquares16, CutSquares36, CutSquares64},    {CutTriangles16, CutTriangles36, CutTriangles64},
      {CutFrames16, CutFrames36, CutFrames64},       {CutCrosses16, CutCrosses36, CutCrosses64},
      {CutQuads16, CutQuads36, CutQuads64},          {CutOctagons16, CutOctagons36, CutOctagons64},
  };
  // Indexes 07 to 11: one generator for all levels, told the level.
  static constexpr LevelGenerator WithLevel[5] = {CutDiscs, CutTriHoles, CutRings, CutStars, CutDigits};
  // The row also gives the level: code 3607 has row 1 and calls CutDiscs with level 2, its 5 x 4
  // grid.
  if (index <= 6)
    PerLevel[index - 1][row](desc, random);
  else
    WithLevel[index - 7](desc, row + 1, random);
  return true;
}

}  // namespace jigsaw
