/*
 * Checks the random helpers. unitInterval maps 64 raw bits to a double below one. sharedRandom
 * returns one forwarding source whose target installRandom swaps. The real generator's draws are
 * checked for range, spread and distinct starts after reseeding. installRandom returns the source
 * it replaces, with nullptr standing for the real generator, so a test can put back what it
 * displaced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "platform/random.h"

using namespace platform;

namespace {

// Always the same draw, and a count of the reseeds.
struct FixedSource final : RandomSource {
  explicit FixedSource(double v) : value(v) {}
  double next() override { return value; }
  void reseed() override { ++reseeds; }
  double value;
  int reseeds = 0;
};

}  // namespace

TEST(Random, RawBitsMapOntoAnEvenGridBelowOne) {
  struct Case {
    std::uint64_t bits;
    double draw;
  };
  const Case cases[] = {
      {0, 0.0},
      {0x7FF, 0.0},  // the low 11 bits are dropped
      {0x800, 0x1.0p-53},
      {std::uint64_t{1} << 63, 0.5},
      {~std::uint64_t{0}, 1.0 - 0x1.0p-53},
  };
  // Only the top 53 bits count, scaled by 2^-53. Worked: 0x800 >> 11 is 1, giving 2^-53; 1 << 63
  // gives 2^52 * 2^-53 = 0.5; all ones gives 1 - 2^-53, the largest possible draw.
  for (const Case& c : cases) EXPECT_EQ(unitInterval(c.bits), c.draw) << std::hex << c.bits;
  EXPECT_LT(unitInterval(~std::uint64_t{0}), 1.0);
}

TEST(Random, RealDrawsStayBelowOneAndSpreadOverTheInterval) {
  constexpr int N = 100000;
  int tenths[10] = {};
  double sum = 0;
  for (int i = 0; i < N; ++i) {
    const double r = sharedRandom().next();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    sum += r;
    // Because r is below 1, the bucket index stays within 0..9.
    ++tenths[static_cast<int>(r * 10)];
  }
  EXPECT_NEAR(sum / N, 0.5, 0.01);
  // About 10000 each; a stuck or short-ranged generator leaves some far off.
  for (int k = 0; k < 10; ++k) EXPECT_NEAR(tenths[k], N / 10, N / 50) << "tenth " << k;
}

TEST(Random, ReseedsWithinOneClockTickStillDiffer) {
  std::set<double> firsts;
  for (int i = 0; i < 50; ++i) {
    // Fifty reseeds in a row, faster than a clock would tick, must each start a different
    // sequence.
    sharedRandom().reseed();
    firsts.insert(sharedRandom().next());
  }
  EXPECT_EQ(firsts.size(), 50u);
}

TEST(Random, AHeldSharedSourceFollowsEveryInstall) {
  RandomSource& shared = sharedRandom();
  FixedSource a(0.25), b(0.75);
  EXPECT_EQ(installRandom(&a), nullptr) << "the real generator was in use";
  EXPECT_EQ(shared.next(), 0.25);
  shared.reseed();
  EXPECT_EQ(a.reseeds, 1);
  EXPECT_EQ(installRandom(&b), &a);
  EXPECT_EQ(shared.next(), 0.75);
  // sharedRandom keeps returning the same object; only the source it forwards to changes.
  EXPECT_EQ(&sharedRandom(), &shared);
  EXPECT_EQ(installRandom(nullptr), &b);
  // The real generator again: it does not repeat itself.
  std::set<double> values{shared.next(), shared.next(), shared.next()};
  EXPECT_EQ(values.size(), 3u);
}

TEST(Random, InstallingTheSharedSourceItselfPutsTheRealOneBack) {
  FixedSource a(0.25);
  installRandom(&a);
  // Installing the forwarding source itself is treated like nullptr rather than making it forward
  // to itself, as the next install returning nullptr shows.
  EXPECT_EQ(installRandom(&sharedRandom()), &a);
  EXPECT_EQ(installRandom(nullptr), nullptr);
}
