#include <gtest/gtest.h>

#include <string>

#include "jigsaw/patterns/layout_generators.h"
#include "jigsaw/pieces/layout_reader.h"
#include "jigsaw/pieces/shape_region.h"

using jigsaw::readLayout;

TEST(LayoutReader, ScalesWithHalvesToEven) {
  std::string desc;
  CutSquares16(desc);
  const jigsaw::Layout layout = readLayout(desc, 530, 530);
  EXPECT_EQ(layout.width, 400);
  EXPECT_EQ(layout.height, 400);
  ASSERT_EQ(layout.records.size(), 16u);
  // Column edges at 0, 132 (132.5), 265, 398 (397.5) and 530.
  int left = 0;
  for (int c = 0; c < 4; ++c) {
    const auto& rec = layout.records[static_cast<std::size_t>(c)];
    EXPECT_EQ(rec.shape, "C5");
    ASSERT_EQ(rec.pts.size(), 6u);
    EXPECT_EQ(rec.pts[1].x(), left);
    left = rec.pts[2].x();
    const int widths[4] = {132, 133, 133, 132};
    const QRect box = jigsaw::shapeRegion(rec.shape, rec.pts).boundingRect();
    EXPECT_EQ(box.width(), widths[c]) << c;
  }
  EXPECT_EQ(left, 530);
}

TEST(LayoutReader, RecordsWithOrWithoutACommaBetweenReadAlike) {
  const auto a = readLayout("W10,H10,P2,VC3,0,0,10,0,0,10,VB2,1,1,5,5,", 100, 100);
  const auto b = readLayout("W10,H10,P2,VC3,0,0,10,0,0,10VB2,1,1,5,5", 100, 100);
  ASSERT_EQ(a.records.size(), 2u);
  ASSERT_EQ(b.records.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(a.records[k].shape, b.records[k].shape);
    EXPECT_EQ(a.records[k].pts, b.records[k].pts);
  }
  EXPECT_EQ(a.records[1].pts[2], QPoint(50, 50));
}

TEST(LayoutReader, NumbersReadAsTheirPrefix) {
  // "00" is 0, 66.67 keeps its decimals before scaling: 66.67 / 100 * 300 = 200.01.
  const auto layout = readLayout("W100,H100,P1,VA2,00,66.67,100,100", 300, 300);
  ASSERT_EQ(layout.records.size(), 1u);
  EXPECT_EQ(layout.records[0].pts[1], QPoint(0, 200));
}

TEST(LayoutReader, ExtraRecordsAreIgnoredAndMissingOnesEndTheReading) {
  std::string desc = "W80,H90,P24,";
  for (int k = 0; k < 25; ++k) desc += "VA2,0,0,10,10,";
  EXPECT_EQ(readLayout(desc, 80, 90).records.size(), 24u);
  EXPECT_EQ(readLayout("W80,H90,P24,VA2,0,0,10,10", 80, 90).records.size(), 1u);
  EXPECT_TRUE(readLayout("1611", 80, 90).records.empty());
  EXPECT_TRUE(readLayout("W0,H90,P1,VA2,0,0,10,10", 80, 90).records.empty());
}
