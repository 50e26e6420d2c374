/*
 * Tests the four hole-cell generators. Each one fills a grid of 100-unit cells, and every cell
 * gets a piece with a hole plus the pieces that fill the hole. drawFor picks draws that produce
 * exact sizes, so the worked examples can compare text. Other tests check the order of the cells,
 * the draws logged per cell, the headers for each level, the two-unit margin, and how much the
 * holes vary under real draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "jigsaw/patterns/layout_generators.h"
#include "layout_checks.h"
#include "support/scripted_random.h"

namespace {

using Generator = void (*)(std::string&, int, platform::RandomSource&);

std::string run(Generator generator, int level, platform::RandomSource& random) {
  // The generator replaces this pattern code text with the layout.
  std::string desc = "1607";
  generator(desc, level, random);
  return desc;
}

// The draw r that gives the whole part v of span * r + low.
double drawFor(int v, int span, int low) { return (v - low + 0.5) / span; }

// The text of the first cell: everything before the second cell's head.
std::string firstCell(const std::string& desc, const std::string& head) {
  const auto start = desc.find(head);
  // If only one cell matches, the second find returns npos and the substring runs to the end.
  return desc.substr(start, desc.find(head, start + 1) - start);
}

}  // namespace

TEST(HoleCells, DiscWorkedExamples) {
  {
    // drawFor(30, 19, 30) is 0.5/19, so 19·r + 30 is 30.5, whose whole part is 30.
    platform::ScriptedRandom random({drawFor(30, 19, 30)});
    EXPECT_EQ(firstCell(run(CutDiscs, 1, random), "VA2P3B2"),
              "VA2P3B2,0,0,100,100,28.8,71.2,71.2,28.8,VB2,28.8,71.2,71.2,28.8");
  }
  platform::ScriptedRandom random({drawFor(48, 19, 30)});
  // Size 48 widens the box to 16.1..83.9 from the 28.8..71.2 that size 30 gave; both are centred
  // on 50.
  EXPECT_EQ(firstCell(run(CutDiscs, 1, random), "VA2P3B2"),
            "VA2P3B2,0,0,100,100,16.1,83.9,83.9,16.1,VB2,16.1,83.9,83.9,16.1");
}

TEST(HoleCells, TriangleAndStarWorkedExamples) {
  {
    // The triangle and star take a second draw, set to 0.0 here.
    platform::ScriptedRandom random({drawFor(30, 19, 30), 0.0});
    EXPECT_EQ(firstCell(run(CutTriHoles, 1, random), "VA2P3C3"),
              "VA2P3C3,0,0,100,100,80,50,35,76,35,24,VC3,80,50,35,76,35,24");
  }
  platform::ScriptedRandom random({drawFor(40, 8, 40), 0.0});
  const std::string points =
      "90,50,66.2,61.8,62.4,88,43.8,69,17.6,73.5,30,50,17.6,26.5,43.8,31,62.4,12,66.2,38.2";
  EXPECT_EQ(firstCell(run(CutStars, 1, random), "VA2P3C10"),
            "VA2P3C10,0,0,100,100," + points + ",VC10," + points);
}

TEST(HoleCells, RingIsThreePiecesOfTwoCircles) {
  // The outer size 40 gives the box 21.7..78.3 and the inner size 30 gives 28.8..71.2. The three
  // records are the cell, the band between the two circles, and the inner disc.
  platform::ScriptedRandom random({drawFor(40, 8, 40), drawFor(30, 8, 30)});
  EXPECT_EQ(firstCell(run(CutRings, 1, random), "VA2P3B2"),
            "VA2P3B2,0,0,100,100,21.7,78.3,78.3,21.7,VB2P3B2,21.7,78.3,78.3,21.7,28.8,71.2,71.2,28.8,"
            "VB2,28.8,71.2,71.2,28.8");
}

TEST(HoleCells, CellsGoColumnByColumnWithNothingBetween) {
  platform::ScriptedRandom random({drawFor(30, 19, 30)});
  const std::string desc = run(CutDiscs, 2, random);
  // Level 2 is 5 by 4 cells (W500, H400), with 2 pieces each, so P40.
  EXPECT_TRUE(desc.starts_with("W500,H400,P40,VA2P3B2,0,0,100,100,"));
  // The second cell is at y 100, not x 100, so the cells run down a column first. No comma
  // separates one cell's last number from the next record.
  EXPECT_NE(desc.find("28.8VA2P3B2,0,100,100,200,28.8,171.2,71.2,128.8,VB2,28.8,171.2,71.2,128.8VA2P3B2,"
                      "0,200,100,300,"),
            std::string::npos);
  EXPECT_TRUE(desc.ends_with("VA2P3B2,400,300,500,400,428.8,371.2,471.2,328.8,VB2,428.8,371.2,471.2,328.8"));
}

TEST(HoleCells, EachCellReseedsBeforeItsDraws) {
  struct Case {
    Generator generator;
    const char* perCell;
  };
  // In each string, R is a reseed and r is a draw. Discs draw once per cell, and the other shapes
  // draw twice.
  const Case cases[] = {{CutDiscs, "Rr"}, {CutTriHoles, "Rrr"}, {CutRings, "Rrr"}, {CutStars, "Rrr"}};
  for (const auto& c : cases) {
    // Cell counts are 3x3, 5x4 and 6x5, matching the level headers.
    for (const auto& [level, cells] : {std::pair{1, 9}, std::pair{2, 20}, std::pair{3, 30}}) {
      platform::ScriptedRandom random({0.5});
      run(c.generator, level, random);
      std::string expected;
      for (int i = 0; i < cells; ++i) expected += c.perCell;
      EXPECT_EQ(random.log(), expected) << c.perCell << " level " << level;
    }
  }
}

TEST(HoleCells, HeadersByLevelAndTheSmallGridForAnyOtherLevel) {
  struct Case {
    Generator generator;
    int level;
    const char* header;
  };
  const Case cases[] = {
      {CutDiscs, 1, "W300,H300,P18,"},    {CutDiscs, 2, "W500,H400,P40,"},
      {CutDiscs, 3, "W600,H500,P60,"},    {CutDiscs, 0, "W300,H300,P18,"},
      {CutTriHoles, 7, "W300,H300,P18,"}, {CutStars, -1, "W300,H300,P18,"},
      {CutRings, 1, "W300,H300,P27,"},    {CutRings, 2, "W500,H400,P60,"},
      {CutRings, 3, "W600,H500,P90,"},    {CutRings, 4, "W300,H300,P27,"},
  };
  for (const auto& c : cases) {
    const std::string desc = run(c.generator, c.level, platform::sharedRandom());
    EXPECT_TRUE(desc.starts_with(c.header)) << c.level << " " << desc.substr(0, 20);
    EXPECT_TRUE(layout_checks::wellFormed(desc));
  }
}

TEST(HoleCells, HolePointsKeepTwoUnitsFromTheCellEdges) {
  for (Generator g : {CutDiscs, CutTriHoles, CutRings, CutStars}) {
    // The draws reach both ends of their range, including the largest double below 1.
    for (double r : {0.0, 0.25, 0.5, 0.75, 0.9999999, std::nextafter(1.0, 0.0)}) {
      platform::ScriptedRandom random({r});
      layout_checks::DesignLayout layout;
      ASSERT_TRUE(layout_checks::wellFormed(run(g, 3, random), &layout));
      for (const auto& rec : layout.records) {
        const bool cell = rec.shape.starts_with("A2P3");
        // A cell record starts with its own rectangle, which touches the edges, so the check skips
        // those four numbers.
        const std::size_t from = cell ? 4 : 0;  // the cell piece's own rectangle
        // Every record of a cell lies in the cell of its first hole point.
        const double x0 = 100 * static_cast<int>(rec.numbers[from] / 100);
        const double y0 = 100 * static_cast<int>(rec.numbers[from + 1] / 100);
        for (std::size_t i = from; i < rec.numbers.size(); i += 2) {
          EXPECT_GE(rec.numbers[i] - x0, 2);
          EXPECT_LE(rec.numbers[i] - x0, 98);
          EXPECT_GE(rec.numbers[i + 1] - y0, 2);
          EXPECT_LE(rec.numbers[i + 1] - y0, 98);
        }
      }
    }
  }
}

TEST(HoleCells, RealDrawsDifferFromCellToCell) {
  // All reseeds of one layout fall within a clock tick or two; the cells must
  // still get holes of their own.
  for (Generator g : {CutDiscs, CutTriHoles, CutRings, CutStars}) {
    layout_checks::DesignLayout layout;
    ASSERT_TRUE(layout_checks::wellFormed(run(g, 3, platform::sharedRandom()), &layout));
    // Holes are collected as sets of offsets from their cell, so identical draws would collapse
    // into one entry. At least 10 distinct holes among level 3's 30 cells are required.
    std::set<std::vector<long>> holes;
    for (const auto& rec : layout.records) {
      // The fillers carry every drawn size (the ring's both circles).
      if (rec.shape.starts_with("A2P3")) continue;
      const double x0 = 100 * std::floor(rec.numbers[0] / 100), y0 = 100 * std::floor(rec.numbers[1] / 100);
      // In tenths relative to the cell, so equal draws give equal holes.
      std::vector<long> hole;
      for (std::size_t i = 0; i < rec.numbers.size(); ++i)
        hole.push_back(std::lround((rec.numbers[i] - (i % 2 == 0 ? x0 : y0)) * 10));
      holes.insert(hole);
    }
    EXPECT_GE(holes.size(), 10u) << layout.records[0].shape;
  }
}
