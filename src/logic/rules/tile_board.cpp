/*
 * Implements the sliding-tile board, where a tile's cell is known only from its Left and Top in
 * twips. cut lays out the home places row by row and copies them to the current places. shuffle
 * picks the blank; scramble then shifts every tile and sweeps blank swaps, and repairParity
 * exchanges two tiles when slides could not solve the result. click, arrowTile and rightRelease
 * act on the current places: sameTwips decides whether two places are neighbours and nearHome
 * decides solved. scramble resets the step count, and each slide or swap raises it.
 */
#include "logic/rules/tile_board.h"

#include <algorithm>
#include <cmath>

namespace logic {

namespace {

// Ten twips of slack absorbs single-precision drift in the places: moves accept a gap of exactly
// 10, the solved test does not.
constexpr float Tolerance = 10.0f;
// One scramble is three whole-board shifts followed by a hundred sweeps.
constexpr int Repetitions = 3;
constexpr int Sweeps = 100;

// Differences are taken in single precision, as the places are kept.
float distance(float a, float b) { return std::fabs(a - b); }

}  // namespace

bool sameTwips(float a, float b) { return distance(a, b) <= Tolerance; }

bool nearHome(float a, float home) { return distance(a, home) < Tolerance; }

int chooseBlank(double v, int cellCount) {
  // Example: v = 7.5 gives 8 and v = 6.5 gives 6, halves going to even, while v = 0.5 rounds to 0
  // and becomes 1.
  const double nearest = std::nearbyint(v);
  if (nearest <= 0) return 1;
  if (nearest > cellCount) return cellCount;
  return static_cast<int>(nearest);
}

bool TileBoard::cut(int n, TwipsRect picture) {
  // A rejected size leaves the earlier board untouched.
  if (n < 1 || n > 10) return false;
  n_ = n;
  picture_ = picture;
  tileW_ = static_cast<float>(static_cast<double>(picture.width) / n);
  tileH_ = static_cast<float>(static_cast<double>(picture.height) / n);
  // One element more than the tile count, so that index i is tile i.
  home_.assign(static_cast<std::size_t>(n * n + 1), TilePlace{});
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const int i = (r - 1) * n + c;
      home_[static_cast<std::size_t>(i)] = {picture.left + tileW_ * static_cast<float>(c - 1),
                                           picture.top + tileH_ * static_cast<float>(r - 1)};
    }
  }
  places_ = home_;
  return true;
}

void TileBoard::shuffle(platform::RandomSource& random) {
  // r is narrowed to float before it is scaled, so the blank's index follows single precision.
  const float r = static_cast<float>(random.next());
  const int count = tileCount();
  shuffleWithBlank(chooseBlank(static_cast<double>(r) * count, count));
}

void TileBoard::shuffleWithBlank(int blank) {
  scramble(blank);
  repairParity();
}

void TileBoard::scramble(int blank) {
  steps_ = 0;
  blank_ = blank;
  // The shifts move every tile, the blank included, before any sweep starts.
  for (int k = 0; k < Repetitions; ++k) shift();
  for (int k = 0; k < Sweeps; ++k) sweep();
}

void TileBoard::shift() {
  // A tile whose right (bottom) edge is at the board's goes round to the first
  // column (row). Lefts and Tops are independent, so both passes share one loop.
  const int count = tileCount();
  for (int i = 1; i <= count; ++i) {
    TilePlace& p = places_[static_cast<std::size_t>(i)];
    // Example: picture left 750, width 3000, tiles 1000 wide: a tile at 2750 would reach 3750, the
    // board's right edge, so it wraps to 750, while a tile at 750 moves to 1750.
    p.left = std::fabs(p.left + tileW_ - picture_.left - picture_.width) <= Tolerance ? picture_.left
                                                                                      : p.left + tileW_;
    p.top = std::fabs(p.top + tileH_ - picture_.top - picture_.height) <= Tolerance ? picture_.top
                                                                                    : p.top + tileH_;
  }
}

void TileBoard::sweep() {
  const int count = tileCount();
  for (int i = 1; i <= count; ++i) {
    // The blank's place changes during a sweep, so each later tile is tested against where the
    // blank now stands.
    slideIntoBlank(i);
  }
}

int TileBoard::slideIntoBlank(int i) {
  TilePlace& blank = places_[static_cast<std::size_t>(blank_)];
  TilePlace& tile = places_[static_cast<std::size_t>(i)];
  // bx and by are taken before any change. After a horizontal slide the tile's top still matches
  // by, so the vertical test fails whenever tiles are more than 20 twips tall.
  const float bx = blank.left;
  const float by = blank.top;
  int moved = 0;
  if ((sameTwips(tile.left, bx + tileW_) || sameTwips(tile.left, bx - tileW_)) && sameTwips(tile.top, by)) {
    blank.left = tile.left;
    tile.left = bx;
    ++moved;
  }
  if ((sameTwips(tile.top, by + tileH_) || sameTwips(tile.top, by - tileH_)) && sameTwips(tile.left, bx)) {
    blank.top = tile.top;
    tile.top = by;
    ++moved;
  }
  return moved;
}

int TileBoard::columnOf(int i) const {
  if (tileW_ <= 0) return 0;
  // Example: left 2750, picture left 750, tile width 1000 give 2000/1000 = 2, the third column;
  // places off the board clamp to the edge cells.
  const double c = std::nearbyint((places_[static_cast<std::size_t>(i)].left - picture_.left) / tileW_);
  return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(n_ - 1)));
}

