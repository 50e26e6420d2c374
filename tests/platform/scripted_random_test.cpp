// The tests' scripted random source: the script, its log, and its place as the
// shared source.
#include <gtest/gtest.h>

#include <set>

#include "support/scripted_random.h"

using platform::ScriptedRandom;
using platform::sharedRandom;

TEST(ScriptedRandom, PlaysItsValuesInALoopAndLogsEveryCall) {
  ScriptedRandom script({0.25, 0.75});
  script.reseed();
  EXPECT_EQ(script.next(), 0.25);
  EXPECT_EQ(script.next(), 0.75);
  EXPECT_EQ(script.next(), 0.25);
  EXPECT_EQ(script.log(), "Rrrr");
  EXPECT_EQ(script.draws(), 3u);
  EXPECT_EQ(script.reseeds(), 1u);

  script.clearLog();
  EXPECT_EQ(script.next(), 0.75);
  EXPECT_EQ(script.log(), "r");

  // A new script starts afresh at its first value.
  script.play({0.5, 0.125});
  EXPECT_EQ(script.log(), "");
  EXPECT_EQ(script.next(), 0.5);
  EXPECT_EQ(script.next(), 0.125);

  script.play({});
  EXPECT_EQ(script.next(), 0.0);
}

TEST(ScriptedRandom, IsTheSharedSourceForItsLifetimeAndNests) {
  {
    ScriptedRandom outer({0.25});
    {
      ScriptedRandom inner({0.75});
      EXPECT_EQ(sharedRandom().next(), 0.75);
      sharedRandom().reseed();
      EXPECT_EQ(inner.log(), "rR");
    }
    EXPECT_EQ(sharedRandom().next(), 0.25);
    EXPECT_EQ(outer.log(), "r");
  }
  // Back to the real generator.
  std::set<double> values{sharedRandom().next(), sharedRandom().next(), sharedRandom().next()};
  EXPECT_EQ(values.size(), 3u);
}
