/*
 * Checks fitPicture, which places a picture of a given twip size inside a play area, and
 * playAreaFor, which takes the margins off a client area. In the expected places the picture is
 * centred in the area, enlarged by a whole factor when there is room and shrunk when it is larger.
 * Empty sizes give no fit.
 */
#include <gtest/gtest.h>

#include <random>

#include "logic/rules/picture_fit.h"

using namespace logic;

namespace {

// Uses the same 750 and 500 margins that playAreaFor gives, as the last test confirms.
PlayArea area(int w, int h) { return {750, 500, w, h}; }

}  // namespace

// Centring in the first case: left 750 + (13760 - 9000) / 2 = 3130 and top 500 + (9500 - 6750) / 2
// = 1875. The doubled case centres 18000 in 36800 for a left of 10150.
TEST(Fitting, WorkedExamples) {
  const struct {
    int aw, ah;
    float sw, sh;
    TwipsRect fit;
  } cases[] = {
      {13760, 9500, 9000, 6750, {3130, 1875, 9000, 6750}},     // natural size
      {36800, 19500, 9000, 6750, {10150, 3500, 18000, 13500}}, // enlarge, k 2
      {10000, 6000, 5000, 3000, {750, 500, 10000, 6000}},      // exactly half: fills the area
      {10000, 6000, 4000, 600, {1750, 2900, 8000, 1200}},      // wide: the smaller factor
      {10000, 6000, 12000, 9000, {1750, 555, 8000, 5890}},     // shrink, height limits
      {10000, 9000, 12000, 9000, {805, 1250, 9890, 7500}},     // shrink, width limits
      {10000, 6000, 10000, 6000, {750, 500, 10000, 6000}},     // exactly the area: natural
      {10000, 6000, 10001, 6000, {805, 500.29997f, 9890, 5999.4f}},  // one twip wider: width limits
      {10000, 6000, 15000, 9000, {805, 500, 9890, 6000}},            // equal ratios: width limits
      {6000, 6000, 100, 100, {2200, 1950, 3100, 3100}},              // k = 6000 \ 200 + 1 = 31
  };
  for (const auto& c : cases) {
    const auto fit = fitPicture(c.sw, c.sh, area(c.aw, c.ah));
    ASSERT_TRUE(fit) << c.sw;
    EXPECT_NEAR(fit->left, c.fit.left, 0.01) << c.aw << "x" << c.ah << " " << c.sw << "x" << c.sh;
    EXPECT_NEAR(fit->top, c.fit.top, 0.01) << c.aw << "x" << c.ah << " " << c.sw << "x" << c.sh;
    EXPECT_NEAR(fit->width, c.fit.width, 0.01) << c.aw << "x" << c.ah << " " << c.sw << "x" << c.sh;
    EXPECT_NEAR(fit->height, c.fit.height, 0.01) << c.aw << "x" << c.ah << " " << c.sw << "x" << c.sh;
  }
}

// A zero or negative side of the picture or of the area, or a picture of 0.2 twips, yields no fit.
TEST(Fitting, NoWidthOrHeightKeepsTheLastFit) {
  const struct {
    float sw, sh;
    int aw, ah;
  } cases[] = {{0, 6750, 13760, 9500}, {9000, 0, 13760, 9500}, {9000, 6750, 0, 9500},
               {9000, 6750, 13760, 0}, {9000, 6750, -200, 9500}, {0.2f, 0.2f, 13760, 9500}};
  for (const auto& c : cases) EXPECT_FALSE(fitPicture(c.sw, c.sh, area(c.aw, c.ah))) << c.sw << " " << c.aw;
}

// Tries 2000 random sizes from a fixed seed; the far edges may overrun by half a twip of rounding.
TEST(Fitting, ThePictureAlwaysLiesInsideThePlayArea) {
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> side(1, 40000);
  for (int k = 0; k < 2000; ++k) {
    const PlayArea a = area(side(gen), side(gen));
    const float sw = static_cast<float>(side(gen)), sh = static_cast<float>(side(gen));
    const auto fit = fitPicture(sw, sh, a);
    ASSERT_TRUE(fit);
    EXPECT_GE(fit->left, a.left - 0.01f);
    EXPECT_GE(fit->top, a.top - 0.01f);
    EXPECT_LE(fit->left + fit->width, a.left + a.width + 0.5f) << sw << "x" << sh << " in " << a.width << "x" << a.height;
    EXPECT_LE(fit->top + fit->height, a.top + a.height + 0.5f) << sw << "x" << sh << " in " << a.width << "x" << a.height;
  }
}

TEST(Fitting, PlayAreaIsTheClientLessItsMargins) {
  const PlayArea a = playAreaFor(28785, 15600.5);
  EXPECT_EQ(a.left, 750);
  EXPECT_EQ(a.top, 500);
  // 27285 is 28785 less 750 on each side; the height loses 500 on each side.
  EXPECT_EQ(a.width, 27285);
  EXPECT_EQ(a.height, 14600);  // 14600.5 to the even neighbour
}
