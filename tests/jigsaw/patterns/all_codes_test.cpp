// Every pattern code the dispatcher can form, under scripted and real draws:
// the header of its row, a well-formed descriptor, and pieces that cover the
// picture exactly once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "jigsaw/patterns/pattern_code.h"
#include "layout_checks.h"
#include "support/scripted_random.h"

namespace {

struct CodeRow {
  int code;
  const char* header;
};

constexpr CodeRow Rows[] = {
    {1601, "W400,H400,P16,"}, {1602, "W200,H200,P16,"}, {1603, "W90,H90,P18,"},
    {1604, "W200,H160,P20,"}, {1605, "W500,H400,P20,"}, {1606, "W200,H160,P20,"},
    {1607, "W300,H300,P18,"}, {1608, "W300,H300,P18,"}, {1609, "W300,H300,P27,"},
    {1610, "W300,H300,P18,"}, {1611, "W80,H90,P24,"},   {3601, "W600,H600,P36,"},
    {3602, "W300,H300,P36,"}, {3603, "W150,H120,P40,"}, {3604, "W300,H240,P45,"},
    {3605, "W600,H600,P36,"}, {3606, "W300,H240,P45,"}, {3607, "W500,H400,P40,"},
    {3608, "W500,H400,P40,"}, {3609, "W500,H400,P60,"}, {3610, "W500,H400,P40,"},
    {3611, "W100,H120,P40,"}, {6401, "W800,H800,P64,"}, {6402, "W400,H400,P64,"},
    {6403, "W180,H150,P60,"}, {6404, "W400,H240,P60,"}, {6405, "W800,H800,P64,"},
    {6406, "W400,H240,P60,"}, {6407, "W600,H500,P60,"}, {6408, "W600,H500,P60,"},
    {6409, "W600,H500,P90,"}, {6410, "W600,H500,P60,"}, {6411, "W120,H150,P60,"},
};

// Scripts that push the draws to both ends of their ranges and between.
const std::vector<std::vector<double>> Scripts = {
    {0.0},
    {0.999999},
    {std::nextafter(1.0, 0.0)},
    {0.13, 0.87, 0.5, 0.999, 0.0, 0.42, 0.71, 0.25, 0.64},
};

// The digit tiles' two known flaws: zero's filler ends 2 units above its hole
// (an uncovered strip) and four's last point overlaps the tile piece. Areas are in
// design units of the tile grid, widened by a pixel's worth on every side.
bool digitFlaw(double x, double y, double margin) {
  const int c = static_cast<int>(x / 20), r = static_cast<int>(y / 30);
  const double tx = x - 20 * c, ty = y - 30 * r;
  const int digit = (r * 3 + c + 1) % 10;
  if (digit == 0) return tx > 6 - margin && tx < 14 + margin && ty > 24 - margin && ty < 26 + margin;
  if (digit == 4) return tx > 2 - margin && tx < 6 + margin && ty > 2 - margin && ty < 6 + margin;
  return false;
}

class AllCodes : public ::testing::TestWithParam<CodeRow> {
 protected:
  void check(const std::string& desc) {
    const CodeRow row = GetParam();
    SCOPED_TRACE(desc.substr(0, 80));
    ASSERT_EQ(desc.substr(0, std::string(row.header).size()), row.header);
    ASSERT_TRUE(layout_checks::wellFormed(desc));
    const bool digits = row.code % 100 == 11;
    for (const auto& [w, h] : {std::pair{530, 530}, std::pair{397, 331}}) {
      const double margin = 2.0 * (digits ? 150.0 / h : 0.0);
      EXPECT_TRUE(layout_checks::coveredOnce(desc, w, h, [&](double x, double y) {
        return digits && digitFlaw(x, y, margin);
      })) << w << " x " << h;
    }
  }
};

TEST_P(AllCodes, ScriptedDrawsGiveWellFormedTilingLayouts) {
  for (const auto& values : Scripts) {
    platform::ScriptedRandom script(values);
    check(layout_checks::cutCode(GetParam().code, script));
  }
}

TEST_P(AllCodes, RealDrawsGiveWellFormedTilingLayouts) {
  for (int run = 0; run < 4; ++run) check(layout_checks::cutCode(GetParam().code, platform::sharedRandom()));
}

std::string codeName(const ::testing::TestParamInfo<CodeRow>& info) {
  return std::to_string(info.param.code);
}

INSTANTIATE_TEST_SUITE_P(Codes, AllCodes, ::testing::ValuesIn(Rows), codeName);

TEST(AllCodes, DigitFlawsAreWhereTheyAreDocumented) {
  // The excused areas are not blanket passes: zero's strip is really empty and
  // four's corner really covered twice.
  const std::string desc = layout_checks::cutCode(1611, platform::sharedRandom());
  const int w = 800, h = 900;  // 10 pixels per design unit
  const std::vector<int> counts = layout_checks::coverage(desc, w, h);
  auto at = [&](double x, double y) {
    return counts[static_cast<std::size_t>(static_cast<int>(y * 10) * w + static_cast<int>(x * 10))];
  };
  // Tile row 3, column 4 holds digit 0 (x 60..80, y 60..90).
  EXPECT_EQ(at(70, 60 + 25), 0);
  EXPECT_EQ(at(70, 60 + 23), 1);
  // Tile row 1, column 4 holds digit 4 (x 60..80, y 0..30): the sliver between
  // (2,2), (6,4) and (6,6).
  EXPECT_EQ(at(60 + 5.5, 4.8), 2);
  EXPECT_EQ(at(60 + 3, 5), 1);
}

}  // namespace

namespace {

TEST(CoverageCheck, SeesGapsAndOverlaps) {
  const std::string tiled = "W200,H100,P2,VC5,0,0,100,0,100,100,0,100,0,0,VC5,100,0,200,0,200,100,100,100,100,0";
  const std::string gap = "W200,H100,P2,VC5,0,0,100,0,100,100,0,100,0,0,VC5,101,0,200,0,200,100,101,100,101,0";
  const std::string overlap = "W200,H100,P2,VC5,0,0,100,0,100,100,0,100,0,0,VC5,99,0,200,0,200,100,99,100,99,0";
  EXPECT_TRUE(layout_checks::coveredOnce(tiled, 397, 331));
  EXPECT_FALSE(layout_checks::coveredOnce(gap, 397, 331));
  EXPECT_FALSE(layout_checks::coveredOnce(overlap, 397, 331));
  EXPECT_FALSE(layout_checks::wellFormed("W200,H100,P3," + tiled.substr(13)));
  EXPECT_FALSE(layout_checks::wellFormed("W200,H100,P1,VC5,0,0,100,0,100,100,0,100,0,-1"));
  EXPECT_FALSE(layout_checks::wellFormed("W200,H100,P1,VC5,0,0,100,0,100,100,0,100,0,1.0"));
  EXPECT_FALSE(layout_checks::wellFormed("W200,H100,P1,VC5,0,0,100,0,100,100,0,100,0"));
  EXPECT_FALSE(layout_checks::wellFormed("W200,H100,P1,VC5,0,0,100,0,201,100,0,100,0,0"));
}

}  // namespace
