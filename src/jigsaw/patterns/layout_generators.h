#pragma once
// Layout generators of the square grids, triangle fans, skewed grids, hole cells
// and digit tiles. Each replaces the whole of desc (the pattern code on entry,
// never read) with a layout descriptor, drawing from `random`; all take it alike so
// the dispatcher holds one kind of generator, though the square grids and the
// digit tiles draw nothing. No Qt here: these are pure text producers.
#include <span>
#include <string>

#include "platform/random.h"

namespace jigsaw {

// A design point in whole units.
struct Point {
  int x = 0;
  int y = 0;
};

}  // namespace jigsaw

void CutSquares16(std::string& desc, platform::RandomSource& random);
void CutSquares36(std::string& desc, platform::RandomSource& random);
void CutSquares64(std::string& desc, platform::RandomSource& random);

// Reseed once, then move one fan centre per cell at random.
void CutTriangles16(std::string& desc, platform::RandomSource& random);
void CutTriangles36(std::string& desc, platform::RandomSource& random);
void CutTriangles64(std::string& desc, platform::RandomSource& random);

// Reseed once, then push every inner lattice point into one common quadrant.
void CutQuads16(std::string& desc, platform::RandomSource& random);
void CutQuads36(std::string& desc, platform::RandomSource& random);
void CutQuads64(std::string& desc, platform::RandomSource& random);

// Level 2 and 3 have their own grids; any other level gives the 3 x 3 layout.
// Each cell reseeds before its own draws.
void CutDiscs(std::string& desc, int level, platform::RandomSource& random);
void CutTriHoles(std::string& desc, int level, platform::RandomSource& random);
void CutRings(std::string& desc, int level, platform::RandomSource& random);
void CutStars(std::string& desc, int level, platform::RandomSource& random);

// Fixed layouts; a level outside 1 to 3 gives the level 1 layout.
void CutDigits(std::string& desc, int level, platform::RandomSource& random);

// ",x1,y1,...,xn,yn,x1,y1" for pts[1..n]; pts[0] is not used. Throws
// std::out_of_range when pts does not hold those indexes.
std::string PtsToStr(std::span<const jigsaw::Point> pts, int n);

// The two shape records of one digit tile moved by (dx, dy); every number is
// followed by a comma.
void DigitTile(std::string& out, int digit, int dx, int dy);
