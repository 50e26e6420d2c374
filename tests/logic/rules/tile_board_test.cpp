/*
 * Checks TileBoard from its cut into an N x N grid through to its shuffles. cut places each tile
 * at its home cell over the picture, and solved compares places with homes. The shuffle picks a
 * blank, permutes the tiles and, where slides could not undo the result, exchanges two tiles.
 * boardText reads the board back through rowOf and columnOf, so expected layouts are plain
 * strings. The last tests hold solvableBySlides to an exhaustive search of the 3 x 3 board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <array>
#include <cstdint>
#include <unordered_set>
#include <string>
#include <vector>

#include "logic/rules/tile_board.h"
#include "support/scripted_random.h"

using namespace logic;

namespace {

// Tile numbers by cell, row by row, rows separated by " / ".
std::string boardText(const TileBoard& b) {
  // Inverts the tile-to-cell mapping: each tile number is written into the cell it stands in, and
  // a cell that no tile reaches prints 0.
  const int n = b.gridSize();
  std::vector<int> inCell(static_cast<std::size_t>(n * n), 0);
  for (int i = 1; i <= n * n; ++i) inCell[static_cast<std::size_t>(b.rowOf(i) * n + b.columnOf(i))] = i;
  std::string out;
  for (int cell = 0; cell < n * n; ++cell) {
    if (cell > 0) out += cell % n == 0 ? " / " : " ";
    out += std::to_string(inCell[static_cast<std::size_t>(cell)]);
  }
  return out;
}

// Pictures as the fitting places them: whole and fractional tile sizes.
const TwipsRect Pictures[] = {
    {1000, 800, 4000, 3000},
    {3130, 1875, 9000, 6750},
    {805, 1250, 9890, 7500},
    {1750, 555, 8000.5f, 5890},
};

// The cut must succeed, so a bad size fails the test here rather than in a later check.
TileBoard cutBoard(int n, TwipsRect picture = Pictures[0]) {
  TileBoard b;
  EXPECT_TRUE(b.cut(n, picture));
  return b;
}

}  // namespace

// 4000 / 4 makes tiles 1000 wide and 3000 / 4 makes them 750 high. Tile 6 is in row 1, column 1,
// so its home is 1000 + 1000, 800 + 750 = 2000, 1550.
TEST(TileGrid, HomesAndSizesOfTheFourByFourExample) {
  const TileBoard b = cutBoard(4);
  EXPECT_EQ(b.tileW(), 1000);
  EXPECT_EQ(b.tileH(), 750);
  const struct {
    int tile;
    float x, y;
  } homes[] = {{1, 1000, 800}, {4, 4000, 800}, {6, 2000, 1550}, {13, 1000, 3050}, {16, 4000, 3050}};
  for (const auto& h : homes) {
    EXPECT_EQ(b.homeX(h.tile), h.x) << h.tile;
    EXPECT_EQ(b.homeY(h.tile), h.y) << h.tile;
    EXPECT_EQ(b.place(h.tile).left, h.x);
    EXPECT_EQ(b.place(h.tile).top, h.y);
  }
  EXPECT_TRUE(b.solved());
}

TEST(TileGrid, HomeCellIsRowByRowForEverySize) {
  // Pictures[3] has a fractional width, yet homes still go row by row; tile 5 of a 3 x 3 board is
  // in row 1, column 1.
  for (int n = 3; n <= 10; ++n) {
    const TileBoard b = cutBoard(n, Pictures[3]);
    ASSERT_EQ(b.tileCount(), n * n);
    for (int i = 1; i <= n * n; ++i) {
      EXPECT_EQ(b.rowOf(i), (i - 1) / n) << n << ":" << i;
      EXPECT_EQ(b.columnOf(i), (i - 1) % n) << n << ":" << i;
    }
  }
}

TEST(TileGrid, SizesOutsideOneToTenChangeNothing) {
  TileBoard b = cutBoard(4);
  // A rejected size returns false and leaves the previous 4 x 4 grid with its 1000-twip tiles.
  for (int n : {0, -1, 11}) EXPECT_FALSE(b.cut(n, Pictures[1]));
  EXPECT_EQ(b.gridSize(), 4);
  EXPECT_EQ(b.tileW(), 1000);
  EXPECT_TRUE(b.cut(1, Pictures[1]));
  EXPECT_TRUE(b.cut(10, Pictures[1]));
  EXPECT_EQ(b.tileCount(), 100);
}

TEST(SolvedTest, ATileIsHomeBelowTenTwipsOnly) {
  const struct {
    float dx, dy;
    bool solved;
  } cases[] = {
      {9.9f, 0, true}, {0, 9.9f, true}, {-9.9f, -9.9f, true},
      {10, 0, false},  {0, -10, false}, {10.5f, 0, false},
  };
  // Offsets of 9.9 twips in either or both axes count as home; 10 in one axis does not.
  for (const auto& c : cases) {
    TileBoard b = cutBoard(4);
    b.setPlace(7, {b.homeX(7) + c.dx, b.homeY(7) + c.dy});
    EXPECT_EQ(b.solved(), c.solved) << c.dx << "," << c.dy;
  }
}

// The draw is rounded half to even, with 0 raised to 1: 0.5 gives 1, 2.5 gives 2, 3.5 gives 4 and
// 98.5 gives 98.
TEST(Shuffle, BlankChoiceRoundsHalvesToEvenWithinTheBoard) {
  const struct {
    double v;
    int count;
    int blank;
  } cases[] = {
      {0.3, 9, 1}, {0.5, 9, 1}, {0.0, 9, 1}, {1.5, 9, 2}, {2.5, 9, 2}, {3.5, 9, 4},
      {9 - 0.2, 9, 9}, {16 - 0.5, 16, 16}, {100 - 0.2, 100, 100}, {100 - 0.5, 100, 100}, {98.5, 100, 98},
  };
  for (const auto& c : cases) EXPECT_EQ(chooseBlank(c.v, c.count), c.blank) << c.v;
}

// Three shifts move tile 6 from row 1, column 1 to row 0, column 0, wrapping by four; on a 3 x 3
// board three shifts bring every tile back home.
TEST(Shuffle, ShiftsAloneMoveEveryTileThreeCellsRightAndDown) {
  for (const TwipsRect& picture : Pictures) {
    TileBoard b = cutBoard(4, picture);
    for (int k = 0; k < 3; ++k) b.shift();
    EXPECT_EQ(boardText(b), "6 7 8 5 / 10 11 12 9 / 14 15 16 13 / 2 3 4 1");

    TileBoard three = cutBoard(3, picture);
    for (int k = 0; k < 3; ++k) three.shift();
    EXPECT_TRUE(three.solved());
  }
}

TEST(Shuffle, WorkedBoardsComeOutExactly) {
  const struct {
    int n, blank;
    const char* board;
  } cases[] = {
      {3, 1, "2 1 5 / 8 6 4 / 7 3 9"},
      {4, 1, "10 3 14 2 / 1 15 7 12 / 9 4 13 8 / 6 11 5 16"},
      {4, 16, "13 1 8 15 / 16 10 4 11 / 14 9 12 7 / 5 2 6 3"},
  };
  for (const TwipsRect& picture : Pictures) {
    for (const auto& c : cases) {
      TileBoard b = cutBoard(c.n, picture);
      // The layout depends only on n and the blank, not on the picture's size, and a shuffle
      // counts no steps.
      b.shuffleWithBlank(c.blank);
      EXPECT_EQ(boardText(b), c.board) << c.n << " blank " << c.blank << " picture " << picture.width;
      EXPECT_EQ(b.blankIndex(), c.blank);
      EXPECT_EQ(b.stepCount(), 0);
    }
  }
}

TEST(Shuffle, OneDrawChoosesTheBlank) {
  TileBoard b = cutBoard(4);
  platform::ScriptedRandom script({0.15});  // 2.4 of 16
  b.shuffle(script);
  EXPECT_EQ(b.blankIndex(), 2);
  // The log holds one entry, so the shuffle takes a single draw, for the blank.
  EXPECT_EQ(script.log(), "r");
  // 0.999 x 16 = 15.98 rounds to 16.
  script.play({0.999});
  b.shuffle(script);
  EXPECT_EQ(b.blankIndex(), 16);
}

// Slides only: a breadth-first search would be too slow for large boards, so
// the parity rule is checked against a small exhaustive case and then used.
TEST(Shuffle, EveryShuffleCanBeSolvedBySlides) {
  // The fixed seed keeps the 50 drawn shuffles per size the same on every run. Before them, every
  // blank of every size from 3 to 10 is tried.
  std::mt19937 gen(20240611);
  std::uniform_real_distribution<float> draw(0.0f, 1.0f);
  platform::ScriptedRandom script({0.5});
  for (int n = 3; n <= 10; ++n) {
    for (int blank = 1; blank <= n * n; ++blank) {
      TileBoard b = cutBoard(n, Pictures[3]);
      b.shuffleWithBlank(blank);
      EXPECT_TRUE(b.solvableBySlides()) << n << " blank " << blank;
    }
    for (int seed = 0; seed < 50; ++seed) {
      TileBoard b = cutBoard(n, Pictures[seed % 4]);
      script.play({draw(gen)});
      b.shuffle(script);
      EXPECT_TRUE(b.solvableBySlides()) << n;
    }
  }
}

TEST(Shuffle, ABoardSlidesCannotSolveGetsItsTwoLowestTilesOtherThanTheBlankExchanged) {
  for (int n = 3; n <= 10; ++n) {
    int repaired = 0;
    for (int blank = 1; blank <= n * n; ++blank) {
      TileBoard scrambled = cutBoard(n, Pictures[1]);
      scrambled.scramble(blank);
      TileBoard shuffled = cutBoard(n, Pictures[1]);
      shuffled.shuffleWithBlank(blank);
      EXPECT_TRUE(shuffled.solvableBySlides());
      if (scrambled.solvableBySlides()) {
        EXPECT_EQ(boardText(shuffled), boardText(scrambled)) << n << " blank " << blank;
        continue;
      }
      ++repaired;
      // Picks the two lowest tile numbers other than the blank: blank 1 gives 2 and 3, blank 2
      // gives 1 and 3, and any other blank gives 1 and 2.
      const int a = blank == 1 ? 2 : 1;
      const int b = blank <= 2 ? 3 : 2;
      const TilePlace pa = scrambled.place(a);
      const TilePlace pb = scrambled.place(b);
      scrambled.setPlace(a, pb);
      scrambled.setPlace(b, pa);
      EXPECT_EQ(boardText(shuffled), boardText(scrambled)) << n << " blank " << blank;
      // Odd boards go wrong when the blank's home row and column lie on
      // different sides of N - 3.
      const int row = (blank - 1) / n + 1;
      const int column = (blank - 1) % n + 1;
      EXPECT_NE(row <= n - 3, column <= n - 3) << n << " blank " << blank;
    }
    // Repairs happen only on odd boards, 6 (n - 3) of them: 12 of the 25 blanks when n is 5, none
    // when n is 3.
    EXPECT_EQ(repaired, n % 2 == 1 ? 6 * (n - 3) : 0) << n;
  }
}

// Every arrangement of the 3 x 3 board that slides reach from home, found by
// search, against the parity rule.
TEST(Shuffle, TheParityRuleAgreesWithASearchOfTheSmallBoard) {
  for (int blank : {1, 8}) {
    // An arrangement: the tile (1..9) in each cell, as a base-10 number.
    const auto code = [](const std::array<int, 9>& cells) {
      std::uint32_t v = 0;
      for (int t : cells) v = v * 10 + static_cast<std::uint32_t>(t);
      return v;
    };
    std::array<int, 9> home{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Runs a breadth-first search from home; queue holds each arrangement once and reached holds
    // their codes.
    std::unordered_set<std::uint32_t> reached{code(home)};
    std::vector<std::array<int, 9>> queue{home};
    for (std::size_t q = 0; q < queue.size(); ++q) {
      const std::array<int, 9> s = queue[q];
      const int at = static_cast<int>(std::find(s.begin(), s.end(), blank) - s.begin());
      // Up and down are 3 cells away. Left needs a column above 0 and right one below 2, else the
      // step is -1, which the next line skips along with rows off the board.
      for (int next : {at - 3, at + 3, at % 3 > 0 ? at - 1 : -1, at % 3 < 2 ? at + 1 : -1}) {
        if (next < 0 || next > 8) continue;
        std::array<int, 9> t = s;
        std::swap(t[static_cast<std::size_t>(at)], t[static_cast<std::size_t>(next)]);
        if (reached.insert(code(t)).second) queue.push_back(t);
      }
    }
    ASSERT_EQ(reached.size(), 181440u);  // half of all 9! arrangements

    std::mt19937 gen(static_cast<unsigned>(blank));
    std::array<int, 9> cells = home;
    for (int trial = 0; trial < 200; ++trial) {
      std::shuffle(cells.begin(), cells.end(), gen);
      TileBoard board = cutBoard(3, Pictures[2]);
      board.scramble(blank);
      // cells[k] is the tile placed at the home of cell k + 1, in the same order that code reads
      // the cells.
      for (int k = 0; k < 9; ++k) board.setPlace(cells[static_cast<std::size_t>(k)], {board.homeX(k + 1), board.homeY(k + 1)});
      EXPECT_EQ(board.solvableBySlides(), reached.count(code(cells)) == 1) << code(cells);
    }
  }
}
