// Octagons: a convex octagon with two corners on every side of the block, placed
// by the block's cut offset, and the four corner triangles around it.
#include "jigsaw/patterns/random_blocks.h"
#include "jigsaw/patterns/split_blocks.h"

namespace {

using jigsaw::blocks::TemplatePoint;

// Every record repeats its first corner to close the ring, so each corner triangle has four points
// and the octagon nine.
constexpr TemplatePoint TopLeft[] = {
    {0, false, 0, false}, {10, true, 0, false}, {0, false, 8, true}, {0, false, 0, false}};
constexpr TemplatePoint TopRight[] = {
    {30, true, 0, false}, {100, false, 0, false}, {100, false, 8, true}, {30, true, 0, false}};
constexpr TemplatePoint BottomRight[] = {
    {100, false, 16, true}, {30, true, 80, false}, {100, false, 80, false},
    {100, false, 16, true}};
constexpr TemplatePoint BottomLeft[] = {
    {0, false, 80, false}, {0, false, 16, true}, {10, true, 80, false}, {0, false, 80, false}};
// With a from 1 to 60 and b from 1 to 48, the top and bottom edges run from x 10 + a to 30 + a and
// the side corners sit at y 8 + b and 16 + b, so all corners stay inside the 100 x 80 block; each
// triangle's inner edge is one octagon edge.
constexpr TemplatePoint Octagon[] = {
    {10, true, 0, false},  {30, true, 0, false},  {100, false, 8, true}, {100, false, 16, true},
    {30, true, 80, false}, {10, true, 80, false}, {0, false, 16, true},  {0, false, 8, true},
    {10, true, 0, false}};

// Records follow the piece order the block frame expects, each with its point count.
constexpr jigsaw::blocks::BlockTemplate OctagonTemplate = {
    {{TopLeft, 4}, {TopRight, 4}, {BottomRight, 4}, {BottomLeft, 4}, {Octagon, 9}}};

}  // namespace

void CutOctagons16(std::string& desc, platform::RandomSource& random) {
  jigsaw::blocks::cutSplitBlocks(desc, jigsaw::blocks::SplitLevel::L16, OctagonTemplate, random);
}
void CutOctagons36(std::string& desc, platform::RandomSource& random) {
  jigsaw::blocks::cutSplitBlocks(desc, jigsaw::blocks::SplitLevel::L36, OctagonTemplate, random);
}
void CutOctagons64(std::string& desc, platform::RandomSource& random) {
  jigsaw::blocks::cutSplitBlocks(desc, jigsaw::blocks::SplitLevel::L64, OctagonTemplate, random);
}
