// Crosses: four corner rectangles around a plus sign whose bars sit at the
// block's cut offset.
#include "jigsaw/patterns/random_blocks.h"
#include "jigsaw/patterns/split_blocks.h"

namespace {

using jigsaw::blocks::TemplatePoint;

// The vertical bar runs from a+10 to a+30, the horizontal bar from b+8 to b+16.
constexpr TemplatePoint TopLeft[] = {
    {0, false, 0, false}, {10, true, 0, false}, {10, true, 8, true}, {0, false, 8, true},
    {0, false, 0, false}};
// Entries flagged true are the coordinates that move with the cut offset, as the bar ends above
// show. Each outline repeats its first point last, so it closes. This one runs from the vertical
// bar's right edge to 100, above the horizontal bar.
constexpr TemplatePoint TopRight[] = {
    {30, true, 0, false}, {100, false, 0, false}, {100, false, 8, true}, {30, true, 8, true},
    {30, true, 0, false}};
// The rectangle right of the vertical bar and below the horizontal bar, down to 80.
constexpr TemplatePoint BottomRight[] = {
    {100, false, 16, true}, {30, true, 16, true}, {30, true, 80, false}, {100, false, 80, false},
    {100, false, 16, true}};
// The rectangle left of the vertical bar and below the horizontal bar.
constexpr TemplatePoint BottomLeft[] = {
    {0, false, 80, false}, {0, false, 16, true}, {10, true, 16, true}, {10, true, 80, false},
    {0, false, 80, false}};
// Twelve corners of the plus sign, then the first repeated to close it, which gives the count of
// 13 used below.
constexpr TemplatePoint Cross[] = {
    {10, true, 0, false},  {30, true, 0, false},  {30, true, 8, true},   {100, false, 8, true},
    {100, false, 16, true}, {30, true, 16, true},  {30, true, 80, false}, {10, true, 80, false},
    {10, true, 16, true},  {0, false, 16, true},  {0, false, 8, true},   {10, true, 8, true},
    {10, true, 0, false}};

// Each count must equal its array's length, so changing an outline means changing its count too.
constexpr jigsaw::blocks::BlockTemplate CrossTemplate = {
    {{TopLeft, 5}, {TopRight, 5}, {BottomRight, 5}, {BottomLeft, 5}, {Cross, 13}}};

}  // namespace

// The three sizes differ only in the split level they pass; the same template is used each time.
void CutCrosses16(std::string& desc, platform::RandomSource& random) {
  jigsaw::blocks::cutSplitBlocks(desc, jigsaw::blocks::SplitLevel::L16, CrossTemplate, random);
}
void CutCrosses36(std::string& desc, platform::RandomSource& random) {
  jigsaw::blocks::cutSplitBlocks(desc, jigsaw::blocks::SplitLevel::L36, CrossTemplate, random);
}
void CutCrosses64(std::string& desc, platform::RandomSource& random) {
  jigsaw::blocks::cutSplitBlocks(desc, jigsaw::blocks::SplitLevel::L64, CrossTemplate, random);
}
