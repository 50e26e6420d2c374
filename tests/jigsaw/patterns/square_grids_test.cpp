// Square grids, triangle fans and the point list text.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "golden_texts.h"
#include "jigsaw/patterns/layout_generators.h"
#include "layout_checks.h"
#include "support/scripted_random.h"

using jigsaw::Point;

namespace {

using Generator = void (*)(std::string&, platform::RandomSource&);

// The generator gets a string that already holds "1601". The fixed-text checks below expect the
// result to start with "W", so what the generator writes does not follow that text.
std::string run(Generator generator, platform::RandomSource& random) {
  std::string desc = "1601";
  generator(desc, random);
  return desc;
}

// A fan script: the first cell's radius and angle as given, every other cell 0, 0.
std::vector<double> firstCell(int radius, int angle, int cells) {
  // Each draw sits in the middle of its slot: 41 radii from 0 to 40 and 361 angles from 0 to 360.
  // Radius 37 gives 37.5 / 41, which scales back by 41 to 37.5. The zeroed draws leave every later
  // cell at radius 0 and angle 0.
  std::vector<double> v(static_cast<std::size_t>(2 * cells), 0.0);
  v[0] = (radius + 0.5) / 41;
  v[1] = (angle + 0.5) / 361;
  return v;
}

// The fan centre of the first cell: the second point of its first record.
std::pair<double, double> firstCentre(const std::string& desc) {
  // Numbers 0 and 1 are the first point, and 2 and 3 are the second. In the fixed fan texts, the
  // second point of each record is 50, 50 from the cell corner: the fan centre.
  layout_checks::DesignLayout layout;
  EXPECT_TRUE(layout_checks::wellFormed(desc, &layout));
  return {layout.records[0].numbers[2], layout.records[0].numbers[3]};
}

}  // namespace

TEST(SquareGrids, AreTheFixedTextsAndDrawNothing) {
  // The log stays empty, so the square generators neither reseed nor draw, and one script can
  // serve all three levels.
  platform::ScriptedRandom script({0.5});
  const struct {
    Generator generator;
    const char* text;
  } levels[] = {
      {CutSquares16, golden::Squares16},
      {CutSquares36, golden::Squares36},
      {CutSquares64, golden::Squares64},
  };
  for (const auto& level : levels) EXPECT_EQ(run(level.generator, script), level.text);
  EXPECT_EQ(script.log(), "");
}

// Element 0 of the array is skipped, so 99, 99 never appears. Points 1 to n follow, each
// coordinate behind a comma, and point 1 is written again to close the ring. With n 1 the single
// point comes out twice.
TEST(PtsToStr, ClosesTheRingWithTheFirstPoint) {
  const std::array<Point, 4> pts = {Point{99, 99}, Point{0, 0}, Point{50, 50}, Point{0, 100}};
  EXPECT_EQ(PtsToStr(pts, 3), ",0,0,50,50,0,100,0,0");
  EXPECT_EQ(PtsToStr(pts, 1), ",0,0,0,0");
  const std::array<Point, 2> negative = {Point{}, Point{-5, 7}};
  EXPECT_EQ(PtsToStr(negative, 1), ",-5,7,-5,7");
}

// n points need n + 1 array elements. Three points in an array of three run past its end and
// throw, while two fit. With n 0, the closing copy of point 1 still needs element 1.
TEST(PtsToStr, PointsMissingFromTheArrayAreAnError) {
  const std::array<Point, 3> pts = {};
  EXPECT_THROW(PtsToStr(pts, 3), std::out_of_range);
  EXPECT_THROW(PtsToStr(std::span<const Point>(pts.data(), 1), 0), std::out_of_range);
  EXPECT_NO_THROW(PtsToStr(pts, 2));
}

// After a single reseed, each cell costs one radius draw and one angle draw. The 16, 36 and 64
// fans have 4, 9 and 16 cells, four triangles to a cell.
TEST(TriangleFans, ReseedOnceThenDrawRadiusAndAnglePerCell) {
  struct Case {
    Generator generator;
    int cells;
  };
  for (const Case c : {Case{CutTriangles16, 4}, Case{CutTriangles36, 9}, Case{CutTriangles64, 16}}) {
    platform::ScriptedRandom script({0.3});
    run(c.generator, script);
    EXPECT_EQ(script.log(), "R" + std::string(2 * c.cells, 'r'));
  }
}

