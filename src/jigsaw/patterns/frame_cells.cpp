// Frame cells: every 30 x 30 cell is a frame piece (the cell with a hole) and a
// core piece (the hole), with hole sizes drawn anew for every cut.
#include <array>
#include <string>

#include "jigsaw/patterns/generator_text.h"
#include "jigsaw/patterns/random_blocks.h"

namespace {

constexpr int CellSize = 30;

// Which dx and which dy a cell's hole takes.
struct HoleEntry {
  int a;
  int b;
};

struct FrameMember {
  const char* header;
  int columns;
  int rows;
  const HoleEntry* table;  // columns x rows entries, row by row
};

constexpr HoleEntry Table16[] = {
    {1, 1}, {2, 2}, {3, 3},
    {4, 4}, {5, 5}, {6, 6},
    {7, 7}, {8, 8}, {9, 9},
};

constexpr HoleEntry Table36[] = {
    {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5},
    {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10},
    {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5},
    {6, 4}, {7, 4}, {8, 4}, {9, 4}, {10, 4},
};

constexpr HoleEntry Table64[] = {
    {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6},
    {7, 7}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {5, 5},
    {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {5, 5},
    {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {5, 5},
    {6, 4}, {7, 4}, {8, 4}, {9, 4}, {10, 4}, {5, 5},
};

void appendRing(std::string& desc, int left, int top, int right, int bottom) {
  using jigsaw::detail::appendNumber;
  const int xs[5] = {left, right, right, left, left};
  const int ys[5] = {top, top, bottom, bottom, top};
  for (int i = 0; i < 5; ++i) {
    if (i > 0) desc += ',';
    appendNumber(desc, xs[i]);
    desc += ',';
    appendNumber(desc, ys[i]);
  }
}

void cutFrames(std::string& desc, const FrameMember& m, platform::RandomSource& random) {
  desc = m.header;
  random.reseed();
  // Index 0 unused, as the pair tables count from 1.
  std::array<int, 11> dx{}, dy{};
  for (int i = 1; i <= 10; ++i) {
    dx[i] = jigsaw::detail::drawWhole(random, 5, 5);
    dy[i] = jigsaw::detail::drawWhole(random, 5, 5);
  }
  desc.reserve(desc.size() + static_cast<std::size_t>(m.columns * m.rows) * 150);
  for (int k = 0; k < m.columns * m.rows; ++k) {
    const int x0 = CellSize * (k % m.columns);
    const int y0 = CellSize * (k / m.columns);
    const HoleEntry e = m.table[k];
    // The hole sits off the cell's middle; the core repeats its numbers exactly so
    // both pieces scale to the same pixels.
    const int left = x0 + 12 - dx[e.a], right = x0 + 13 + dx[e.a];
    const int top = y0 + 15 - dy[e.b], bottom = y0 + 17 + dy[e.b];
    if (k > 0) desc += ',';
    desc += "VC5P3C5,";
    appendRing(desc, x0, y0, x0 + CellSize, y0 + CellSize);
    desc += ',';
    appendRing(desc, left, top, right, bottom);
    desc += ",VC5,";
    appendRing(desc, left, top, right, bottom);
  }
}

}  // namespace

void CutFrames16(std::string& desc, platform::RandomSource& random) {
  cutFrames(desc, {"W90,H90,P18,", 3, 3, Table16}, random);
}
void CutFrames36(std::string& desc, platform::RandomSource& random) {
  cutFrames(desc, {"W150,H120,P40,", 5, 4, Table36}, random);
}
void CutFrames64(std::string& desc, platform::RandomSource& random) {
  cutFrames(desc, {"W180,H150,P60,", 6, 5, Table64}, random);
}
