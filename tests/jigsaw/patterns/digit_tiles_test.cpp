/*
 * Tests CutDigits, which turns a descriptor holding the digit pattern's code into that pattern's
 * layout, and DigitTile, which writes one digit's pieces shifted by an offset. Both replace
 * whatever text they are given ("1611" and "leftover" below) rather than append to it. Three fixed
 * texts cover the levels. The other tests check each tile's offsets, its bounds, and the order in
 * which digits follow across the grid.
 */
#include <gtest/gtest.h>

#include <string>

#include "golden_texts.h"
#include "jigsaw/patterns/layout_generators.h"
#include "layout_checks.h"
#include "support/scripted_random.h"

namespace {

std::string run(int level, platform::RandomSource& random) {
  std::string desc = "1611";
  CutDigits(desc, level, random);
  return desc;
}

std::string tile(int digit, int dx, int dy) {
  std::string out = "leftover";
  DigitTile(out, digit, dx, dy);
  return out;
}

}  // namespace

TEST(DigitTiles, AreTheFixedTextsAndDrawNothing) {
  platform::ScriptedRandom random({0.5});
  EXPECT_EQ(run(1, random), golden::DigitsLevel1);
  EXPECT_EQ(run(2, random), golden::DigitsLevel2);
  EXPECT_EQ(run(3, random), golden::DigitsLevel3);
  // The log stays empty, so the digit layouts use no random draws.
  EXPECT_EQ(random.log(), "");
}

TEST(DigitTiles, LevelOutsideOneToThreeCutsTheFirstLevel) {
  // Any other level once left the pattern code's digits in place, which no reader
  // can cut: the smallest layout is the readable answer.
  for (int level : {0, 4, -1, 11})
    EXPECT_EQ(run(level, platform::sharedRandom()), golden::DigitsLevel1) << level;
}

TEST(DigitTiles, TileMovesEveryPointAndEndsWithOneComma) {
  // Each tile is 20 by 30 units. At offset (20,30), digit 0's hole point (6,6) becomes (26,36),
  // and its own rectangle runs from 20,30 to 40,60.
  EXPECT_EQ(tile(0, 20, 30), "VA2,26,36,34,54,VA2P3A2,20,30,40,60,26,36,34,56,");
  EXPECT_EQ(tile(1, 0, 0), "VA2P3C4,0,0,20,30,14,6,18,2,18,28,14,24,VC4,14,6,18,2,18,28,14,24,");
  EXPECT_EQ(tile(7, 0, 0), "VA2P3C6,0,0,20,30,2,2,18,2,18,28,14,24,14,6,6,6,VC6,2,2,18,2,18,28,14,24,14,6,6,6,");
  EXPECT_EQ(tile(7, 100, 120),
            "VA2P3C6,100,120,120,150,102,122,118,122,118,148,114,144,114,126,106,126,VC6,102,122,118,122,"
            "118,148,114,144,114,126,106,126,");
}

TEST(DigitTiles, EveryTileStaysInsideItsOwnRectangle) {
  for (int digit = 0; digit <= 9; ++digit) {
    layout_checks::DesignLayout layout;
    // At offset (40,60) every point must fall within x 40..60 and y 60..90.
    ASSERT_TRUE(layout_checks::wellFormed("W200,H300,P2," + tile(digit, 40, 60), &layout)) << digit;
    for (const auto& rec : layout.records) {
      for (std::size_t i = 0; i < rec.numbers.size(); i += 2) {
        EXPECT_GE(rec.numbers[i], 40);
        EXPECT_LE(rec.numbers[i], 60);
        EXPECT_GE(rec.numbers[i + 1], 60);
        EXPECT_LE(rec.numbers[i + 1], 90);
      }
    }
  }
}

TEST(DigitTiles, DigitsFollowTheRowTimesThree) {
  // Level 1: 1 2 3 4 / 4 5 6 7 / 7 8 9 0. Digit 0 alone has its filler first.
  layout_checks::DesignLayout layout;
  ASSERT_TRUE(layout_checks::wellFormed(run(1, platform::sharedRandom()), &layout));
  // Tile t sits in row t/4 and column t%4, and holds digit (row*3 + column + 1) % 10. For example
  // t = 4 is row 1, column 0, giving 4.
  const int digits[12] = {1, 2, 3, 4, 4, 5, 6, 7, 7, 8, 9, 0};
  for (int t = 0; t < 12; ++t) {
    const std::string expected = tile(digits[t], 20 * (t % 4), 30 * (t / 4));
    // Each tile writes two records, so tile t begins at record 2t.
    const auto& first = layout.records[2 * t];
    EXPECT_TRUE(expected.starts_with("V" + first.shape + ",")) << t;
    EXPECT_EQ(first.shape == "A2", digits[t] == 0) << t;
  }
}
