#include <gtest/gtest.h>

#include <vector>

#include "jigsaw/pieces/shape_region.h"
#include "platform/regions.h"

using jigsaw::pointCount;
using jigsaw::shapeRegion;

TEST(ShapeRegion, PointCountsOfDescriptors) {
  struct Case {
    const char* shape;
    int count;
  };
  const Case cases[] = {{"C5", 5},         {"B2", 2},          {"A2P3C12", 14},
                        {"A2P3C6P2A2", 10}, {"A2P3A2P2A2P2A2", 8}, {"C10", 10},
                        {"B2P3B2", 4},      {"C3", 3},           {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(pointCount(c.shape), c.count) << c.shape;
}

TEST(ShapeRegion, PrimitivesCoverTheirPixels) {
  const std::vector<QPoint> pts = {{}, {10, 20}, {50, 40}};
  EXPECT_EQ(shapeRegion("A2", pts), QRegion(10, 20, 40, 20));
  EXPECT_EQ(shapeRegion("B2", pts), platform::ellipseRegion(10, 20, 50, 40));
  const std::vector<QPoint> square = {{}, {0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  EXPECT_EQ(shapeRegion("C5", square), QRegion(0, 0, 10, 10));
}

TEST(ShapeRegion, FrameWithAPolygonalHoleUsesFourteenPoints) {
  // Rectangle from points 1 and 2, then XOR a 12-point polygon from points 3 to 14
  // that pokes out of the rectangle on the right.
  std::vector<QPoint> pts = {{}, {0, 0}, {100, 100}};
  const std::vector<QPoint> poly = {{20, 20}, {40, 20}, {40, 30}, {60, 30}, {60, 20}, {120, 20},
                                    {120, 60}, {60, 60}, {60, 50}, {40, 50}, {40, 60}, {20, 60}};
  pts.insert(pts.end(), poly.begin(), poly.end());
  const QRegion expected = QRegion(0, 0, 100, 100) ^ platform::polygonRegion(poly);
  EXPECT_EQ(shapeRegion("A2P3C12", pts), expected);
  EXPECT_TRUE(expected.contains(QPoint(110, 40)));   // added outside
  EXPECT_FALSE(expected.contains(QPoint(30, 40)));   // removed inside
}

TEST(ShapeRegion, StepsRunLeftToRightOnTheirOwnPoints) {
  // "A2P3C6P2A2": the hexagon is cut out first, then the rectangle of points 9
  // and 10 is added back over part of it.
  const std::vector<QPoint> pts = {{},       {0, 0},   {20, 30}, {2, 2},  {2, 28}, {18, 28},
                                   {18, 13}, {6, 13},  {6, 6},   {6, 17}, {14, 24}};
  const QRegion hexagon = platform::polygonRegion({pts.begin() + 3, pts.begin() + 9});
  const QRegion expected = (QRegion(0, 0, 20, 30) ^ hexagon) | QRegion(6, 17, 8, 7);
  EXPECT_EQ(shapeRegion("A2P3C6P2A2", pts), expected);
  EXPECT_TRUE(expected.contains(QPoint(10, 20)));
  // The first point can start later in the list.
  std::vector<QPoint> shifted = {{}, {999, 999}, {999, 999}};
  shifted.insert(shifted.end(), pts.begin() + 1, pts.end());
  EXPECT_EQ(shapeRegion("A2P3C6P2A2", shifted, 3), expected);
}

TEST(ShapeRegion, CombineModes) {
  const std::vector<QPoint> pts = {{}, {0, 0}, {20, 20}, {10, 10}, {30, 30}};
  const QRegion a(0, 0, 20, 20), b(10, 10, 20, 20);
  EXPECT_EQ(shapeRegion("A2P1A2", pts), a & b);
  EXPECT_EQ(shapeRegion("A2P2A2", pts), a | b);
  EXPECT_EQ(shapeRegion("A2P3A2", pts), a ^ b);
  EXPECT_EQ(shapeRegion("A2P4A2", pts), a - b);
  EXPECT_EQ(shapeRegion("A2P5A2", pts), a);
}

TEST(ShapeRegion, MissingPointsDoNotCrash) {
  const std::vector<QPoint> pts = {{}, {5, 5}};
  EXPECT_TRUE(shapeRegion("C5", pts).isEmpty());
  EXPECT_EQ(shapeRegion("A2", pts), QRegion(0, 0, 5, 5));
  EXPECT_TRUE(shapeRegion("", pts).isEmpty());
  EXPECT_NO_THROW(shapeRegion("A2P", pts));
}

TEST(ShapeRegion, HostileCountsAndPointsStayBounded) {
  const int big = 2147483647;
  EXPECT_EQ(pointCount("A2147483647P2A2"), big);
  EXPECT_EQ(pointCount("C2147483647P2C2147483647P2C2147483647"), big);
  EXPECT_EQ(pointCount("C-2147483647P2C-2147483647"), -big - 1);
  const std::vector<QPoint> pts = {{}, {0, 0}, {10, 10}, {5, 5}, {20, 20}};
  // The step's points lie past the end of the list: no overflow, no walk.
  EXPECT_EQ(shapeRegion("A2147483647P2A2", pts), QRegion(0, 0, 10, 10));
  EXPECT_EQ(shapeRegion("C2147483647", pts), platform::polygonRegion({{0, 0}, {10, 10}, {5, 5}, {20, 20}}));
  // Points far beyond any picture are held at the limit before building.
  const std::vector<QPoint> far = {{}, {-big, -big}, {big, big}};
  const QRect box = shapeRegion("A2", far).boundingRect();
  EXPECT_EQ(box, QRect(-jigsaw::PointLimit, -jigsaw::PointLimit, 2 * jigsaw::PointLimit, 2 * jigsaw::PointLimit));
  EXPECT_FALSE(shapeRegion("B2", far).isEmpty());
  const std::vector<QPoint> spike = {{}, {0, 0}, {10, big}, {20, 0}};
  const QRect tall = shapeRegion("C3", spike).boundingRect();
  EXPECT_GT(tall.bottom(), 60000);
  EXPECT_LT(tall.bottom(), jigsaw::PointLimit);
}
