/*
 * Tests the nine random-block generators: frames, crosses and octagons at levels 16, 36 and 64.
 * Each generator writes a whole descriptor into the string it is handed. The tests read it back
 * through layout_checks' strict parser into whole-number Records, then check worked examples, draw
 * logs, which draw pair feeds each cell or block, and exact tiling of the picture. ScriptedRandom
 * fixes the draws; as the draw-count test shows, a script of one value serves every draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "jigsaw/patterns/random_blocks.h"
#include "layout_checks.h"
#include "support/scripted_random.h"

namespace {

using Generator = void (*)(std::string&, platform::RandomSource&);
// EveryLayoutTilesThePicture indexes its shape table by the underlying value, so this order
// matters.
enum class Family { Frames, Crosses, Octagons };

struct Member {
  const char* name;
  Generator cut;
  Family family;
  // pieces is two records per frame cell and five per cross or octagon block. draws is the count
  // of "r" entries logged after the single reseed.
  int w, h, pieces, draws;
  int columns, rows;  // cells or blocks
};

// Frame cells are 30 x 30 and blocks 100 x 80, so w and h are columns and rows times those sizes:
// 90 = 3 * 30, 400 = 4 * 100.
const Member Members[] = {
    {"CutFrames16", CutFrames16, Family::Frames, 90, 90, 18, 20, 3, 3},
    {"CutFrames36", CutFrames36, Family::Frames, 150, 120, 40, 20, 5, 4},
    {"CutFrames64", CutFrames64, Family::Frames, 180, 150, 60, 20, 6, 5},
    {"CutCrosses16", CutCrosses16, Family::Crosses, 200, 160, 20, 20, 2, 2},
    {"CutCrosses36", CutCrosses36, Family::Crosses, 300, 240, 45, 20, 3, 3},
    {"CutCrosses64", CutCrosses64, Family::Crosses, 400, 240, 60, 24, 4, 3},
    {"CutOctagons16", CutOctagons16, Family::Octagons, 200, 160, 20, 20, 2, 2},
    {"CutOctagons36", CutOctagons36, Family::Octagons, 300, 240, 45, 20, 3, 3},
    {"CutOctagons64", CutOctagons64, Family::Octagons, 400, 240, 60, 24, 4, 3},
};

// The largest double below 1, which is 1 - 2^-53.
const double JustBelowOne = std::nextafter(1.0, 0.0);

// desc starts as a code's text, which the generator replaces entirely (see IncomingTextIsIgnored).
std::string cut(Generator g, platform::RandomSource& random, std::string desc = "1603") {
  g(desc, random);
  return desc;
}

std::string cutScripted(Generator g, std::vector<double> values) {
  platform::ScriptedRandom script(std::move(values));
  return cut(g, script);
}

struct Record {
  std::string shape;
  std::vector<int> nums;
  // Point p's x and y are numbers 2p and 2p + 1.
  int x(int point) const { return nums[static_cast<std::size_t>(2 * point)]; }
  int y(int point) const { return nums[static_cast<std::size_t>(2 * point + 1)]; }
  int points() const { return static_cast<int>(nums.size() / 2); }
};

struct Parsed {
  int w = 0, h = 0, p = 0;
  std::vector<Record> records;
};

// The strict reading, with every number a plain whole number.
Parsed parsed(const std::string& text) {
  layout_checks::DesignLayout design;
  // These are non-fatal expectations, so a malformed text still yields a Parsed for the caller.
  EXPECT_TRUE(layout_checks::wellFormed(text, &design)) << text;
  EXPECT_EQ(text.find('.'), std::string::npos) << text;
  Parsed out{design.width, design.height, design.count, {}};
  for (const auto& rec : design.records) {
    Record r{rec.shape, {}};
    // Truncating to int is exact only because the text was checked to hold no decimal point.
    for (double v : rec.numbers) r.nums.push_back(static_cast<int>(v));
    out.records.push_back(std::move(r));
  }
  return out;
}

// Rebuilds records from to from + n - 1 as descriptor text, shifting each x by dx and each y by
// dy. Every number gets a trailing comma, so whole blocks can be compared as text.
std::string recordsText(const Parsed& l, std::size_t from, std::size_t n, int dx = 0, int dy = 0) {
  std::string t;
  for (std::size_t k = from; k < from + n; ++k) {
    const Record& r = l.records[k];
    t += "V" + r.shape + ",";
    for (std::size_t i = 0; i < r.nums.size(); ++i)
      t += std::to_string(r.nums[i] + (i % 2 == 0 ? dx : dy)) + ",";
  }
  return t;
}

}  // namespace

// ---------------------------------------------------------------- worked examples

TEST(RandomBlocks, FrameCellsWorkedExample) {
  // 0.25 draws dx = 6, 0.625 draws dy = 8, alternately for every offset.
  const std::string d = cutScripted(CutFrames16, {0.25, 0.625});
  // Each offset is floor(5 r + 5), from 5 to 9. With dx 6 and dy 8 the hole spans x 12 - dx to 13
  // + dx, which is 6 to 19, and y 15 - dy to 17 + dy, which is 7 to 25. Frame text has no comma
  // after a record's last number, so the next record begins with ",".
  const std::string first =
      "W90,H90,P18,VC5P3C5,0,0,30,0,30,30,0,30,0,0,6,7,19,7,19,25,6,25,6,7,"
      "VC5,6,7,19,7,19,25,6,25,6,7";
  EXPECT_EQ(d.substr(0, first.size()), first);
  EXPECT_EQ(d.substr(first.size(), 19), ",VC5P3C5,30,0,60,0,");
  // The last core ends the text with its last number.
  const std::string lastCore = "VC5,66,67,79,67,79,85,66,85,66,67";
  // The last cell of the 3 x 3 grid sits at (60, 60), and its hole uses the same offsets.
  EXPECT_EQ(d.substr(d.size() - lastCore.size()), lastCore);
}

TEST(RandomBlocks, SplitBlockWorkedExamples) {
  // 13/32 draws a = 25 and b = 20 for every pair.
  const std::string crossBlock =
      "VC5,0,0,35,0,35,28,0,28,0,0,VC5,55,0,100,0,100,28,55,28,55,0,"
      "VC5,100,36,55,36,55,80,100,80,100,36,VC5,0,80,0,36,35,36,35,80,0,80,"
      "VC13,35,0,55,0,55,28,100,28,100,36,55,36,55,80,35,80,35,36,0,36,0,28,35,28,35,0,";
  // a = floor(60 r) + 1 and b = floor(48 r) + 1. The corner pieces end at a + 10 = 35 and b + 8 =
  // 28, leaving a central gap 20 wide and 8 high. Octagons cut those corners as triangles (C4) and
  // leave an eight-sided centre (C9).
  const std::string octagonBlock =
      "VC4,0,0,35,0,0,28,0,0,VC4,55,0,100,0,100,28,55,0,VC4,100,36,55,80,100,80,100,36,"
      "VC4,0,80,0,36,35,80,0,80,VC9,35,0,55,0,100,28,100,36,55,80,35,80,0,36,0,28,35,0,";
  const struct {
    Generator g;
    const std::string& block;
  } cases[] = {{CutCrosses16, crossBlock}, {CutOctagons16, octagonBlock}};
  for (const auto& c : cases) {
    const std::string d = cutScripted(c.g, {0.40625});
    // 14 is the length of the header "W200,H160,P20,".
    ASSERT_EQ(d.substr(0, 14 + c.block.size()), "W200,H160,P20," + c.block);
    // Block (100, 80) is the same block moved, and ends the text.
    const Parsed l = parsed(d);
    // With two columns, block (100, 80) is block 4, records 15 to 19.
    EXPECT_EQ(recordsText(l, 15, 5), recordsText(l, 0, 5, 100, 80));
    EXPECT_EQ(d.substr(d.size() - recordsText(l, 15, 5).size()), recordsText(l, 15, 5));
    // Split layouts end on a comma; frame layouts do not.
    EXPECT_EQ(d.back(), ',');
  }
}

TEST(RandomBlocks, OctagonFourthColumnTakesPairTen) {
  // Pair 10 is draws 19 and 20; 0.99 gives (60, 48).
  std::vector<double> script(24, 0.40625);
  script[18] = script[19] = 0.99;
  const Parsed l = parsed(cutScripted(CutOctagons64, script));
  // Block 4 of row 1 (records 15 to 19) starts at x 300. Its corners give 370 = 300 + 60 + 10 and
  // 56 = 48 + 8, leaving right pieces 10 wide and bottom pieces 16 high.
  const std::vector<std::vector<int>> expected = {
      {300, 0, 370, 0, 300, 56, 300, 0},
      {390, 0, 400, 0, 400, 56, 390, 0},
      {400, 64, 390, 80, 400, 80, 400, 64},
      {300, 80, 300, 64, 370, 80, 300, 80},
      {370, 0, 390, 0, 400, 56, 400, 64, 390, 80, 370, 80, 300, 64, 300, 56, 370, 0},
  };
  for (std::size_t j = 0; j < 5; ++j) EXPECT_EQ(l.records[15 + j].nums, expected[j]) << j;
  // The block below it (row 2, column 4) takes pair 11, not pair 10.
  EXPECT_EQ(l.records[35].nums, (std::vector<int>{300, 80, 335, 80, 300, 108, 300, 80}));
}

// ---------------------------------------------------------------- draws and reseed

TEST(RandomBlocks, ReseedOnceThenDrawEveryOffset) {
  for (const Member& m : Members) {
    platform::ScriptedRandom script({0.5});
    cut(m.cut, script);
    // Exactly one reseed comes first, then m.draws draws, even though the script holds one value.
    EXPECT_EQ(script.log(), "R" + std::string(static_cast<std::size_t>(m.draws), 'r')) << m.name;
  }
}

TEST(RandomBlocks, IncomingTextIsIgnored) {
  for (const Member& m : Members) {
    const std::string plain = cutScripted(m.cut, {0.3, 0.7, 0.1});
    // Empty text, another code's text and a long malformed layout all give the same output as the
    // default "1603".
    for (const std::string& incoming : {std::string(), std::string("6406"),
                                        std::string(5000, 'V') + "W1,H1,P1,VC3,1,1,"}) {
      platform::ScriptedRandom script({0.3, 0.7, 0.1});
      EXPECT_EQ(cut(m.cut, script, incoming), plain) << m.name;
    }
  }
}

// Offsets at both ends of the draw: 0 gives the smallest, a draw just below 1 the
// largest. In double arithmetic 5 r + 5 rounds up to 10 for r = 1 - 2^-53; the
// hole must still stay at offset 9.
TEST(RandomBlocks, FrameHolesAtTheDrawExtremes) {
  const struct {
    double r;
    int left, top, right, bottom;  // relative to the cell corner
  } cases[] = {{0.0, 7, 10, 18, 22}, {JustBelowOne, 3, 6, 22, 26}};
  for (const auto& c : cases) {
    for (const Member& m : Members) {
      if (m.family != Family::Frames) continue;
      const Parsed l = parsed(cutScripted(m.cut, {c.r}));
      for (int k = 0; k < m.columns * m.rows; ++k) {
        const int x0 = 30 * (k % m.columns), y0 = 30 * (k / m.columns);
        // Records alternate frame and core, so cell k's core is record 2k + 1, counting from 0.
        const Record& core = l.records[static_cast<std::size_t>(2 * k + 1)];
        EXPECT_EQ(core.nums, (std::vector<int>{x0 + c.left, y0 + c.top, x0 + c.right, y0 + c.top,
                                               x0 + c.right, y0 + c.bottom, x0 + c.left,
                                               y0 + c.bottom, x0 + c.left, y0 + c.top}))
            << m.name << " cell " << k + 1 << " r " << c.r;
      }
    }
  }
}

TEST(RandomBlocks, SplitPiecesAtTheDrawExtremes) {
  // Widths of the left and right corner pieces, heights of the top and bottom ones.
  const struct {
    double r;
    int leftW, rightW, topH, bottomH;
  } cases[] = {{0.0, 11, 69, 9, 63}, {JustBelowOne, 70, 10, 56, 16}};
  for (const auto& c : cases) {
    for (const Member& m : Members) {
      if (m.family == Family::Frames) continue;
      const Parsed l = parsed(cutScripted(m.cut, {c.r}));
      // Each block is five records in this order: top-left, top-right, bottom-right, bottom-left
      // and centre. Only the four corners are measured.
      for (std::size_t k = 0; k < l.records.size(); k += 5) {
        // Width and height of piece j's bounding box, in design units.
        auto size = [&](std::size_t j) {
          const Record& r = l.records[k + j];
          int x1 = r.x(0), x2 = x1, y1 = r.y(0), y2 = y1;
          for (int i = 1; i < r.points(); ++i) {
            x1 = std::min(x1, r.x(i)), x2 = std::max(x2, r.x(i));
            y1 = std::min(y1, r.y(i)), y2 = std::max(y2, r.y(i));
          }
          return std::make_pair(x2 - x1, y2 - y1);
        };
        const std::vector<std::pair<int, int>> got = {size(0), size(1), size(2), size(3)};
        EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{c.leftW, c.topH},
                                                         {c.rightW, c.topH},
                                                         {c.rightW, c.bottomH},
                                                         {c.leftW, c.bottomH}}))
            << m.name << " block " << k / 5 + 1 << " r " << c.r;
      }
    }
  }
}

// ---------------------------------------------------------------- pair tables

// Which offsets each cell's hole takes, written as the tables are read: "a" or
// "a/b" per cell, row by row.
TEST(RandomBlocks, FrameCellsTakeTheirPairTableEntries) {
  const struct {
    Generator g;
    int cells;
    const char* table;
  } cases[] = {
      {CutFrames16, 9, "1 2 3 4 5 6 7 8 9"},
      {CutFrames36, 20, "1 2 3 4 5 6 7 8 9 10 1 2 3 4 5 6/4 7/4 8/4 9/4 10/4"},
      {CutFrames64, 30,
       "1 2 3 4 5 6 7 7 8 9 10 5 1 2 3 4 5 5 6 7 8 9 10 5 6/4 7/4 8/4 9/4 10/4 5"},
  };
  for (const auto& c : cases) {
    std::vector<int> wantA, wantB;
    std::stringstream entries(c.table);
    for (std::string e; entries >> e;) {
      const std::size_t slash = e.find('/');
      wantA.push_back(std::stoi(e.substr(0, slash)));
      wantB.push_back(slash == std::string::npos ? wantA.back() : std::stoi(e.substr(slash + 1)));
    }
    ASSERT_EQ(static_cast<int>(wantA.size()), c.cells);
    // Offset i alone at its largest: its cells show the widest or tallest hole.
    for (int i = 1; i <= 10; ++i) {
      std::vector<double> script(20, 0.0);
      // Pair i is draws 2i - 1 and 2i. Setting both to 0.9 gives offset 9, a hole 19 wide and 20
      // high, only in cells whose entry names pair i; every other draw stays 0 and gives offset 5.
      script[static_cast<std::size_t>(2 * i - 2)] = script[static_cast<std::size_t>(2 * i - 1)] = 0.9;
      const Parsed l = parsed(cutScripted(c.g, script));
      for (int k = 0; k < c.cells; ++k) {
        const Record& core = l.records[static_cast<std::size_t>(2 * k + 1)];
        // Hole width follows entry a, and hole height follows entry b.
        EXPECT_EQ(core.x(1) - core.x(0) == 19, wantA[static_cast<std::size_t>(k)] == i)
            << "cell " << k + 1 << " offset " << i;
        EXPECT_EQ(core.y(2) - core.y(1) == 20, wantB[static_cast<std::size_t>(k)] == i)
            << "cell " << k + 1 << " offset " << i;
      }
    }
  }
}

TEST(RandomBlocks, FrameCellsWithOneEntryMatchUnderTheRealGenerator) {
  auto hole = [](const Parsed& l, int cell) {
    // cell is counted from 1 here, so its core is record 2 * cell - 1.
    const Record& core = l.records[static_cast<std::size_t>(2 * cell - 1)];
    return std::make_pair(core.x(1) - core.x(0), core.y(2) - core.y(1));
  };
  for (int run = 0; run < 20; ++run) {
    const Parsed l36 = parsed(cut(CutFrames36, platform::sharedRandom()));
    // Cells 1 to 5 and 11 to 15 take pairs 1 to 5; cells 16 to 20 take their height from pair 4,
    // as cell 4 does.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(hole(l36, k), hole(l36, k + 10));
    for (int k = 16; k <= 20; ++k) EXPECT_EQ(hole(l36, k).second, hole(l36, 4).second);
    const Parsed l64 = parsed(cut(CutFrames64, platform::sharedRandom()));
    EXPECT_EQ(hole(l64, 7), hole(l64, 8));
    // Cells 7 and 8 share pair 7, and cells 12, 17, 18, 24 and 30 take pair 5 like cell 5.
    for (int k : {12, 17, 18, 24, 30}) EXPECT_EQ(hole(l64, k), hole(l64, 5));
    for (int k = 25; k <= 29; ++k) EXPECT_EQ(hole(l64, k).second, hole(l64, 4).second);
  }
}

// The three levels and both templates draw alike: with one script, block k of
// the 16 and 36 members shares pair k, the first three columns of the 64 member
// repeat the 36 member, and crosses and octagons of a level share every offset.
TEST(RandomBlocks, SplitBlocksShareTheirDrawsAcrossMembers) {
  std::vector<double> script;
  // The values are (k + 0.5) / 24, with k stepping through 0 to 23 by 7 mod 24. All 24 are
  // distinct, so no two blocks share a pair by chance.
  for (int i = 0; i < 24; ++i) script.push_back((i * 7 % 24 + 0.5) / 24);
  auto pairs = [&](Generator g, int columns) {
    const Parsed l = parsed(cutScripted(g, script));
    std::vector<std::pair<int, int>> out;
    for (std::size_t k = 0; k < l.records.size() / 5; ++k) {
      const Record& tl = l.records[5 * k];
      const int x0 = 100 * static_cast<int>(k % static_cast<std::size_t>(columns));
      const int y0 = 80 * static_cast<int>(k / static_cast<std::size_t>(columns));
      // Recovers a and b from the top-left piece: a = x - x0 - 10 and b = y - y0 - 8.
      out.emplace_back(tl.x(1) - x0 - 10, tl.y(2) - y0 - 8);
    }
    return out;
  };
  const auto c16 = pairs(CutCrosses16, 2), c36 = pairs(CutCrosses36, 3), c64 = pairs(CutCrosses64, 4);
  EXPECT_EQ(pairs(CutOctagons16, 2), c16);
  EXPECT_EQ(pairs(CutOctagons36, 3), c36);
  EXPECT_EQ(pairs(CutOctagons64, 4), c64);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(c16[k], c36[k]) << k;
  for (std::size_t r = 0; r < 3; ++r) {
    // Block (r, c) of the 64 member takes the same pair as block (r, c) of the 36 member.
    for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(c64[4 * r + c], c36[3 * r + c]);
    // Pair 10 + r: drawn by the 64 member only, given to no other block.
    const std::pair<int, int> own(static_cast<int>(std::floor(script[18 + 2 * r] * 60 + 1)),
                                  static_cast<int>(std::floor(script[19 + 2 * r] * 48 + 1)));
    EXPECT_EQ(c64[4 * r + 3], own);
    for (const auto& p : c36) EXPECT_NE(p, own);
  }
}

// ---------------------------------------------------------------- whole layouts

// Header, grammar, counts, bounds, closed rings and exact tiling of the picture
// (600 x 480 and an odd size),
// over draws from the real generator and both extremes.
TEST(RandomBlocks, EveryLayoutTilesThePicture) {
  // Rows follow the Family value. Column 0 is a frame or corner piece; column 1 is a core or
  // centre.
  const char* shapes[3][2] = {{"C5P3C5", "C5"}, {"C5", "C13"}, {"C4", "C9"}};
  for (const Member& m : Members) {
    std::vector<std::string> texts;
    for (int run = 0; run < 4; ++run) texts.push_back(cut(m.cut, platform::sharedRandom()));
    texts.push_back(cutScripted(m.cut, {0.0}));
    texts.push_back(cutScripted(m.cut, {JustBelowOne}));
    for (const std::string& d : texts) {
      SCOPED_TRACE(std::string(m.name) + ": " + d);
      const Parsed l = parsed(d);
      ASSERT_EQ(static_cast<int>(l.records.size()), m.pieces);
      EXPECT_EQ(l.w, m.w);
      EXPECT_EQ(l.h, m.h);
      EXPECT_EQ(l.p, m.pieces);
      int maxX = 0, maxY = 0;
      for (std::size_t k = 0; k < l.records.size(); ++k) {
        const Record& r = l.records[k];
        const int f = static_cast<int>(m.family);
        // Marks the last record of each group: cores at odd records in frames, and every fifth
        // record (the centre) in blocks.
        const bool last = m.family == Family::Frames ? k % 2 == 1 : k % 5 == 4;
        EXPECT_EQ(r.shape, shapes[f][last ? 1 : 0]) << "record " << k + 1;
        for (int i = 0; i < r.points(); ++i) {
          maxX = std::max(maxX, r.x(i));
          maxY = std::max(maxY, r.y(i));
        }
        // Every ring is closed: five-point rings in frames, the whole record elsewhere.
        const int ring = m.family == Family::Frames ? 5 : r.points();
        for (int s = 0; s < r.points(); s += ring) {
          EXPECT_EQ(r.x(s), r.x(s + ring - 1));
          EXPECT_EQ(r.y(s), r.y(s + ring - 1));
        }
        if (m.family == Family::Frames && last) {
          const std::vector<int>& frame = l.records[k - 1].nums;
          // A core repeats the hole ring, which is the frame's last five points.
          EXPECT_EQ(r.nums, std::vector<int>(frame.end() - 10, frame.end())) << "record " << k + 1;
        }
      }
      // The pieces reach exactly to the design's right and bottom edges.
      EXPECT_EQ(maxX, m.w);
      EXPECT_EQ(maxY, m.h);
      EXPECT_TRUE(layout_checks::coveredOnce(d, 600, 480));
      // At the odd size, design units don't map to whole pixels, yet every pixel must still be
      // covered exactly once.
      EXPECT_TRUE(layout_checks::coveredOnce(d, 537, 411));
    }
  }
}

TEST(RandomBlocks, SplitDescriptorsHoldOnlyRecordTags) {
  for (const Member& m : Members) {
    if (m.family == Family::Frames) continue;
    const std::string d = cut(m.cut, platform::sharedRandom());
    int tags = 0;
    // Each V must start a record: it follows a comma (the header's for the first record) and is
    // followed by C, and the number of V equals the piece count.
    for (std::size_t at = d.find('V'); at != std::string::npos; at = d.find('V', at + 1)) {
      ++tags;
      EXPECT_EQ(d[at + 1], 'C') << m.name;
      EXPECT_EQ(d[at - 1], ',') << m.name;
    }
    EXPECT_EQ(tags, m.pieces) << m.name;
  }
}
