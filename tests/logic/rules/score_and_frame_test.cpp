/*
 * Checks the score rules and the frame around the picture. gameScore turns steps, seconds and grid
 * size into a 32-bit score, and scoreShown decides whether a message appears. scoreText builds the
 * message tail, and framePieces lays four edges and four corners around a picture rectangle.
 */
#include <gtest/gtest.h>

#include "logic/rules/picture_frame.h"
#include "logic/rules/score.h"

using namespace logic;

// The table fits 14999 + 1000 n - 10 (steps + seconds). For example, 42 steps and 73 seconds at n
// 4 give 18999 - 1150 = 17849, and 1800 steps at n 3 fall to -1.
TEST(Score, StepsAndSecondsCostTenEachAndEveryTilePerSideIsWorthAThousand) {
  const struct {
    std::int64_t steps, seconds;
    int n;
    std::int32_t score;
  } cases[] = {
      {42, 73, 4, 17849},
      {0, 0, 3, 17999},
      {1, 0, 10, 24989},
      {1000, 900, 3, -1001},       // negative scores stand
      {1, 9998, 4, -80991},
      {1799, 0, 3, 9},
      {1800, 0, 3, -1},
      {std::int64_t{1} << 50, 0, 4, -2147483647 - 1},  // kept within 32 bits
  };
  for (const auto& c : cases) EXPECT_EQ(gameScore(c.steps, c.seconds, c.n), c.score) << c.steps << " " << c.seconds;
}

TEST(Score, OnlyExactlyZeroGoesWithoutAMessage) {
  EXPECT_FALSE(scoreShown(0));
  EXPECT_TRUE(scoreShown(-1));
  EXPECT_TRUE(scoreShown(1));
  EXPECT_TRUE(scoreShown(-80991));
}

TEST(Score, MessageTailNamesStepsSecondsAndTheSignedScore) {
  // The tail starts with a space and prints the score with its sign.
  EXPECT_EQ(scoreText(42, 73, 17849), " Spend 42 steps under 73 sec., Score 17849");
  EXPECT_EQ(scoreText(1, 9998, -80991), " Spend 1 steps under 9998 sec., Score -80991");
  EXPECT_EQ(scoreText(0, 0, 17999), " Spend 0 steps under 0 sec., Score 17999");
}

// The edge thicknesses run top, right, bottom, left. The top edge sits 375 above the picture, at
// 1500, and is 10 twips wider than it, 9010. The four edges come first, ids 102 to 108, then the
// corners 101 to 107, with top-left at 2680, 1500.
TEST(PictureFrame, PiecesOfTheWorkedExampleAtFifteenTwipsAPixel) {
  // Edge bitmaps 25, 28, 27 and 30 pixels thick.
  const FrameEdges edges{25 * 15, 28 * 15, 27 * 15, 30 * 15};
  const auto pieces = framePieces({3130, 1875, 9000, 6750}, edges);
  const struct {
    int id;
    float left, top, width, height;
  } expected[] = {
      {102, 3130, 1500, 9010, 375},  {104, 12130, 1875, 420, 6760}, {106, 3130, 8625, 9010, 405},
      {108, 2680, 1875, 450, 6760},  {101, 2680, 1500, 450, 375},   {103, 12130, 1500, 420, 375},
      {105, 12130, 8625, 420, 405},  {107, 2680, 8625, 450, 405},
  };
  ASSERT_EQ(pieces.size(), std::size(expected));
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const auto& e = expected[k];
    const TwipsRect& p = pieces[k].place;
    EXPECT_EQ(pieces[k].id, e.id) << k;
    EXPECT_EQ(p.left, e.left) << e.id;
    EXPECT_EQ(p.top, e.top) << e.id;
    EXPECT_EQ(p.width, e.width) << e.id;
    EXPECT_EQ(p.height, e.height) << e.id;
  }
  // The corners come out at the edges' thickness, not at their own sizes.
  EXPECT_EQ(pieces[4].place.width / 15, 30);
  EXPECT_EQ(pieces[4].place.height / 15, 25);
  EXPECT_EQ(pieces[5].place.width / 15, 28);
  EXPECT_EQ(pieces[6].place.height / 15, 27);
}

TEST(PictureFrame, CornersTakeTheEdgesThicknessToWholeTwipsAndCoverTheOverrun) {
  // Thicknesses with fractions: halves go to the even neighbour.
  const FrameEdges edges{374.5f, 420.5f, 405.25f, 449.75f};
  // Corners round 374.5 down to 374 and 449.75 up to 450, while the edges keep the fractions.
  const auto pieces = framePieces({100.5f, 200.25f, 1000, 500}, edges);
  const TwipsRect& top = pieces[0].place;
  EXPECT_FLOAT_EQ(top.top, 200.25f - 374.5f);  // an edge keeps its own thickness
  EXPECT_FLOAT_EQ(top.height, 374.5f);
  const TwipsRect& topLeft = pieces[4].place;
  EXPECT_EQ(topLeft.width, 450);
  EXPECT_EQ(topLeft.height, 374);
  EXPECT_FLOAT_EQ(topLeft.left, 100.5f - 450);
  const TwipsRect& bottomRight = pieces[6].place;
  EXPECT_EQ(bottomRight.width, 420);
  EXPECT_EQ(bottomRight.height, 405);
  // The edges' 10-twip overrun lies under the corners painted after them.
  const TwipsRect& right = pieces[1].place;
  EXPECT_LE(right.top + right.height, bottomRight.top + bottomRight.height);
  EXPECT_LE(top.left + top.width, pieces[5].place.left + pieces[5].place.width);
}
