/*
 * Checks how readLayout turns a layout text into records scaled to a requested picture size. The
 * text is a header of width, height and piece count, then records opened by "V" with a shape and
 * coordinates. Coordinates are scaled from the header size to the picture size, with halves
 * rounded to even. The tests cover that scaling, record separators, number parsing and how the
 * piece count limits the records. They also check that hostile or randomly mangled texts yield
 * only complete records, whose points and shapeRegion areas stay near the picture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "jigsaw/patterns/layout_generators.h"
#include "jigsaw/pieces/layout_reader.h"
#include "jigsaw/pieces/shape_region.h"

using jigsaw::readLayout;

// A 400-wide text read at 530 pixels puts edges at 132.5 and 397.5, which round to the even 132
// and 398. The widths between the edges come out 132, 133, 133, 132.
TEST(LayoutReader, ScalesWithHalvesToEven) {
  std::string desc;
  CutSquares16(desc, platform::sharedRandom());
  const jigsaw::Layout layout = readLayout(desc, 530, 530);
  EXPECT_EQ(layout.width, 400);
  EXPECT_EQ(layout.height, 400);
  ASSERT_EQ(layout.records.size(), 16u);
  // Column edges at 0, 132 (132.5), 265, 398 (397.5) and 530.
  int left = 0;
  for (int c = 0; c < 4; ++c) {
    const auto& rec = layout.records[static_cast<std::size_t>(c)];
    EXPECT_EQ(rec.shape, "C5");
    // pts holds one entry more than the shape's count, and the coordinates start at index 1.
    ASSERT_EQ(rec.pts.size(), 6u);
    EXPECT_EQ(rec.pts[1].x(), left);
    // Each right edge is carried forward, so a column that starts anywhere but where the last one
    // ended fails.
    left = rec.pts[2].x();
    const int widths[4] = {132, 133, 133, 132};
    const QRect box = jigsaw::shapeRegion(rec.shape, rec.pts).boundingRect();
    EXPECT_EQ(box.width(), widths[c]) << c;
  }
  EXPECT_EQ(left, 530);
}

TEST(LayoutReader, RecordsWithOrWithoutACommaBetweenReadAlike) {
  // Both a trailing comma and a missing comma before "V" are accepted. The VB2 point 5, 5, scaled
  // from 10 to 100, becomes 50, 50.
  const auto a = readLayout("W10,H10,P2,VC3,0,0,10,0,0,10,VB2,1,1,5,5,", 100, 100);
  const auto b = readLayout("W10,H10,P2,VC3,0,0,10,0,0,10VB2,1,1,5,5", 100, 100);
  ASSERT_EQ(a.records.size(), 2u);
  ASSERT_EQ(b.records.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(a.records[k].shape, b.records[k].shape);
    EXPECT_EQ(a.records[k].pts, b.records[k].pts);
  }
  EXPECT_EQ(a.records[1].pts[2], QPoint(50, 50));
}

TEST(LayoutReader, NumbersReadAsTheirPrefix) {
  // "00" is 0, 66.67 keeps its decimals before scaling: 66.67 / 100 * 300 = 200.01.
  const auto layout = readLayout("W100,H100,P1,VA2,00,66.67,100,100", 300, 300);
  ASSERT_EQ(layout.records.size(), 1u);
  // The scaled 200.01 is stored as the whole pixel 200.
  EXPECT_EQ(layout.records[0].pts[1], QPoint(0, 200));
}

TEST(LayoutReader, ExtraRecordsAreIgnoredAndMissingOnesEndTheReading) {
  // The header's P24 caps the records even when 25 follow. One record followed by nothing gives
  // just that one, and a text without the header, or with width 0, gives none.
  std::string desc = "W80,H90,P24,";
  for (int k = 0; k < 25; ++k) desc += "VA2,0,0,10,10,";
  EXPECT_EQ(readLayout(desc, 80, 90).records.size(), 24u);
  EXPECT_EQ(readLayout("W80,H90,P24,VA2,0,0,10,10", 80, 90).records.size(), 1u);
  EXPECT_TRUE(readLayout("1611", 80, 90).records.empty());
  EXPECT_TRUE(readLayout("W0,H90,P1,VA2,0,0,10,10", 80, 90).records.empty());
}

// Texts a fuzzer found to crash, hang or exhaust memory: each is read in bounded
// time and memory, into complete records only.
TEST(LayoutReader, HostileTextsAreReadSafely) {
  struct Case {
    std::string desc;
    std::size_t records;
  };
  const std::string huge = "99999999999";
  // Each case pairs a text with the number of records it must yield. The cases include counts at
  // the int limit, negative or zero sizes and counts, and records cut short before the next "V".
  // They also include coordinates too big for an int, which still yield a record.
  const Case cases[] = {
      {"W1,H1,P2147483647,", 0},
      {"W1,H1,P2147483647,VA2,0,0,1,1,", 1},
      {"W10,H10,P1,VC2147483647", 0},
      {"W10,H10,P1,VC2147483647,1,2,3,4,5,6", 0},
      {"W10,H10,P1,VC2147483647P2A2,0,0,5,5", 0},
      {"W10,H10,P1,VA2147483647P2A2,0,0,5,5,1,1,2,2", 0},
      {"W10,H10,P1,VA2P2A2147483647,0,0,5,5,1,1,2,2", 0},
      {"W10,H10,P2,VA2,0,0,5,5,VA-3,0,0,1,1", 1},   // a primitive without points
      {"W10,H10,P2,VA2,0,0,5,5,VC0,", 1},
      {"W10,H10,P2,VC5VC5,0,0,1,1,2,2,3,3,0,0", 0},  // no "," before the next "V"
      {"W10,H10,P2,VA2,0,0,5VA2,0,0,5,5", 0},        // too few coordinates before the next "V"
      {"W0,H10,P1,VA2,0,0,5,5", 0},
      {"W10,H0,P1,VA2,0,0,5,5", 0},
      {"W-10,H10,P1,VA2,0,0,5,5", 0},
      {"W10,H10,P-1,VA2,0,0,5,5", 0},
      {"W10,H10,P0,VA2,0,0,5,5", 0},
      {"", 0},
      {"W10,H10,P1,VA2," + huge + "," + huge + ",-" + huge + ",-" + huge, 1},
      {"W10,H10,P1,VB2,0,0,10," + huge, 1},
      {"W10,H10,P1,VC3,0,0,10," + huge + ",-" + huge + ",5", 1},
      {"W1,H1,P1,VC4,0,0,1000000,0,0,1000000,0,0", 1},
  };
  for (const Case& c : cases) {
    // The text is read at 100 x 80, so points must lie within one picture size on every side: x
    // from -100 to 200 and y from -80 to 160.
    const jigsaw::Layout layout = readLayout(c.desc, 100, 80);
    EXPECT_EQ(layout.records.size(), c.records) << c.desc;
    for (const auto& record : layout.records) {
      for (std::size_t i = 1; i < record.pts.size(); ++i) {
        // Kept within one picture size around the picture.
        EXPECT_TRUE(record.pts[i].x() >= -100 && record.pts[i].x() <= 200) << c.desc;
        EXPECT_TRUE(record.pts[i].y() >= -80 && record.pts[i].y() <= 160) << c.desc;
      }
      const QRect box = jigsaw::shapeRegion(record.shape, record.pts).boundingRect();
      // The rectangle spans x -100 through 200 and y -80 through 160 inclusive, the same bounds as
      // the points. An empty region passes as well.
      EXPECT_TRUE(QRect(-100, -80, 301, 241).contains(box) || box.isEmpty()) << c.desc;
    }
  }
  // A header count of 2147483647 is held as 988 in the layout's count.
  EXPECT_EQ(readLayout("W1,H1,P2147483647,", 10, 10).count, 988);
}

// Every text made by cutting, repeating and changing pieces of real descriptors
// is read without a fault; whatever is read builds a region near the picture.
TEST(LayoutReader, MangledDescriptorsNeverFault) {
  std::string digits;
  CutDigits(digits, 2, platform::sharedRandom());
  std::string frames;
  CutSquares16(frames, platform::sharedRandom());
  const std::string sources[] = {digits, frames, "W300,H300,P2,VA2P3B2,0,0,100,100,20,20,80,80,VB2,20,20,80,80"};
  const char alphabet[] = "VWHPABC0123456789,.-_ 9999999999";
  // A fixed seed makes every run mangle the texts the same way. The step is a linear congruential
  // generator, and dropping the low 8 bits avoids its short low-bit cycles.
  std::uint32_t seed = 12345;
  auto next = [&seed](std::uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int round = 0; round < 600; ++round) {
    std::string text = sources[round % 3];
    // Each round makes one to eight edits. An edit inserts one alphabet character, erases 1 to 20
    // characters, inserts the int maximum 2147483647, or repeats up to 60 characters in place.
    // sizeof alphabet - 1 leaves out the terminating null.
    for (int edit = 0, edits = 1 + static_cast<int>(next(8)); edit < edits; ++edit) {
      const std::size_t at = next(static_cast<std::uint32_t>(text.size() + 1));
      switch (next(4)) {
        case 0: text.insert(at, 1, alphabet[next(sizeof alphabet - 1)]); break;
        case 1: if (at < text.size()) text.erase(at, 1 + next(20)); break;
        case 2: text.insert(at, "2147483647"); break;
        default: text.insert(at, text.substr(at, next(60))); break;
      }
    }
    // The picture size is an odd 397 x 331. Regions must stay within one picture size around it:
    // the rectangle from -397, -331, three pictures wide and high.
    const jigsaw::Layout layout = readLayout(text, 397, 331);
    // No text yields more than 988 records.
    EXPECT_LE(layout.records.size(), 988u);
    for (const auto& record : layout.records) {
      const QRect box = jigsaw::shapeRegion(record.shape, record.pts).boundingRect();
      EXPECT_TRUE(QRect(-397, -331, 3 * 397 + 1, 3 * 331 + 1).contains(box) || box.isEmpty()) << text;
    }
  }
}
