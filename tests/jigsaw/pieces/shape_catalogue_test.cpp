// The shape makers and GetShape: exact records from scripted draws, the reseed
// before each maker's draws, the kinds that key P names, and every coordinate
// inside the cell.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "jigsaw/pieces/shape_catalogue.h"
#include "jigsaw/pieces/shape_region.h"
#include "platform/numbers.h"
#include "support/scripted_random.h"

namespace {

// The largest double below 1.0, the top of a draw's range [0, 1), so a test reaches the biggest
// size or kind a draw can give without using 1.0 itself.
const double AlmostOne = std::nextafter(1.0, 0.0);

using Maker = void (*)(std::string&, platform::RandomSource&);

// One maker, the descriptor its record must carry, and how many draws it takes after its single
// reseed; the reseed test turns draws into the expected log.
struct MakerCase {
  const char* name;
  Maker maker;
  const char* descriptor;
  int draws;
};

// The order matters: the GetShape test reads Makers[keyP - 1] for key P 2 to 10, so entry k - 1
// must be the maker that key P = k picks, e.g. key P 2 gives ShapeSquare and "A2".
const MakerCase Makers[] = {
    {"ShapeTriangle", jigsaw::ShapeTriangle, "C3", 2},     {"ShapeSquare", jigsaw::ShapeSquare, "A2", 1},
    {"ShapeSquareFrame", jigsaw::ShapeSquareFrame, "A2P3A2", 2}, {"ShapeCross", jigsaw::ShapeCross, "C12", 2},
    {"ShapeTiltSquare", jigsaw::ShapeTiltSquare, "C4", 2}, {"ShapeOctagon", jigsaw::ShapeOctagon, "C8", 2},
    {"ShapeCircle", jigsaw::ShapeCircle, "B2", 1},         {"ShapeTriFrame", jigsaw::ShapeTriFrame, "C3P3C3", 3},
    {"ShapeRing", jigsaw::ShapeRing, "B2P3B2", 2},         {"ShapeStar", jigsaw::ShapeStar, "C10", 2},
};

// The descriptor and the coordinates of a record.
struct Parsed {
  std::string descriptor;
  std::vector<double> coordinates;
};
// Skips the leading letter, takes up to the first comma as the descriptor, then reads each
// comma-separated field as a number; a trailing comma ends the loop because at + 1 reaches the
// size, so a record such as digit 1's gives no empty field.
Parsed parse(const std::string& record) {
  Parsed p;
  std::size_t at = record.find(',');
  p.descriptor = record.substr(1, at - 1);
  while (at != std::string::npos && at + 1 < record.size()) {
    const std::size_t next = record.find(',', at + 1);
    // For the last field next is npos, so the length wraps to a huge value and substr takes the
    // rest of the string.
    p.coordinates.push_back(std::stod(record.substr(at + 1, next - at - 1)));
    at = next;
  }
  return p;
}

// Each case starts from "old", so a match shows the maker replaces the string rather than
// appending. ShapeSquare with draw 0 gives radius 30, its corners being pointOnCircle(135, 30) and
// (315, 30).
TEST(ShapeCatalogue, WorkedExamplesGiveTheirExactRecords) {
  platform::ScriptedRandom script{{0.0}};
  struct Case {
    Maker maker;
    std::vector<double> draws;
    const char* record;
  };
  const Case cases[] = {
      {jigsaw::ShapeTriangle, {0.0, 0.0}, "VC3,90,50,30,84.6,30,15.4"},
      {jigsaw::ShapeSquare, {0.0}, "VA2,28.8,71.2,71.2,28.8"},
      {jigsaw::ShapeSquare, {0.99}, "VA2,1.2,98.8,98.8,1.2"},
      {jigsaw::ShapeTiltSquare, {0.0, 0.0}, "VC4,90,50,50,90,10,50,50,10"},
      {jigsaw::ShapeCross, {0.0, 0.0}, "VC12,11,0,31,0,31,11,100,11,100,21,31,21,31,100,11,100,11,21,0,21,0,11,11,11"},
      {jigsaw::ShapeOctagon, {0.0, 0.0}, "VC8,11,0,31,0,100,11,100,21,31,100,11,100,0,21,0,11"},
      // R = 60, R = 69 at 135 and 315 degrees.
      {jigsaw::ShapeCircle, {0.0}, "VB2,7.6,92.4,92.4,7.6"},
      {jigsaw::ShapeRing, {0.0, 0.0}, "VB2P3B2,14.6,85.4,85.4,14.6,42.9,57.1,57.1,42.9"},
      {jigsaw::ShapeSquareFrame, {AlmostOne, AlmostOne}, "VA2P3A2,1.2,98.8,98.8,1.2,29.5,70.5,70.5,29.5"},
      // R1 = 40, R2 = 10, a = 90: cos 90 is 0 to six decimals.
      {jigsaw::ShapeTriFrame, {0.0, 0.0, 0.5}, "VC3P3C3,50,90,15.4,30,84.6,30,50,60,41.3,45,58.7,45"},
  };
  for (const Case& c : cases) {
    script.play(c.draws);
    std::string s = "old";
    c.maker(s, script);
    EXPECT_EQ(s, c.record);
  }
  // The star is checked by its first point, angle 0 at radius 45 giving 95,50, and by its 20
  // coordinates for C10.
  script.play({0.0, 0.0});
  std::string star;
  jigsaw::ShapeStar(star, script);
  EXPECT_EQ(star.rfind("VC10,95,50,62.1,58.8,63.9,92.8,", 0), 0u) << star;
  EXPECT_EQ(parse(star).coordinates.size(), 20u);
}

// The log is read after each maker's own play, so it must show exactly one R before that maker's
// r's; drawing before the reseed or drawing an extra size fails.
TEST(ShapeCatalogue, EachMakerReseedsOnceThenDrawsItsSizesAndTurns) {
  platform::ScriptedRandom script{{0.0}};
  for (const MakerCase& m : Makers) {
    script.play({0.3});
    std::string s;
    m.maker(s, script);
    EXPECT_EQ(script.log(), "R" + std::string(static_cast<std::size_t>(m.draws), 'r')) << m.name;
  }
  // Digits draw nothing.
  script.play({0.3});
  std::string s;
  // ShapeDigit takes no random source, and the empty log shows nothing else drew either.
  jigsaw::ShapeDigit(s, 3);
  EXPECT_EQ(script.log(), "");
}

// 41 first draws (0 to 0.975 in fortieths, then AlmostOne) times 5 second draws; the third draw, 1
// - first / 2, lies in (0.5, 1].
TEST(ShapeCatalogue, EveryMakerKeepsItsPointsInsideTheCellWithItsDescriptorsPointCount) {
  platform::ScriptedRandom script{{0.0}};
  std::vector<double> draws;
  for (int i = 0; i < 40; ++i) draws.push_back(i / 40.0);
  draws.push_back(AlmostOne);
  for (const MakerCase& m : Makers) {
    for (double first : draws) {
      for (double second : {0.0, 0.37, 0.5, 0.73, AlmostOne}) {
        script.play({first, second, 1 - first / 2});
        std::string s;
        m.maker(s, script);
        const Parsed p = parse(s);
        EXPECT_EQ(p.descriptor, m.descriptor) << s;
        // Twice the point count: "A2P3A2" has 4 points, so 8 coordinates.
        EXPECT_EQ(static_cast<int>(p.coordinates.size()), 2 * jigsaw::pointCount(p.descriptor)) << s;
        // Each coordinate must lie in 0 to 100, the cell in percent.
        for (double v : p.coordinates) {
          EXPECT_GE(v, 0) << s;
          EXPECT_LE(v, 100) << s;
          // At most one decimal.
          EXPECT_DOUBLE_EQ(std::round(v * 10) / 10, v) << s;
        }
      }
    }
  }
}

// Digits are fixed records with two decimals. 9 and the out-of-range 10, -1 and 1000 all give the
// nine.
TEST(ShapeCatalogue, DigitsAreFixedAndAnyOtherNumberIsANine) {
  const char* const Nine = "VC6P3A2,6.66,6.66,60,6.66,60,93.33,46.67,80,46.67,56.67,6.66,56.67,20,20,46.67,43.33";
  std::string s;
  for (int k : {9, 10, -1, 1000}) {
    jigsaw::ShapeDigit(s, k);
    EXPECT_EQ(s, Nine) << k;
  }
  jigsaw::ShapeDigit(s, 0);
  EXPECT_EQ(s, "VA2P3A2,0,0,66.67,100,20,20,46.67,86.67");
  jigsaw::ShapeDigit(s, 1);
  // Digit 1 ends in a comma, which parse drops.
  EXPECT_EQ(s, "VC4,46.67,20,60,6.66,60,93.33,46.67,80,");
  for (int k = 0; k <= 9; ++k) {
    jigsaw::ShapeDigit(s, k);
    const Parsed p = parse(s);
    EXPECT_EQ(static_cast<int>(p.coordinates.size()), 2 * jigsaw::pointCount(p.descriptor)) << k;
    // Every x coordinate of every digit stays at or below 66.67.
    for (std::size_t i = 0; i < p.coordinates.size(); i += 2) EXPECT_LE(p.coordinates[i], 66.67) << k;
  }
}

// Key P 0, 12 and -1 draw the kind as the whole part of 10 r + 2. For example, r 0.15 gives 3.5,
// so kind 3, the square frame; r 0.85 gives 10, the star.
TEST(ShapeCatalogue, KeyPNamesTheKindAndAnythingElseDrawsOneOfTheKindsTwoToEleven) {
  platform::ScriptedRandom script{{0.0}};
  std::string s;
  // Key P = 1: triangles, whatever the draws.
  for (double r : {0.0, 0.5, AlmostOne}) {
    script.play({r});
    jigsaw::GetShape(s, 1, script);
    EXPECT_EQ(s.rfind("VC3,", 0), 0u) << r;
  }
  // A drawn kind: the whole part of 10 r + 2, never the triangle.
  struct Case {
    int keyP;
    double r;
    const char* begins;
  };
  for (const Case& c : {Case{0, 0.0, "VA2,"}, Case{12, 0.0, "VA2,"}, Case{-1, 0.0, "VA2,"}, Case{0, 0.15, "VA2P3A2,"},
                        Case{0, 0.55, "VB2,"}, Case{0, 0.85, "VC10,"}, Case{0, 0.95, "VC6P3A2,"}}) {
    script.play({c.r});
    jigsaw::GetShape(s, c.keyP, script);
    EXPECT_EQ(s.rfind(c.begins, 0), 0u) << c.keyP << " " << c.r << " " << s;
  }
  // Kind 0 draws the kind without a reseed, then the maker reseeds.
  script.play({0.15});
  jigsaw::GetShape(s, 0, script);
  // The kind draw, then the square frame's reseed and its two draws.
  EXPECT_EQ(script.log(), "rRrr");
  // Key P = 11: each call draws its own digit, without a reseed.
  script.play({0.25, 0.75});
  // Each call takes one draw and no reseed: 0.25 gives digit 2 and 0.75 gives digit 7.
  jigsaw::GetShape(s, 11, script);
  EXPECT_EQ(s.rfind("VC12,6.66,6.66,60,6.66,60,56.67", 0), 0u) << s;  // 2
  jigsaw::GetShape(s, 11, script);
  EXPECT_EQ(s, "VC6,6.66,6.66,60,6.66,60,93.33,46.67,80,46.67,20,20,20");  // 7
  EXPECT_EQ(script.log(), "rr");
  // Key P 2 to 10 names the kind directly, so the draw 0.4 only feeds the maker.
  for (int keyP = 2; keyP <= 10; ++keyP) {
    script.play({0.4});
    jigsaw::GetShape(s, keyP, script);
    EXPECT_EQ(parse(s).descriptor, Makers[keyP - 1].descriptor) << keyP;
  }
}

// x is 50 + R cos a and y is 50 + R sin a. For example, at 135 degrees and R 30, cos rounds to
// -0.707107, so x is 50 - 21.21321 = 28.78679, which gives 28.8.
TEST(ShapeCatalogue, PointsOnTheCircleRoundCosineAndSineToSixDecimalsThenTheSumToOne) {
  EXPECT_EQ(jigsaw::pointOnCircle(0, 40), "90,50");
  EXPECT_EQ(jigsaw::pointOnCircle(90, 40), "50,90");
  EXPECT_EQ(jigsaw::pointOnCircle(135, 30), "28.8,71.2");
  EXPECT_EQ(jigsaw::pointOnCircle(315, 30), "71.2,28.8");
  // cos 60 = 0.5: 50 + 0.5 x 45 = 72.5 stays; sin 60 = 0.866025: 50 + 38.971125.
  EXPECT_EQ(jigsaw::pointOnCircle(60, 45), "72.5,89");
  // Angles past a full turn.
  EXPECT_EQ(jigsaw::pointOnCircle(420, 45), jigsaw::pointOnCircle(60, 45));
}

}  // namespace
