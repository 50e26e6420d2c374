#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"

using namespace platform;

TEST(Random, DrawsStayInTheUnitInterval) {
  for (int i = 0; i < 10000; ++i) {
    const double r = Rnd();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
}

TEST(Random, ReseedsWithinOneClockTickStillDiffer) {
  std::set<double> firsts;
  for (int i = 0; i < 50; ++i) {
    Randomize();
    firsts.insert(Rnd());
  }
  EXPECT_EQ(firsts.size(), 50u);
}

TEST(Random, ScriptReplacesTheGeneratorAndLogsCalls) {
  {
    ScriptedRandom script({0.25, 0.75});
    Randomize();
    EXPECT_EQ(Rnd(), 0.25);
    EXPECT_EQ(Rnd(), 0.75);
    EXPECT_EQ(Rnd(), 0.25);  // loops
    EXPECT_EQ(script.log(), "Rrrr");
    EXPECT_EQ(script.draws(), 3u);
    EXPECT_EQ(script.reseeds(), 1u);
  }
  // Back to the real generator.
  std::set<double> values{Rnd(), Rnd(), Rnd()};
  EXPECT_EQ(values.size(), 3u);
}
