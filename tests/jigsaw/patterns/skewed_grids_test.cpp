#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jigsaw/patterns/layout_generators.h"
#include "layout_checks.h"
#include "support/scripted_random.h"

namespace {

using Generator = void (*)(std::string&, platform::RandomSource&);

struct Grid {
  Generator generator;
  int columns, rows, radiusSpan, radiusLow;
};

const Grid Grids[] = {{CutQuads16, 5, 4, 81, 10}, {CutQuads36, 6, 6, 91, 0}, {CutQuads64, 8, 8, 91, 0}};

std::string run(Generator generator, platform::RandomSource& random) {
  std::string desc = "1605";
  generator(desc, random);
  return desc;
}

// Draws for quadrant q and every vertex at (radius, angle within the quadrant).
std::vector<double> script(const Grid& g, int quadrant, int radius, int angle) {
  const int n = (g.columns - 1) * (g.rows - 1);
  std::vector<double> v{(quadrant + 0.5) / 4};
  for (int k = 0; k < n; ++k) {
    v.push_back((radius - g.radiusLow + 0.5) / g.radiusSpan);
    v.push_back((angle + 0.5) / 91);
  }
  return v;
}

// The moved vertex V(k) as the bottom-right corner of the cell above-left of it.
std::pair<double, double> vertex(const layout_checks::DesignLayout& layout, const Grid& g, int i, int j) {
  const auto& n = layout.records[static_cast<std::size_t>((j - 1) * g.columns + (i - 1))].numbers;
  return {n[4], n[5]};
}

}  // namespace

TEST(SkewedGrids, ReseedOnceThenQuadrantThenRadiusAndAnglePerVertex) {
  for (const Grid& g : Grids) {
    platform::ScriptedRandom random({0.4});
    run(g.generator, random);
    EXPECT_EQ(random.log(), "Rr" + std::string(2 * (g.columns - 1) * (g.rows - 1), 'r'));
  }
}

TEST(SkewedGrids, TextsAroundTheirMovedVertices) {
  // q 0, radius 10, angle 0: every inner point moves 10 straight up.
  platform::ScriptedRandom random({0.0});
  const std::string s16 = run(CutQuads16, random);
  EXPECT_TRUE(s16.starts_with(
      "W500,H400,P20,VC5,0,0,100,0,100,90,0,100,0,0,VC5,100,0,200,0,200,90,100,90,100,0,VC5,200,0,"
      "300,0,300,90,200,90,200,0"))
      << s16;
  EXPECT_TRUE(s16.ends_with("VC5,400,290,500,300,500,400,400,400,400,290")) << s16;
  EXPECT_NE(s16.find("VC5,400,0,500,0,500,100,400,90,400,0,"), std::string::npos);
  EXPECT_NE(s16.find("VC5,0,300,100,290,100,400,0,400,0,300,"), std::string::npos);
  // Radius 0 leaves the larger grids square; their records follow without commas.
  const std::string s36 = run(CutQuads36, random);
  EXPECT_TRUE(s36.starts_with(
      "W600,H600,P36,VC5,0,0,100,0,100,100,0,100,0,0VC5,100,0,200,0,200,100,100,100,100,0VC5"));
  EXPECT_TRUE(s36.ends_with("VC5,500,500,600,500,600,600,500,600,500,500"));
  EXPECT_EQ(s36.find(",V", 14), std::string::npos);
}

TEST(SkewedGrids, EveryVertexMovesIntoTheQuadrant) {
  // Angle 45 within each quadrant at the largest radius.
  const int sx[4] = {-1, -1, 1, 1}, sy[4] = {-1, 1, 1, -1};
  for (const Grid& g : Grids) {
    for (int q = 0; q < 4; ++q) {
      platform::ScriptedRandom random(script(g, q, 90, 45));
      layout_checks::DesignLayout layout;
      ASSERT_TRUE(layout_checks::wellFormed(run(g.generator, random), &layout));
      for (int j = 1; j < g.rows; ++j) {
        for (int i = 1; i < g.columns; ++i) {
          const auto [x, y] = vertex(layout, g, i, j);
          // 90 * sin 45 = 63.6: 64 units along each axis.
          EXPECT_EQ(x, 100 * i + 64 * sx[q]) << q << " " << i << " " << j;
          EXPECT_EQ(y, 100 * j + 64 * sy[q]) << q << " " << i << " " << j;
        }
      }
    }
  }
}

TEST(SkewedGrids, AnglesAreTurnedWithTheProgramsPi) {
  // q 1, angle 150, radius 41: 41 sin t is a hair above 20.5, so x = 79.4999...
  // goes to 79 where an exact 79.5 would go to the even 80.
  const Grid& g = Grids[0];
  platform::ScriptedRandom random(script(g, 1, 41, 60));
  layout_checks::DesignLayout layout;
  ASSERT_TRUE(layout_checks::wellFormed(run(g.generator, random), &layout));
  EXPECT_EQ(vertex(layout, g, 1, 1), std::make_pair(79.0, 136.0));
}

TEST(SkewedGrids, EdgeDrawsStayInsideTheirRanges) {
  // Draws at the top of [0, 1) give radius 90 and angle 90 q + 90.
  for (const Grid& g : Grids) {
    platform::ScriptedRandom random({std::nextafter(1.0, 0.0)});
    layout_checks::DesignLayout layout;
    ASSERT_TRUE(layout_checks::wellFormed(run(g.generator, random), &layout));
    // q 3, angle 360: straight up by 90.
    EXPECT_EQ(vertex(layout, g, 1, 1), std::make_pair(100.0, 10.0));
  }
}
