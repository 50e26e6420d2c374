/*
 * Solves a sliding board for tests by moving the blank. Board holds the cells, the blank's cell
 * and every tile slid so far. place runs a breadth-first search over the positions of the blank
 * and a few tracked tiles, then replays the shortest path onto the board. solveBySlides fixes all
 * rows but the last two, then the last two rows column by column, then the last 2 by 2 corner, and
 * then walks the blank back home. A replay on a fresh copy cuts the clicks at the first one that
 * completes the picture.
 */
#include "slide_solver.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace testing_logic {
namespace {

// cells[k] is the tile in cell k, blankCell is the blank's cell, and clicks lists each tile slid,
// in order.
struct Board {
  int n = 0;
  std::vector<int> cells;
  int blankCell = 0;
  std::vector<int> clicks;

  // The tile in `cell`, beside the blank, slides into it.
  void slide(int cell) {
    // Recorded before the swap, while the cell still holds the moving tile.
    clicks.push_back(cells[static_cast<std::size_t>(cell)]);
    std::swap(cells[static_cast<std::size_t>(cell)], cells[static_cast<std::size_t>(blankCell)]);
    blankCell = cell;
  }

  // Cells above, below, left and right inside the grid; for n = 4, cell 5 (row 1, column 1) gives
  // 1, 9, 4, 6.
  std::vector<int> neighbours(int cell) const {
    const int r = cell / n, c = cell % n;
    std::vector<int> out;
    if (r > 0) out.push_back(cell - n);
    if (r < n - 1) out.push_back(cell + n);
    if (c > 0) out.push_back(cell - 1);
    if (c < n - 1) out.push_back(cell + 1);
    return out;
  }

  int cellOf(int tile) const {
    return static_cast<int>(std::find(cells.begin(), cells.end(), tile) - cells.begin());
  }
};

// Brings `tiles` to `targets` by slides through unlocked cells only. The state
// is the blank's cell and the tracked tiles' cells; other tiles are alike.
bool place(Board& b, const std::vector<int>& tiles, const std::vector<int>& targets, const std::vector<bool>& locked) {
  const int cellCount = b.n * b.n;
  using Code = std::uint64_t;
  const auto encode = [&](const std::vector<int>& s) {
    Code code = 0;
    // A state is read as digits in base n*n; with at most four values (blank plus three tiles) it
    // fits 64 bits while n*n stays below 65536.
    for (int v : s) code = code * static_cast<Code>(cellCount) + static_cast<Code>(v);
    return code;
  };
  std::vector<int> start{b.blankCell};
  for (int t : tiles) start.push_back(b.cellOf(t));
  // Only the tracked tiles must reach their targets; the blank may end anywhere.
  const auto done = [&](const std::vector<int>& s) {
    for (std::size_t k = 0; k < targets.size(); ++k)
      if (s[k + 1] != targets[k]) return false;
    return true;
  };
  std::unordered_map<Code, std::pair<Code, int>> from;  // state -> (previous state, blank's new cell)
  std::deque<std::vector<int>> queue{start};
  const Code startCode = encode(start);
  // The start maps to itself, which marks it as visited and stops the walk back.
  from[startCode] = {startCode, -1};
  std::vector<int> goal;
  while (!queue.empty()) {
    std::vector<int> s = queue.front();
    queue.pop_front();
    if (done(s)) {
      goal = s;
      break;
    }
    for (int next : b.neighbours(s[0])) {
      // Locked cells hold tiles already fixed, so the blank never enters them.
      if (locked[static_cast<std::size_t>(next)]) continue;
      std::vector<int> t = s;
      for (std::size_t k = 1; k < t.size(); ++k)
        if (t[k] == next) t[k] = s[0];
      t[0] = next;
      const Code code = encode(t);
      if (from.count(code)) continue;
      from[code] = {encode(s), next};
      queue.push_back(std::move(t));
    }
  }
  // No state reachable through unlocked cells puts the tiles on their targets.
  if (goal.empty()) return false;
  std::vector<int> path;
  // Each stored cell is where the blank went, which is the cell whose tile slides.
  for (Code code = encode(goal); code != startCode; code = from[code].first) path.push_back(from[code].second);
  std::reverse(path.begin(), path.end());
  for (int cell : path) b.slide(cell);
  return true;
}

}  // namespace

std::vector<int> solveBySlides(int n, const std::vector<int>& cells, int blank) {
  Board b{n, cells, 0, {}};
  b.blankCell = b.cellOf(blank);
  const auto at = [n](int r, int c) { return r * n + c; };

  // The blank's home may be anywhere: solve towards the whole picture with the
  // blank walked from its home to the bottom-right corner, then walk it back.
  Board target{n, {}, blank - 1, {}};
  for (int i = 1; i <= n * n; ++i) target.cells.push_back(i);
  const int homeRow = (blank - 1) / n, homeColumn = (blank - 1) % n;
  for (int c = homeColumn + 1; c < n; ++c) target.slide(at(homeRow, c));
  for (int r = homeRow + 1; r < n; ++r) target.slide(at(r, n - 1));
  const auto tileFor = [&](int r, int c) { return target.cells[static_cast<std::size_t>(at(r, c))]; };

  std::vector<bool> locked(static_cast<std::size_t>(n * n), false);
  const auto lock = [&](int r, int c) { locked[static_cast<std::size_t>(at(r, c))] = true; };
  for (int r = 0; r < n - 2; ++r) {
    for (int c = 0; c < n - 2; ++c) {
      if (!place(b, {tileFor(r, c)}, {at(r, c)}, locked)) return {};
      lock(r, c);
    }
    // The last two cells of a row are placed together, because placing them one at a time can
    // leave the second unreachable.
    if (!place(b, {tileFor(r, n - 2), tileFor(r, n - 1)}, {at(r, n - 2), at(r, n - 1)}, locked)) return {};
    lock(r, n - 2);
    lock(r, n - 1);
  }
  for (int c = 0; c < n - 2; ++c) {
    if (!place(b, {tileFor(n - 2, c), tileFor(n - 1, c)}, {at(n - 2, c), at(n - 1, c)}, locked)) return {};
    lock(n - 2, c);
    lock(n - 1, c);
  }
  if (!place(b, {tileFor(n - 2, n - 2), tileFor(n - 2, n - 1), tileFor(n - 1, n - 2)},
             {at(n - 2, n - 2), at(n - 2, n - 1), at(n - 1, n - 2)}, locked))
    return {};
  // Reverses the target's walk: up the last column to the home row, then left to the home column.
  for (int r = n - 2; r >= homeRow; --r) b.slide(at(r, n - 1));
  for (int c = n - 2; c >= homeColumn; --c) b.slide(at(homeRow, c));

  // Stop at the first click that makes the picture whole.
  Board replay{n, cells, 0, {}};
  replay.blankCell = replay.cellOf(blank);
  for (int tile : b.clicks) {
    replay.slide(replay.cellOf(tile));
    bool whole = true;
    for (int k = 0; k < n * n && whole; ++k) whole = replay.cells[static_cast<std::size_t>(k)] == k + 1;
    if (whole) return replay.clicks;
  }
  return {};
}

}  // namespace testing_logic
