/*
 * Makes the text shape records of the shape cut. GetShape picks a maker by key P or by one draw.
 * Each maker reseeds, draws its sizes and turn, and writes "V", a descriptor and points in percent
 * of the cell. The points lie on circles about the centre (50, 50) through pointOnCircle, are
 * given as whole coordinates, or come from the fixed digit table. The shape cut reads these
 * records as a 100 x 100 layout.
 */
#include "jigsaw/pieces/shape_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "platform/numbers.h"

namespace jigsaw {
namespace {

// A value given in units of 1/divisor, to the nearest unit, halves to even.
std::int64_t divideHalfEven(std::int64_t n, std::int64_t divisor) {
  // C++ division truncates toward zero, so a negative remainder is moved up to give floor division
  // before rounding. Example: -15 / 10 gives q = -2 and r = 5, a half, and -2 is even, so -2
  // stays.
  std::int64_t q = n / divisor, r = n % divisor;
  if (r < 0) {
    r += divisor;
    --q;
  }
  // This rounds up above a half, and at an exact half only when that makes the quotient even: 25 /
  // 10 gives 2 and 35 / 10 gives 4.
  if (2 * r > divisor || (2 * r == divisor && q % 2 != 0)) ++q;
  return q;
}

std::string tenthsText(std::int64_t tenths) {
  // The whole part is written, then one decimal only when there is one: 950 gives "95" and 455
  // gives "45.5".
  std::string text = platform::decimalText(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text;
}

// The whole part of scale * r + offset, one fresh draw: offset to offset + scale - 1
// (a draw a hair below 1 would otherwise round up to the next whole number).
int draw(platform::RandomSource& random, int scale, int offset) {
  // Example: scale 10 with offset 40 gives 40 to 49, and scale 181 with offset 0 gives a turn of 0
  // to 180 degrees.
  return std::min(platform::wholePart(scale * random.next() + offset), offset + scale - 1);
}

// "V", the descriptor, then the points at these angles and radii.
std::string circleRecord(const char* shape, std::initializer_list<std::pair<int, int>> points) {
  std::string s = std::string("V") + shape;
  for (const auto& [t, R] : points) s += "," + pointOnCircle(t, R);
  return s;
}

std::string wholeRecord(const char* shape, std::initializer_list<int> coordinates) {
  std::string s = std::string("V") + shape;
  for (int v : coordinates) s += "," + platform::decimalText(v);
  return s;
}

}  // namespace

std::string pointOnCircle(int t, int R) {
  constexpr double Pi = 3.14159265358979;
  const double radians = t * Pi / 180;
  // Six decimals of cos and sin, then the sum in millionths: exact, so the halves
  // of the one-decimal rounding are true halves.
  const auto c = static_cast<std::int64_t>(platform::roundHalfEven(std::cos(radians) * 1e6));
  const auto s = static_cast<std::int64_t>(platform::roundHalfEven(std::sin(radians) * 1e6));
  // 50,000,000 is the centre 50 in millionths. Dividing by 100,000 leaves tenths. With t = 0 and R
  // = 45, c is 1,000,000 and x is 95,000,000 / 100,000 = 950, so the record reads "95,50".
  const std::int64_t x = divideHalfEven(50'000'000 + c * R, 100'000);
  const std::int64_t y = divideHalfEven(50'000'000 + s * R, 100'000);
  return tenthsText(x) + "," + tenthsText(y);
}

void ShapeTriangle(std::string& s, platform::RandomSource& random) {
  random.reseed();
  // The radius is 40 to 49 and the start angle 0 to 180, with the three corners 120 degrees apart.
  const int R = draw(random, 10, 40);
  const int a = draw(random, 181, 0);
  s = circleRecord("C3", {{a, R}, {a + 120, R}, {a + 240, R}});
}

void ShapeSquare(std::string& s, platform::RandomSource& random) {
  random.reseed();
  const int R = draw(random, 40, 30);
  // Points at 135 and 315 degrees are opposite corners of an axis-aligned square about the centre,
  // which "A" reads as a rectangle by two corners.
  s = circleRecord("A2", {{135, R}, {315, R}});
}

void ShapeSquareFrame(std::string& s, platform::RandomSource& random) {
  random.reseed();
  const int R1 = draw(random, 20, 50);
  const int R2 = draw(random, 20, 10);
  // The inner radius, 10 to 29, is always below the outer, 50 to 69, so the XOR step leaves a
  // frame around a square hole.
  s = circleRecord("A2P3A2", {{135, R1}, {315, R1}, {135, R2}, {315, R2}});
}

void ShapeCross(std::string& s, platform::RandomSource& random) {
  random.reseed();
  // a and b, each 1 to 60, place a vertical bar from x = a + 10 to a + 30 and a horizontal bar
  // from y = b + 10 to b + 20. The twelve corners trace their union from edge to edge.
  const int a = draw(random, 60, 1);
  const int b = draw(random, 60, 1);
  s = wholeRecord("C12", {a + 10, 0, a + 30, 0, a + 30, b + 10, 100, b + 10, 100, b + 20, a + 30, b + 20,
                          a + 30, 100, a + 10, 100, a + 10, b + 20, 0, b + 20, 0, b + 10, a + 10, b + 10});
}

void ShapeTiltSquare(std::string& s, platform::RandomSource& random) {
  random.reseed();
  const int R = draw(random, 10, 40);
  const int a = draw(random, 181, 0);
  s = circleRecord("C4", {{a, R}, {a + 90, R}, {a + 180, R}, {a + 270, R}});
}

void ShapeOctagon(std::string& s, platform::RandomSource& random) {
  random.reseed();
  const int a = draw(random, 60, 1);
  const int b = draw(random, 60, 1);
  // These are the same bar ends as the cross, joined directly, so the four inner corners are cut
  // off and eight corners remain.
  s = wholeRecord("C8", {a + 10, 0, a + 30, 0, 100, b + 10, 100, b + 20, a + 30, 100, a + 10, 100, 0, b + 20, 0,
                         b + 10});
}

void ShapeCircle(std::string& s, platform::RandomSource& random) {
  random.reseed();
  const int R = draw(random, 10, 60);
  s = circleRecord("B2", {{135, R}, {315, R}});
}

void ShapeTriFrame(std::string& s, platform::RandomSource& random) {
  random.reseed();
  const int R1 = draw(random, 10, 40);
  const int R2 = draw(random, 10, 10);
  const int a = draw(random, 181, 0);
  s = circleRecord("C3P3C3", {{a, R1}, {a + 120, R1}, {a + 240, R1}, {a, R2}, {a + 120, R2}, {a + 240, R2}});
}

void ShapeRing(std::string& s, platform::RandomSource& random) {
  random.reseed();
  const int R1 = draw(random, 20, 50);
  const int R2 = draw(random, 20, 10);
  s = circleRecord("B2P3B2", {{135, R1}, {315, R1}, {135, R2}, {315, R2}});
}

void ShapeStar(std::string& s, platform::RandomSource& random) {
  random.reseed();
  // The star alternates outer radius R, 45 to 49, with inner radius R - 30 on ten points 36
  // degrees apart.
  const int R = draw(random, 5, 45);
  const int a = draw(random, 181, 0);
  s = "VC10";
  for (int k = 0; k < 10; ++k) s += "," + pointOnCircle(a + 36 * k, k % 2 == 0 ? R : R - 30);
}

void ShapeDigit(std::string& s, const int& k) {
  static const char* const Digits[] = {
      "VA2P3A2,0,0,66.67,100,20,20,46.67,86.67",
      "VC4,46.67,20,60,6.66,60,93.33,46.67,80,",
      "VC12,6.66,6.66,60,6.66,60,56.67,20,56.67,20,80,46.67,80,60,93.33,6.66,93.33,6.66,43.33,46.67,43.33,46.67,"
      "20,20,20",
      "VC12,6.66,6.66,60,6.66,60,93.33,6.66,93.33,20,80,46.67,80,46.67,56.67,20,56.67,20,43.33,46.67,43.33,46.67,"
      "20,20,20",
      "VC10,6.66,6.66,6.66,56.67,46.67,56.67,46.67,80,60,93.33,60,6.66,46.67,20,46.67,43.33,20,43.33,20,13.33",
      "VC12,60,6.66,6.66,6.66,6.66,56.67,46.67,56.67,46.67,80,20,80,6.66,93.33,60,93.33,60,43.33,20,43.33,20,20,"
      "46.67,20",
      "VC6P3A2,6.66,6.66,6.66,93.33,60,93.33,60,43.33,20,43.33,20,20,20,56.67,46.67,80",
      "VC6,6.66,6.66,60,6.66,60,93.33,46.67,80,46.67,20,20,20",
      "VA2P3A2P3A2,6.66,6.66,60,93.33,20,20,46.67,43.33,20,56.67,46.67,86.67",
      "VC6P3A2,6.66,6.66,60,6.66,60,93.33,46.67,80,46.67,56.67,6.66,56.67,20,20,46.67,43.33",
  };
  // Any k outside 0 to 8 selects the last entry.
  s = Digits[k >= 0 && k <= 8 ? k : 9];
}

void GetShape(std::string& s, int keyP, platform::RandomSource& random) {
  // Kinds outside 0 to 11 count as 0. The draw then gives 2 to 11, so the triangle comes only when
  // key P asks for it.
  int kind = keyP < 0 || keyP > 11 ? 0 : keyP;
  if (kind == 0) kind = draw(random, 10, 2);
  switch (kind) {
    case 1: ShapeTriangle(s, random); break;
    case 2: ShapeSquare(s, random); break;
    case 3: ShapeSquareFrame(s, random); break;
    case 4: ShapeCross(s, random); break;
    case 5: ShapeTiltSquare(s, random); break;
    case 6: ShapeOctagon(s, random); break;
    case 7: ShapeCircle(s, random); break;
    case 8: ShapeTriFrame(s, random); break;
    case 9: ShapeRing(s, random); break;
    case 10: ShapeStar(s, random); break;
    default: {
      // k is drawn from 0 to 9, and 9 reaches the last table entry through ShapeDigit's fallback.
      const int k = draw(random, 10, 0);
      ShapeDigit(s, k);
    }
  }
}

}  // namespace jigsaw
