/*
 * Lays out the split-block patterns. The level picks a header, a block grid and a table of cut
 * offsets. cutSplitBlocks reseeds random, draws the offset pairs, then writes every block's five
 * template records, moved to the block's corner and by its pair. A last pass turns each record tag
 * "V<count>" into "VC<count>".
 */
#include "jigsaw/patterns/split_blocks.h"

#include <array>

#include "jigsaw/patterns/generator_text.h"

namespace jigsaw::blocks {
namespace {

constexpr int BlockWidth = 100;
constexpr int BlockHeight = 80;

struct SplitMember {
  const char* header;
  int columns;
  int rows;
  int pairs;            // cut offsets drawn
  const int* pairUsed;  // per block, row by row
};

constexpr int Pairs16[] = {1, 2, 3, 4};
constexpr int Pairs36[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
// The 4 x 3 grid row by row: its left three columns number their pairs as the 3 x 3 grid does, and
// the fourth column takes 10 to 12.
constexpr int Pairs64[] = {1, 2, 3, 10, 4, 5, 6, 11, 7, 8, 9, 12};

const SplitMember& member(SplitLevel level) {
  static constexpr SplitMember members[] = {
      {"W200,H160,P20,", 2, 2, 10, Pairs16},
      {"W300,H240,P45,", 3, 3, 10, Pairs36},
      {"W400,H240,P60,", 4, 3, 12, Pairs64},
  };
  return members[static_cast<int>(level)];
}

}  // namespace

void cutSplitBlocks(std::string& desc, SplitLevel level, const BlockTemplate& shape,
                    platform::RandomSource& random) {
  const SplitMember& m = member(level);
  desc = m.header;
  random.reseed();
  std::array<int, 13> a{}, b{};  // index 0 unused
  for (int i = 1; i <= m.pairs; ++i) {
    // a lies in 1 to 60 and b in 1 to 48.
    a[i] = detail::drawWhole(random, 60, 1);
    b[i] = detail::drawWhole(random, 48, 1);
  }
  desc.reserve(desc.size() + static_cast<std::size_t>(m.columns * m.rows) * 160);
  for (int k = 0; k < m.columns * m.rows; ++k) {
    const int x0 = BlockWidth * (k % m.columns);
    const int y0 = BlockHeight * (k / m.columns);
    // For L64, k = 7 is column 3, row 1: origin (300, 80) and pair 11.
    const int pa = a[m.pairUsed[k]], pb = b[m.pairUsed[k]];
    for (const TemplateRecord& rec : shape.records) {
      desc += 'V';
      detail::appendNumber(desc, rec.count);
      desc += ',';
      for (int p = 0; p < rec.count; ++p) {
        const TemplatePoint& pt = rec.points[p];
        detail::appendNumber(desc, x0 + pt.x + (pt.plusA ? pa : 0));
        desc += ',';
        detail::appendNumber(desc, y0 + pt.y + (pt.plusB ? pb : 0));
        desc += ',';
      }
    }
  }
  // Every tag gets the polygon letter; the header and the numbers hold no "V".
  std::string tagged;
  tagged.reserve(desc.size() + static_cast<std::size_t>(m.columns * m.rows) * 5);
  for (char c : desc) {
    tagged += c;
    if (c == 'V') tagged += 'C';
  }
  desc = std::move(tagged);
}

}  // namespace jigsaw::blocks
