/*
 * Tests the pure rules behind the tile game: the grid size chosen from key D, the numbers and
 * frames switched by keys L and K, the text drawn on a numbered tile, and the frame colour taken
 * from the background. The table tests push every case through each function and tag a failure
 * with its input, so one run shows all the inputs that disagree.
 */
#include <gtest/gtest.h>

#include "logic/rules/tile_rules.h"

using namespace logic;

// Whole values 0 to 7 give that value plus 3, so 0 gives 3 and 7 gives 10. Values out of range or
// not whole get the sizes the table pins: 8, -1, -0.5, 1.5 and 1e12 give 4, while 2.5 and 3.5 give
// 6 and 7.5 gives 10.
TEST(TileRules, GridSizeFromKeyD) {
  const struct {
    double d;
    int n;
  } cases[] = {{0, 3}, {7, 10}, {8, 4}, {-1, 4}, {2.5, 6}, {1.5, 4}, {3.5, 6}, {-0.5, 4}, {7.5, 10}, {1e12, 4}};
  for (const auto& c : cases) EXPECT_EQ(gridSizeForLevel(c.d), c.n) << c.d;
}

// Only 1 turns every switch on. 2, 1.4 and 9 number the blank and keep the frames, 0.5 applies
// frames only, and -1 gives frames without numbers.
TEST(TileRules, NumbersAndFramesByKeysLAndK) {
  const struct {
    double value;
    bool numbersCut, numbersApplied, blankNumber, framesCut, framesApplied;
  } cases[] = {
      // value  L: cut   applied blank   K: cut  applied
      {0,         false, false,  false,  false, false},
      {1,         true,  true,   true,   true,  true},
      {2,         false, false,  true,   true,  true},
      {0.5,       false, false,  false,  false, true},
      {1.4,       true,  false,  true,   true,  true},
      {-1,        false, false,  false,  true,  true},
      {9,         false, false,  true,   true,  true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numbersWhenCut(c.value), c.numbersCut) << c.value;
    EXPECT_EQ(numbersWhenApplied(c.value), c.numbersApplied) << c.value;
    EXPECT_EQ(blankNumbered(c.value), c.blankNumber) << c.value;
    EXPECT_EQ(framesWhenCut(c.value), c.framesCut) << c.value;
    EXPECT_EQ(framesWhenApplied(c.value), c.framesApplied) << c.value;
  }
}

TEST(TileRules, NumbersHaveTwoDigitsAndOneHundredItsThree) {
  EXPECT_EQ(tileNumberText(1), "01");
  EXPECT_EQ(tileNumberText(9), "09");
  EXPECT_EQ(tileNumberText(10), "10");
  EXPECT_EQ(tileNumberText(99), "99");
  EXPECT_EQ(tileNumberText(100), "100");
}

// The frame colour is 0xFFFFFF minus the background, so black and white swap.
TEST(TileRules, FramesTakeTheComplementOfTheBackground) {
  EXPECT_EQ(frameColourFor(32768), 16744447);  // &H8000 gives &HFF7FFF
  EXPECT_EQ(frameColourFor(0), 0xFFFFFF);
  EXPECT_EQ(frameColourFor(0xFFFFFF), 0);
}
