#pragma once
// The board of the sliding-tile game. There is no table of cells: a tile's
// place is its Left and Top in twips, single precision, and two places are the
// same cell when they lie within 10 twips of each other. Tile i (1..N*N) belongs
// to home cell i, counted row by row from the top left; one tile is the blank.
#include <vector>

#include "platform/random.h"

namespace logic {

struct TwipsRect {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
};

struct TilePlace {
  float left = 0;
  float top = 0;
};

// The moves and the shuffle: equal when at most 10 twips apart (10 included).
bool sameTwips(float a, float b);

// The solved test: home when less than 10 twips from home (10 excluded).
bool nearHome(float a, float home);

// The blank's index for v = r * cellCount: nearest whole number, halves to even,
// kept within 1..cellCount.
int chooseBlank(double v, int cellCount);

enum class ArrowKey { Left, Up, Right, Down };

// What a click on a tile did.
struct ClickResult {
  bool ignored = false;  // a tile is picked: the click counts for nothing
  int moved = 0;         // slides made (0 or 1 in practice)
  bool solved = false;   // the picture is whole
};

// What a right-button release on a tile did.
enum class RightRelease {
  Nothing,  // the swap is not allowed
  Picked,   // the tile is now picked
  Swapped,  // the picked tile and this one changed places
  Dropped,  // the pick ended without a swap
};

class TileBoard {
 public:
  // The cut: N tiles per side over the picture's rectangle, every tile at home.
  // N outside 1..10 changes nothing and returns false.
  bool cut(int n, TwipsRect picture);

  int gridSize() const { return n_; }
  int tileCount() const { return n_ * n_; }
  float tileW() const { return tileW_; }
  float tileH() const { return tileH_; }
  TwipsRect picture() const { return picture_; }
  float homeX(int i) const { return home_[static_cast<std::size_t>(i)].left; }
  float homeY(int i) const { return home_[static_cast<std::size_t>(i)].top; }

  TilePlace place(int i) const { return places_[static_cast<std::size_t>(i)]; }
  void setPlace(int i, TilePlace place) { places_[static_cast<std::size_t>(i)] = place; }

  int blankIndex() const { return blank_; }
  int stepCount() const { return steps_; }

  // The scramble: steps back to 0, the blank chosen from one draw r of `random`
  // (in single precision), then the shifts and the sweeps; a board that slides
  // cannot solve gets its two lowest-numbered tiles other than the blank exchanged.
  void shuffle(platform::RandomSource& random);
  // The same with a given blank.
  void shuffleWithBlank(int blank);
  // The scramble alone, with no care for the parity: steps back to 0, the
  // blank given, three shifts and a hundred sweeps.
  void scramble(int blank);

  // One repetition of the shifts: every tile one column right, then one row
  // down, wrapping at the board's edges.
  void shift();
  // One sweep of blank-neighbour swaps over the tiles in index order.
  void sweep();

  // Whether slides can bring every tile home: the parity of the permutation of
  // all tiles equals that of the blank's distance from its home cell.
  bool solvableBySlides() const;

  // Every tile home.
  bool solved() const;

  // A click on tile i: it slides into the blank when next to it. A tile picked
  // for a swap makes the click count for nothing. The solved test runs before
  // the slide as well as after it, so a click never breaks a whole picture.
  ClickResult click(int i);

  // The tile that an arrow key moves into the blank, 0 when none.
  int arrowTile(ArrowKey key) const;

  // A right-button release on tile i; swapAllowed is key M not 0.
  RightRelease rightRelease(int i, bool swapAllowed);
  bool picked() const { return pickedIndex_ != 0; }
  int pickedIndex() const { return pickedIndex_; }
  void clearPick() { pickedIndex_ = 0; }

  // Row and column (from 0) of the cell a tile stands in.
  int rowOf(int i) const;
  int columnOf(int i) const;

 private:
  // Tile i and the blank swap places when they are side by side; the slides made.
  int slideIntoBlank(int i);
  void repairParity();
  void exchange(int a, int b);

  int n_ = 0;
  float tileW_ = 0;
  float tileH_ = 0;
  TwipsRect picture_;
  std::vector<TilePlace> home_;    // 0..N*N, element 0 unused
  std::vector<TilePlace> places_;  // 0..N*N, element 0 unused
  int blank_ = 0;
  int steps_ = 0;
  int pickedIndex_ = 0;
};

}  // namespace logic