// With every draw 0, each centre stays in the middle of its 100-pixel cell, so the texts are
// fixed. The lengths pin down the rest without spelling it out.
TEST(TriangleFans, CentredFansHaveTheirFixedTexts) {
  platform::ScriptedRandom script({0.0});
  const std::string s16 = run(CutTriangles16, script);
  EXPECT_TRUE(s16.starts_with(
      "W200,H200,P16,VC4,0,0,50,50,0,100,0,0VC4,0,0,50,50,100,0,0,0VC4,100,0,50,50,100,100,100,0"
      "VC4,0,100,50,50,100,100,0,100VC4,"))
      << s16;
  EXPECT_EQ(s16.size(), 502u);
  EXPECT_EQ(run(CutTriangles36, script).size(), 1166u);
  EXPECT_EQ(run(CutTriangles64, script).size(), 2110u);
}

// The 16-piece fan moves the centre to (50 - r sin t, 50 - r cos t), and the 36-piece fan to (50 +
// r sin t, 50 + r cos t). For 37 at 150, 50 - 18.5 = 31.5 goes down to 31 only because the sine
// comes out a hair large. 37 cos 150 is -32.04, giving y 82 and 18.
TEST(TriangleFans, CentreMovesByRadiusAndAngle) {
  struct Case {
    int radius, angle;
    std::pair<double, double> centre16, centre36;
  };
  const Case cases[] = {
      {40, 90, {10, 50}, {90, 50}},
      {40, 0, {50, 10}, {50, 90}},
      {40, 360, {50, 10}, {50, 90}},
      {40, 180, {50, 90}, {50, 10}},
      {0, 123, {50, 50}, {50, 50}},
      // r sin t is a hair above 18.5 with the program's pi: 31.4999... goes down.
      {37, 150, {31, 82}, {69, 18}},
      // and a hair below 18.5 at 30 degrees: 31.5000... goes up.
      {37, 30, {32, 18}, {68, 82}},
  };
  // Each generator gets a fresh script: the 16-piece fan reads 8 scripted values and the 36-piece
  // fan 18, so the scripts differ in length.
  for (const auto& c : cases) {
    {
      platform::ScriptedRandom script(firstCell(c.radius, c.angle, 4));
      EXPECT_EQ(firstCentre(run(CutTriangles16, script)), c.centre16) << c.radius << " " << c.angle;
    }
    platform::ScriptedRandom script(firstCell(c.radius, c.angle, 9));
    EXPECT_EQ(firstCentre(run(CutTriangles36, script)), c.centre36) << c.radius << " " << c.angle;
  }
}

// The 64-piece fan covers a 4 x 4 grid of 100-pixel cells but numbers them block-wise. First comes
// the top-left 3 x 3 block row by row, then column 3 down to row 2, then all of row 3. Each cell
// yields four records.
TEST(TriangleFans, LargestFanNumbersItsCellsBlockWise) {
  platform::ScriptedRandom script({0.0});
  layout_checks::DesignLayout layout;
  ASSERT_TRUE(layout_checks::wellFormed(run(CutTriangles64, script), &layout));
  ASSERT_EQ(layout.records.size(), 64u);
  const std::array<std::pair<int, int>, 16> order = {{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1},
                                                      {0, 2}, {1, 2}, {2, 2}, {3, 0}, {3, 1}, {3, 2},
                                                      {0, 3}, {1, 3}, {2, 3}, {3, 3}}};
  for (int cell = 0; cell < 16; ++cell) {
    const double x0 = 100 * order[cell].first, y0 = 100 * order[cell].second;
    // left, top, right, bottom: TL C BL, TL C TR, TR C BR, BL C BR, first point repeated
    const std::vector<double> expected[4] = {
        {x0, y0, x0 + 50, y0 + 50, x0, y0 + 100, x0, y0},
        {x0, y0, x0 + 50, y0 + 50, x0 + 100, y0, x0, y0},
        {x0 + 100, y0, x0 + 50, y0 + 50, x0 + 100, y0 + 100, x0 + 100, y0},
        {x0, y0 + 100, x0 + 50, y0 + 50, x0 + 100, y0 + 100, x0, y0 + 100},
    };
    for (int t = 0; t < 4; ++t) {
      EXPECT_EQ(layout.records[4 * cell + t].shape, "C4");
      EXPECT_EQ(layout.records[4 * cell + t].numbers, expected[t]) << "piece " << 4 * cell + t + 1;
    }
  }
  // Pieces 37 and 11 share the edge from (300, 0) to (300, 100).
  EXPECT_EQ(layout.records[36].numbers[0], 300);
  // Record 36 is the left triangle of cell 9 at (3, 0), and record 10 is the right triangle of
  // cell 2 at (2, 0). Numbers 0 and 5 are the x of each record's first point and the y of its
  // third.
  EXPECT_EQ(layout.records[36].numbers[5], 100);
  EXPECT_EQ(layout.records[10].numbers[0], 300);
  EXPECT_EQ(layout.records[10].numbers[5], 100);
}
