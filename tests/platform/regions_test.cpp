/*
 * Checks the region builders against pixel coverage. Rectangles and polygons cover half-open
 * areas, so a shape reaching x = 40 covers columns up to 39, and regionBox reports the exclusive
 * right and bottom. This lets neighbouring pieces share an edge without overlapping. The coverage
 * helper counts how many regions contain each pixel, and the tiling tests require exactly one
 * everywhere, both for a grid scaled with half-to-even rounding and for pieces with slanted shared
 * edges.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "platform/numbers.h"
#include "platform/regions.h"

using namespace platform;

namespace {
// Coverage count per pixel, for gap and overlap checks.
std::vector<int> coverage(const std::vector<QRegion>& regions, int w, int h) {
  // Row-major, indexed y * w + x. QRect's right() and bottom() are inclusive, hence the <= loops,
  // and pixels outside w x h are ignored.
  std::vector<int> count(static_cast<std::size_t>(w * h), 0);
  for (const auto& r : regions)
    for (const QRect& rect : r)
      for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
          if (x >= 0 && y >= 0 && x < w && y < h) ++count[static_cast<std::size_t>(y * w + x)];
  return count;
}
}  // namespace

TEST(Regions, RectangleCornersInAnyOrderCoverHalfOpenBox) {
  const QRegion expected(10, 20, 30, 10);  // x 10..39, y 20..29
  EXPECT_EQ(rectRegion(10, 20, 40, 30), expected);
  EXPECT_EQ(rectRegion(40, 30, 10, 20), expected);
  EXPECT_EQ(rectRegion(40, 20, 10, 30), expected);
  // Equal x corners give zero width and so an empty region.
  EXPECT_TRUE(rectRegion(5, 5, 5, 50).isEmpty());
  const RegionBox box = regionBox(expected);
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.top, 20);
  // right and bottom are exclusive: 40 and 30 are one past the last covered column and row.
  EXPECT_EQ(box.right, 40);
  EXPECT_EQ(box.bottom, 30);
}

TEST(Regions, PolygonSquareCoversSameAsRectangle) {
  // The closing point repeats the first point.
  const QRegion poly = polygonRegion({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
  EXPECT_EQ(poly, rectRegion(0, 0, 100, 100));
}

TEST(Regions, PolygonUsesOddEvenFill) {
  // A pentagram: the centre is crossed twice and stays empty.
  std::vector<QPoint> star;
  for (int i = 0; i < 5; ++i) {
    // Each 144 degree step skips a vertex, so the edges cross into a star. Starting at -90 degrees
    // puts the first tip at (50, 5), straight above the centre, so (50, 12) lies inside that tip.
    const double a = (i * 144 - 90) / 180.0 * 3.14159265358979;
    star.emplace_back(int(std::lround(50 + 45 * std::cos(a))), int(std::lround(50 + 45 * std::sin(a))));
  }
  const QRegion r = polygonRegion(star);
  EXPECT_FALSE(r.contains(QPoint(50, 50)));
  EXPECT_TRUE(r.contains(QPoint(50, 12)));  // a tip
}

TEST(Regions, CombineModesOneToFive) {
  const QRegion a = rectRegion(0, 0, 10, 10);
  const QRegion b = rectRegion(5, 0, 15, 10);
  const struct {
    int mode;
    QRegion expected;
  } cases[] = {
      {1, rectRegion(5, 0, 10, 10)},
      {2, rectRegion(0, 0, 15, 10)},
      {3, rectRegion(0, 0, 5, 10) | rectRegion(10, 0, 15, 10)},
      {4, rectRegion(0, 0, 5, 10)},
      {5, a},
  };
  // Mode 1 keeps the overlap x 5..9, mode 2 the union, mode 3 the two strips not shared, mode 4 a
  // minus b, and mode 5 a unchanged.
  for (const auto& c : cases) EXPECT_EQ(combineRegions(a, b, c.mode), c.expected) << c.mode;
}

TEST(Regions, EllipseInscribedInItsBox) {
  const QRegion e = ellipseRegion(10, 20, 50, 40);
  const RegionBox box = regionBox(e);
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.right, 50);
  EXPECT_EQ(box.top, 20);
  EXPECT_EQ(box.bottom, 40);
  EXPECT_TRUE(e.contains(QPoint(30, 30)));
  // The box's corner and the last pixel inside the box lie outside the curve, even though the
  // bounding box reaches them.
  EXPECT_FALSE(e.contains(QPoint(10, 20)));
  EXPECT_FALSE(e.contains(QPoint(49, 39)));
}

TEST(Regions, ScaledGridOfSquaresTilesWithoutGapOrOverlap) {
  // 4 x 4 squares of 100 design units scaled to 530 pixels, halves to even.
  const int size = 530;
  // Worked: 100 units scale to 132.5 and 300 to 397.5, which round half to even to 132 and 398;
  // 200 scales to exactly 265. The column widths are 132, 133, 133 and 132, summing to 530.
  auto px = [&](int v) { return int(wholeNumber(v / 400.0 * size)); };
  std::vector<QRegion> pieces;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      const int x0 = px(col * 100), x1 = px(col * 100 + 100);
      const int y0 = px(row * 100), y1 = px(row * 100 + 100);
      pieces.push_back(polygonRegion({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}));
    }
  const auto count = coverage(pieces, size, size);
  // ASSERT stops at the first wrong pixel and names its coordinates.
  for (int i = 0; i < size * size; ++i) ASSERT_EQ(count[i], 1) << "pixel " << i % size << "," << i / size;
}

TEST(Regions, SlantedSharedEdgesTileExactly) {
  // Two triangles of a square split on its diagonal, and a fan of triangles round a centre.
  std::vector<QRegion> pieces{polygonRegion({{0, 0}, {97, 0}, {97, 61}}),
                              polygonRegion({{0, 0}, {97, 61}, {0, 61}})};
  auto count = coverage(pieces, 97, 61);
  for (int c : count) ASSERT_EQ(c, 1);
  // An off-centre point makes each of the four fan edges slant differently.
  const QPoint centre(53, 47);
  const QPoint corners[] = {{0, 0}, {120, 0}, {120, 90}, {0, 90}};
  pieces.clear();
  for (int i = 0; i < 4; ++i) pieces.push_back(polygonRegion({centre, corners[i], corners[(i + 1) % 4]}));
  count = coverage(pieces, 120, 90);
  for (int c : count) ASSERT_EQ(c, 1);
}
