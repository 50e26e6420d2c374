#include <gtest/gtest.h>

#include "logic/rules/tile_board.h"

using namespace logic;

namespace {

// N = 4 over 4000 x 3000 twips at (1000, 800): tiles 1000 x 750, tile `blank`
// the blank, every tile at home but for tiles 9 and 13, which stand in each
// other's cells unless the picture is to be whole.
TileBoard homeBoard(int blank, bool whole = false) {
  TileBoard b;
  b.cut(4, {1000, 800, 4000, 3000});
  b.scramble(blank);
  for (int i = 1; i <= b.tileCount(); ++i) b.setPlace(i, {b.homeX(i), b.homeY(i)});
  if (!whole) {
    b.setPlace(9, {b.homeX(13), b.homeY(13)});
    b.setPlace(13, {b.homeX(9), b.homeY(9)});
  }
  return b;
}

bool at(const TileBoard& b, int tile, int homeOf) {
  return b.place(tile).left == b.homeX(homeOf) && b.place(tile).top == b.homeY(homeOf);
}

}  // namespace

TEST(Slides, AClickSlidesANeighbourOfTheBlankIntoIt) {
  // Blank 6 (row 2, column 2): its four neighbours slide; others do not.
  const struct {
    int tile;
    bool slides;
  } cases[] = {{5, true}, {7, true}, {2, true}, {10, true}, {1, false}, {11, false}, {8, false}, {6, false}};
  for (const auto& c : cases) {
    TileBoard b = homeBoard(6);
    const ClickResult r = b.click(c.tile);
    EXPECT_FALSE(r.ignored);
    EXPECT_EQ(r.moved, c.slides ? 1 : 0) << c.tile;
    EXPECT_EQ(b.stepCount(), c.slides ? 1 : 0) << c.tile;
    if (c.slides) {
      EXPECT_TRUE(at(b, c.tile, 6)) << c.tile;
      EXPECT_TRUE(at(b, 6, c.tile)) << c.tile;
    }
  }
}

TEST(Slides, NeighboursAreFoundWithinTenTwipsButNotTenAndAHalf) {
  const struct {
    float dx, dy;
    bool slides;
  } cases[] = {{10, 0, true}, {-10, 0, true}, {0, 10, true}, {10, 10, true},
               {10.5f, 0, false}, {0, -10.5f, false}};
  for (const auto& c : cases) {
    TileBoard b = homeBoard(6);
    const TilePlace p = b.place(7);
    b.setPlace(7, {p.left + c.dx, p.top + c.dy});
    EXPECT_EQ(b.click(7).moved, c.slides ? 1 : 0) << c.dx << "," << c.dy;
  }
}

TEST(Slides, ASlideExchangesOnlyTheCoordinateAlongItsDirection) {
  TileBoard b = homeBoard(6);
  b.setPlace(7, {b.place(7).left, b.place(7).top + 7});  // a little low, still a neighbour
  b.click(7);
  EXPECT_EQ(b.place(7).left, 2000);
  EXPECT_EQ(b.place(7).top, 1557);
  EXPECT_EQ(b.place(6).left, 3000);
  EXPECT_EQ(b.place(6).top, 1550);
}

TEST(Slides, SolvedOnlyWhenTheLastSlideBringsEveryTileHome) {
  TileBoard b = homeBoard(16, true);
  b.setPlace(15, {b.homeX(16), b.homeY(16)});
  b.setPlace(16, {b.homeX(15), b.homeY(15)});
  EXPECT_FALSE(b.solved());
  const ClickResult r = b.click(15);
  EXPECT_EQ(r.moved, 1);
  EXPECT_TRUE(r.solved);
  EXPECT_EQ(b.stepCount(), 1);

  // A whole picture is never slid apart: the click finds it solved first.
  const ClickResult again = b.click(15);
  EXPECT_TRUE(again.solved);
  EXPECT_EQ(again.moved, 0);
  EXPECT_EQ(b.stepCount(), 1);
}

TEST(ArrowKeys, EachKeyMovesTheTileOnTheFarSideOfTheBlank) {
  const struct {
    ArrowKey key;
    int tile;
  } cases[] = {{ArrowKey::Left, 7}, {ArrowKey::Right, 5}, {ArrowKey::Up, 10}, {ArrowKey::Down, 2}};
  for (const auto& c : cases) EXPECT_EQ(homeBoard(6).arrowTile(c.key), c.tile);

  // The blank in the top-left corner: nothing lies left of or above it.
  const TileBoard corner = homeBoard(1);
  EXPECT_EQ(corner.arrowTile(ArrowKey::Right), 0);
  EXPECT_EQ(corner.arrowTile(ArrowKey::Down), 0);
  EXPECT_EQ(corner.arrowTile(ArrowKey::Left), 2);
  EXPECT_EQ(corner.arrowTile(ArrowKey::Up), 5);
}

TEST(PickAndSwap, TwoRightReleasesExchangeAnyTwoTilesAndCountOneStep) {
  TileBoard b = homeBoard(16);
  EXPECT_EQ(b.rightRelease(3, true), RightRelease::Picked);
  EXPECT_TRUE(b.picked());
  EXPECT_EQ(b.pickedIndex(), 3);
  EXPECT_TRUE(b.click(3).ignored);  // the click of the picking release
  EXPECT_EQ(b.rightRelease(16, false), RightRelease::Swapped);  // the swap does not ask M
  EXPECT_FALSE(b.picked());
  EXPECT_TRUE(at(b, 3, 16));
  EXPECT_TRUE(at(b, 16, 3));
  EXPECT_EQ(b.stepCount(), 1);
  EXPECT_EQ(b.blankIndex(), 16);
}

TEST(PickAndSwap, WithoutPermissionNothingIsPicked) {
  TileBoard b = homeBoard(16);
  EXPECT_EQ(b.rightRelease(3, false), RightRelease::Nothing);
  EXPECT_FALSE(b.picked());
  EXPECT_FALSE(b.click(3).ignored);
}

TEST(PickAndSwap, SwappingATileWithItselfRoundsItsPlaceAndCountsAStep) {
  TileBoard b = homeBoard(16);
  b.setPlace(5, {1000.5f, 1551.5f});
  b.rightRelease(5, true);
  EXPECT_EQ(b.rightRelease(5, true), RightRelease::Swapped);
  EXPECT_EQ(b.place(5).left, 1000);  // halves to even
  EXPECT_EQ(b.place(5).top, 1552);
  EXPECT_EQ(b.stepCount(), 1);
}

TEST(PickAndSwap, TheClickAfterASwapThatCompletesThePictureDoesNotBreakIt) {
  // Tiles 14 and 15 stand in each other's cells; the blank 16 is home. The
  // swap puts them home, and the click that follows the swapping right click
  // lands on tile 15, now beside the blank: the picture is whole before it slides.
  TileBoard b = homeBoard(16, true);
  b.setPlace(14, {b.homeX(15), b.homeY(15)});
  b.setPlace(15, {b.homeX(14), b.homeY(14)});
  b.rightRelease(14, true);
  EXPECT_EQ(b.rightRelease(15, true), RightRelease::Swapped);
  const ClickResult r = b.click(15);
  EXPECT_TRUE(r.solved);
  EXPECT_EQ(r.moved, 0);
  EXPECT_TRUE(at(b, 15, 15));
  EXPECT_EQ(b.stepCount(), 1);
}
