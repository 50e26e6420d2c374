#pragma once
// The shapes of the shape cut: one shape record per grid cell, "V", a shape
// descriptor and its points in percent of the cell (x from the left edge, y from
// the top edge, 0 to 100).
#include <string>

#include "platform/random.h"

namespace jigsaw {

// One shape record of the kind that key P names: 1 to 11 its maker, anything
// else a random kind 2 to 11 drawn for this call (no reseed before that draw);
// for kind 11 a random digit is drawn too.
void GetShape(std::string& s, int keyP, platform::RandomSource& random);

// The makers. Each reseeds, then draws its sizes and turns.
void ShapeTriangle(std::string& s, platform::RandomSource& random);
void ShapeSquare(std::string& s, platform::RandomSource& random);
void ShapeSquareFrame(std::string& s, platform::RandomSource& random);
void ShapeCross(std::string& s, platform::RandomSource& random);
void ShapeTiltSquare(std::string& s, platform::RandomSource& random);
void ShapeOctagon(std::string& s, platform::RandomSource& random);
void ShapeCircle(std::string& s, platform::RandomSource& random);
void ShapeTriFrame(std::string& s, platform::RandomSource& random);
void ShapeRing(std::string& s, platform::RandomSource& random);
void ShapeStar(std::string& s, platform::RandomSource& random);

// The block digit k, 0 to 8; any other k gives the 9.
void ShapeDigit(std::string& s, const int& k);

// The point at angle t (whole degrees, clockwise on the screen) and radius R
// (percent) around the cell's centre, each coordinate to one decimal, as
// "x,y" text.
std::string pointOnCircle(int t, int R);

}  // namespace jigsaw