int TileBoard::rowOf(int i) const {
  if (tileH_ <= 0) return 0;
  const double r = std::nearbyint((places_[static_cast<std::size_t>(i)].top - picture_.top) / tileH_);
  return static_cast<int>(std::clamp(r, 0.0, static_cast<double>(n_ - 1)));
}

bool TileBoard::solvableBySlides() const {
  const int count = tileCount();
  if (count < 2 || blank_ < 1 || blank_ > count) return true;
  // The tile standing in each cell; a board with two tiles in one cell is no
  // permutation, and no rule of slides applies to it.
  std::vector<int> inCell(static_cast<std::size_t>(count), 0);
  for (int i = 1; i <= count; ++i) {
    int& slot = inCell[static_cast<std::size_t>(rowOf(i) * n_ + columnOf(i))];
    if (slot != 0) return true;
    slot = i;
  }
  // Parity of the permutation: count - number of cycles.
  std::vector<bool> seen(static_cast<std::size_t>(count), false);
  int cycles = 0;
  for (int cell = 0; cell < count; ++cell) {
    if (seen[static_cast<std::size_t>(cell)]) continue;
    ++cycles;
    // The tile in cell k has home cell tile - 1, which becomes the next k, so each outer pass
    // marks one whole cycle.
    for (int k = cell; !seen[static_cast<std::size_t>(k)]; k = inCell[static_cast<std::size_t>(k)] - 1)
      seen[static_cast<std::size_t>(k)] = true;
  }
  const int permutationParity = (count - cycles) % 2;
  const int home = blank_ - 1;
  // Each slide is one transposition and moves the blank one cell, so the two parities flip
  // together; the board can be solved only when they match.
  const int distance = std::abs(rowOf(blank_) - home / n_) + std::abs(columnOf(blank_) - home % n_);
  return permutationParity == distance % 2;
}

void TileBoard::repairParity() {
  if (solvableBySlides()) return;
  int first = 0;
  int second = 0;
  // Exchanging two tiles other than the blank flips the permutation's parity and leaves the
  // blank's distance as it was.
  for (int i = 1; i <= tileCount() && second == 0; ++i) {
    if (i == blank_) continue;
    (first == 0 ? first : second) = i;
  }
  if (second != 0) exchange(first, second);
}

void TileBoard::exchange(int a, int b) {
  std::swap(places_[static_cast<std::size_t>(a)], places_[static_cast<std::size_t>(b)]);
}

bool TileBoard::solved() const {
  const int count = tileCount();
  for (int i = 1; i <= count; ++i) {
    const TilePlace& p = places_[static_cast<std::size_t>(i)];
    const TilePlace& h = home_[static_cast<std::size_t>(i)];
    if (!nearHome(p.left, h.left) || !nearHome(p.top, h.top)) return false;
  }
  return true;
}

ClickResult TileBoard::click(int i) {
  ClickResult result;
  // A picked tile blocks every click, and indices outside 1..count are turned away as well.
  if (picked() || i < 1 || i > tileCount()) {
    result.ignored = true;
    return result;
  }
  // A picture that is already whole reports solved without sliding or counting a step.
  if (solved()) {
    result.solved = true;
    return result;
  }
  result.moved = slideIntoBlank(i);
  steps_ += result.moved;
  result.solved = result.moved > 0 && solved();
  return result;
}

int TileBoard::arrowTile(ArrowKey key) const {
  const int count = tileCount();
  for (int i = 1; i <= count; ++i) {
    if (i == blank_) continue;
    const TilePlace& b = places_[static_cast<std::size_t>(blank_)];
    const TilePlace& t = places_[static_cast<std::size_t>(i)];
    bool takes = false;
    switch (key) {
      // Each key takes the tile on the far side of the blank: Left the one to its right, Up the
      // one below, Right the one to its left, Down the one above.
      case ArrowKey::Left: takes = sameTwips(t.left - b.left - tileW_, 0) && sameTwips(b.top - t.top, 0); break;
      case ArrowKey::Up: takes = sameTwips(b.left - t.left, 0) && sameTwips(t.top - b.top - tileH_, 0); break;
      case ArrowKey::Right: takes = sameTwips(b.left - t.left - tileW_, 0) && sameTwips(b.top - t.top, 0); break;
      case ArrowKey::Down: takes = sameTwips(b.left - t.left, 0) && sameTwips(b.top - t.top - tileH_, 0); break;
    }
    if (takes) return i;
  }
  return 0;
}

RightRelease TileBoard::rightRelease(int i, bool swapAllowed) {
  if (!picked()) {
    if (!swapAllowed || i < 1 || i > tileCount()) return RightRelease::Nothing;
    pickedIndex_ = i;
    return RightRelease::Picked;
  }
  // The second release always ends the pick, even when either index is out of range.
  const int p = pickedIndex_;
  pickedIndex_ = 0;
  const int count = tileCount();
  if (p < 1 || p > count || i < 1 || i > count) return RightRelease::Dropped;
  // The picked tile's place is rounded to whole twips before it goes to the other tile, while the
  // other tile's place moves over unrounded.
  const TilePlace pickedAt{static_cast<float>(std::nearbyint(places_[static_cast<std::size_t>(p)].left)),
                           static_cast<float>(std::nearbyint(places_[static_cast<std::size_t>(p)].top))};
  places_[static_cast<std::size_t>(p)] = places_[static_cast<std::size_t>(i)];
  places_[static_cast<std::size_t>(i)] = pickedAt;
  // Every swap counts one step; releasing on the picked tile itself also counts one, and its place
  // is only rounded.
  ++steps_;
  return RightRelease::Swapped;
}

}  // namespace logic
