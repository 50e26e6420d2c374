/*
 * Tests how patternCode and patternCodeFromKeys turn a level key D and a cut-style key P into a
 * code of level * 100 + index, and how cutByCode dispatches such codes to generators.
 * ScriptedRandom gives fixed draws and keeps a log, with "r" for each draw and "R" for each
 * reseed. That log shows which inputs need a random index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "jigsaw/patterns/pattern_code.h"
#include "support/scripted_random.h"

using jigsaw::patternCode;
using jigsaw::patternCodeFromKeys;

TEST(PatternCode, LevelAndCutStyleTable) {
  struct Case {
    int d, p, code;
  };
  // D 0, 1 and 2 give levels 16, 36 and 64, and any other D gives 16. P 1 and 2 swap to indexes 02
  // and 01, while P 3 to 11 keep their number.
  const Case cases[] = {
      {0, 1, 1602},  {0, 2, 1601},  {0, 3, 1603},  {0, 11, 1611}, {1, 1, 3602},  {1, 2, 3601},
      {1, 4, 3604},  {1, 11, 3611}, {2, 5, 6405},  {2, 7, 6407},  {2, 10, 6410}, {3, 6, 1606},
      {-1, 8, 1608}, {99, 9, 1609}, {2, 1, 6402},  {2, 2, 6401},
  };
  platform::ScriptedRandom script({0.5});
  for (const auto& c : cases) EXPECT_EQ(patternCode(c.d, c.p, script), c.code) << c.d << " " << c.p;
  EXPECT_EQ(script.log(), "") << "a fixed cut style draws nothing";
}

TEST(PatternCode, OtherCutStylesDrawOneRandomIndexWithoutReseeding) {
  struct Case {
    double r;
    int index;
  };
  // A draw r gives index floor(6 r) + 1. So 0.1666 stays 1, 1/6 already gives 2, and the largest
  // double below 1 still gives 6.
  const Case draws[] = {{0.0, 1}, {0.1666, 1}, {1.0 / 6, 2}, {0.5, 4}, {0.8333, 5},
                        {0.9999999, 6}, {std::nextafter(1.0, 0.0), 6}};
  for (int style : {0, 12, -3, 100}) {
    for (const auto& c : draws) {
      platform::ScriptedRandom script({c.r});
      EXPECT_EQ(patternCode(1, style, script), 3600 + c.index) << style << " " << c.r;
      EXPECT_EQ(script.log(), "r");
    }
  }
}

TEST(PatternCode, RandomIndexCoversOneToSixOnly) {
  std::map<int, int> seen;
  // D 0 with P 0 is level 16 with a random index. Over 1200 calls each of the six codes expects
  // about 200 hits, and 120 is the floor.
  for (int i = 0; i < 1200; ++i) ++seen[patternCode(0, 0, platform::sharedRandom())];
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen.begin()->first, 1601);
  EXPECT_EQ(seen.rbegin()->first, 1606);
  for (const auto& [code, n] : seen) EXPECT_GT(n, 120) << code;
}

TEST(PatternCode, KeyValuesRoundHalvesToEven) {
  struct Case {
    double d, p;
    int code;
  };
  // Halves round to even: D 1.5 and 2.5 both become 2 (level 64), and 0.5 becomes 0. P 1.5 and 2.5
  // become 2, so index 01; P 0.6 becomes 1, so index 02.
  const Case cases[] = {
      {1.5, 3, 6403}, {2.5, 3, 6403}, {0.5, 3, 1603}, {0.49, 4, 1604}, {0.51, 4, 3604},
      {0, 1.5, 1601}, {0, 2.5, 1601}, {0, 0.6, 1602}, {1, 10.5, 3610}, {1, 11.4, 3611},
  };
  for (const auto& c : cases)
    EXPECT_EQ(patternCodeFromKeys(c.d, c.p, platform::sharedRandom()), c.code) << c.d << " " << c.p;
}

TEST(PatternCode, KeyValueBeyondThirtyTwoBitsKeepsTheWorkingNumber) {
  const double huge = 3e9, inf = std::numeric_limits<double>::infinity();
  platform::RandomSource& real = platform::sharedRandom();
  // D that cannot be converted leaves 0: level 16.
  EXPECT_EQ(patternCodeFromKeys(huge, 4, real), 1604);
  EXPECT_EQ(patternCodeFromKeys(-huge, 4, real), 1604);
  EXPECT_EQ(patternCodeFromKeys(inf, 4, real), 1604);
  // P that cannot be converted takes D's number as the cut style.
  EXPECT_EQ(patternCodeFromKeys(1, huge, real), 3602);
  EXPECT_EQ(patternCodeFromKeys(2, huge, real), 6401);
  // 2147483647 still fits an int, so D keeps it, which is not 0, 1 or 2, and falls to level 16.
  EXPECT_EQ(patternCodeFromKeys(2147483647.0, 3, real), 1603);
  EXPECT_EQ(patternCodeFromKeys(1, 2147483647.5, real), 3602) << "rounds to 2^31, beyond the range";
  {
    platform::ScriptedRandom script({0.5});
    EXPECT_EQ(patternCodeFromKeys(0, huge, script), 1604) << "0 from D means a random index";
    // With both keys out of range, D gives 0 and P takes that 0 as a random style; 0.5 draws index
    // 4.
    EXPECT_EQ(patternCodeFromKeys(huge, huge, script), 1604);
    // One draw per call and no reseed.
    EXPECT_EQ(script.log(), "rr");
  }
}

TEST(PatternCode, EveryGeneratorDrawsOnlyFromTheSourceItIsHanded) {
  platform::ScriptedRandom handed({0.5});
  // Installed over the handed source: a draw through the shared one lands here.
  platform::ScriptedRandom shared({0.5});
  for (int level : {16, 36, 64}) {
    for (int index = 1; index <= 11; ++index) {
      std::string desc;
      // All 33 codes are cut through the handed source; the patternCodeFromKeys call after the
      // loop draws from it as well.
      ASSERT_TRUE(jigsaw::cutByCode(level * 100 + index, desc, handed));
    }
  }
  patternCodeFromKeys(0, 0, handed);
  EXPECT_GT(handed.draws(), 0u);
  EXPECT_GT(handed.reseeds(), 0u);
  EXPECT_EQ(shared.log(), "");
}

TEST(PatternCode, OnlyPatternCodesHaveAGenerator) {
  // Any code that is not level 16, 36 or 64 with an index from 01 to 11 has no generator, and desc
  // stays as it was.
  for (int code : {0, 9999, 1600, 1612, 1699, 4601, 3600, 6412, -1601, 160101}) {
    std::string desc = "untouched";
    EXPECT_FALSE(jigsaw::cutByCode(code, desc, platform::sharedRandom())) << code;
    EXPECT_EQ(desc, "untouched");
  }
}

TEST(PatternCode, LevelledGeneratorsAreToldTheLevelOfTheCode) {
  // 07 to 11 share one generator per index; the level shows in the header.
  const std::map<int, std::string> headers = {
      {1607, "W300,H300,P18,"}, {3607, "W500,H400,P40,"}, {6407, "W600,H500,P60,"},
      {1609, "W300,H300,P27,"}, {3609, "W500,H400,P60,"}, {6409, "W600,H500,P90,"},
      {1611, "W80,H90,P24,"},   {3611, "W100,H120,P40,"}, {6411, "W120,H150,P60,"},
  };
  for (const auto& [code, header] : headers) {
    std::string desc = std::to_string(code);
    ASSERT_TRUE(jigsaw::cutByCode(code, desc, platform::sharedRandom()));
    // Only the header prefix is compared; cutByCode replaces the code text that desc started with.
    EXPECT_EQ(desc.substr(0, header.size()), header) << code;
  }
}
