#include "shell/color_model.h"

#include <gtest/gtest.h>

#include <random>

#include <algorithm>
#include <cstdlib>

#include "shell/background_code.h"

using namespace colormodel;

namespace {

int channelError(std::int32_t a, std::int32_t b) {
  int worst = 0;
  for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(((a >> shift) & 255) - ((b >> shift) & 255)));
  return worst;
}

std::int32_t bytes(int hi, int mid, int lo) { return hi * 65536 + mid * 256 + lo; }

}  // namespace

TEST(ColorModel, SplitColorTakesBlueGreenRedBytes) {
  EXPECT_EQ(SplitColor(32768), (ColorBytes{0, 128, 0}));
  EXPECT_EQ(SplitColor(0x123456), (ColorBytes{0x12, 0x34, 0x56}));
  EXPECT_EQ(SplitColor(0xFFFFFF), (ColorBytes{255, 255, 255}));
  EXPECT_EQ(SplitColor(0), (ColorBytes{0, 0, 0}));
}

TEST(ColorModel, ColorToHsbFollowsTheSectorAndTieRules) {
  struct Case {
    int hi, mid, lo;
    HsbValue hsb;
  };
  const Case cases[] = {
      {200, 100, 0, {30, 100, 78}},    // Lo min, Hi max
      {0, 200, 100, {150, 100, 78}},   // Hi min, Mid max
      {100, 0, 200, {270, 100, 78}},   // Mid min, Lo max
      {0, 100, 200, {210, 100, 78}},   // Hi min, Lo max
      {100, 200, 0, {90, 100, 78}},    // Lo min, Mid max
      {255, 0, 0, {360, 100, 100}},    // x = 0 in the Mid-min rule gives 360
      {200, 0, 200, {300, 100, 78}},   // Hi and Lo tie: Lo is max, Hi counts as mid
      {200, 200, 0, {60, 100, 78}},    // Hi and Mid tie: Mid is max
      {0, 0, 255, {240, 100, 100}},
      {0, 255, 0, {120, 100, 100}},
      {128, 128, 128, {0, 0, 50}},     // grey: hue 0
      {0, 0, 0, {0, 0, 0}},
      {255, 255, 255, {0, 0, 100}},
      {120, 0, 1, {360, 100, 47}},     // x = 0.5 goes to the even 0
      {120, 0, 3, {358, 100, 47}},     // x = 1.5 goes to the even 2
  };
  for (const Case& c : cases)
    EXPECT_EQ(ColorToHsb(bytes(c.hi, c.mid, c.lo)), c.hsb) << c.hi << "," << c.mid << "," << c.lo;
}

TEST(ColorModel, HsbToColorFollowsTheSixSectors) {
  struct Case {
    HsbValue hsb;
    std::int32_t color;
  };
  const Case cases[] = {
      {{0, 0, 50}, bytes(128, 128, 128)},  // 127.5 goes to the even 128
      {{0, 100, 100}, bytes(255, 0, 0)},
      {{360, 100, 100}, bytes(255, 0, 0)},  // 360 reads as 0
      {{120, 100, 100}, bytes(0, 255, 0)},
      {{240, 100, 100}, bytes(0, 0, 255)},
      {{30, 100, 100}, bytes(255, 128, 0)},  // t = 127.5
      {{240, 39, 63}, bytes(98, 98, 161)},   // the tone of brightness 50 in the low hue
      {{300, 50, 100}, bytes(255, 128, 255)},
      {{0, 0, 0}, 0},
      {{0, 0, 100}, 0xFFFFFF},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HsbToColor(c.hsb), c.color) << c.hsb.H << "/" << c.hsb.S << "/" << c.hsb.B;
}

TEST(ColorModel, EveryColourSurvivesTheRoundTripWithinThreePerByte) {
  int worst = 0;
  std::int32_t worstColor = 0;
  for (std::int32_t col = 0; col <= 0xFFFFFF; ++col) {
    const int e = channelError(col, HsbToColor(ColorToHsb(col)));
    if (e > worst) worst = e, worstColor = col;
  }
  EXPECT_LE(worst, 3) << "colour " << worstColor;
}

TEST(ColorModel, ToneTableHoldsTheDesignEntries) {
  const auto& t = ToneTable();
  ASSERT_EQ(t.size(), 101u);
  struct Case {
    int k, s, b;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 25, 2}, Case{15, 38, 18}, Case{27, 40, 34},
                        Case{50, 39, 63}, Case{59, 30, 69}, Case{83, 9, 87}, Case{99, 1, 99},
                        Case{100, 0, 100}}) {
    EXPECT_EQ(t[c.k].S, c.s) << c.k;
    EXPECT_EQ(t[c.k].B, c.b) << c.k;
  }
  // Brightness never falls as the texture gets lighter.
  for (int k = 1; k <= 100; ++k) EXPECT_GE(t[k].B, t[k - 1].B) << k;
}

TEST(ColorModel, MakeTileTintsATwoByTwoTexture) {
  QImage texture(2, 2, QImage::Format_RGB32);
  texture.setPixel(0, 0, qRgb(0, 0, 0));
  texture.setPixel(1, 0, qRgb(255, 255, 255));
  texture.setPixel(0, 1, qRgb(128, 128, 128));  // brightness 50
  texture.setPixel(1, 1, qRgb(128, 128, 128));

  const QImage red = MakeTile(texture, 0x0000FF);  // low byte: hue 240
  ASSERT_EQ(red.size(), QSize(2, 2));
  EXPECT_EQ(red.pixel(0, 0), qRgb(0, 0, 0));        // black stays black
  EXPECT_EQ(red.pixel(1, 0), qRgb(255, 255, 255));  // white stays white
  EXPECT_EQ(red.pixel(0, 1), qRgb(161, 98, 98));    // S 39, B 63 in the chosen hue

  // Only the hue counts: a dark, pale red gives the same tile.
  EXPECT_EQ(MakeTile(texture, 0x4040A0), red);

  // A grey colour has hue 0: the high (blue) byte leads.
  const QImage grey = MakeTile(texture, 0x808080);
  EXPECT_EQ(grey.pixel(0, 1), qRgb(98, 98, 161));

  EXPECT_TRUE(MakeTile(QImage(), 0xFF).isNull());
}

TEST(ColorModel, ShowTileRepeatsTheTileFromTheCorner) {
  QImage tile(2, 2, QImage::Format_RGB32);
  tile.setPixel(0, 0, qRgb(1, 2, 3));
  tile.setPixel(1, 0, qRgb(4, 5, 6));
  tile.setPixel(0, 1, qRgb(7, 8, 9));
  tile.setPixel(1, 1, qRgb(10, 11, 12));
  QImage area(5, 3, QImage::Format_RGB32);
  ShowTile(area, tile, 0x00FF00);
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 3; ++y) EXPECT_EQ(area.pixel(x, y), tile.pixel(x % 2, y % 2)) << x << "," << y;

  ShowTile(area, QImage(), 0xFF0000);  // no tile: the back colour alone
  EXPECT_EQ(area.pixel(4, 2), qRgb(0, 0, 255));

  const QImage plain = MakePlainTile(QSize(3, 4), 0x8000);
  EXPECT_EQ(plain.size(), QSize(3, 4));
  EXPECT_EQ(plain.pixel(2, 3), qRgb(0, 128, 0));
}

TEST(BackgroundCode, ReadsLetterTextureAndColour) {
  struct Case {
    const char* code;
    bool logic;
    std::optional<int> texture;
    std::optional<std::int32_t> color;
  };
  const Case cases[] = {
      {"F0132768", true, 1, 32768},
      {"E0132768", false, 1, 32768},
      {"f0132768", false, 1, 32768},        // only "F" exactly is the logic game
      {"E1516777215", false, 15, 0xFFFFFF},
      {"F2332768", true, 23, 32768},        // out of range, kept as written
      {"F-132768", true, -1, 32768},
      {"F0116777216", true, 1, std::nullopt},  // past 0xFFFFFF
      {"F01-5", true, 1, std::nullopt},
      {"F0199999999999999999999", true, 1, std::nullopt},
      {"F01", true, std::nullopt, std::nullopt},  // too short: letter only
      {"", false, std::nullopt, std::nullopt},
      {"Fab1", true, 0, 1},
  };
  for (const Case& c : cases) {
    const shell::BackgroundCode code = shell::readBackgroundCode(QString::fromLatin1(c.code));
    EXPECT_EQ(code.logic, c.logic) << c.code;
    EXPECT_EQ(code.texture, c.texture) << c.code;
    EXPECT_EQ(code.color, c.color) << c.code;
  }
}

TEST(BackgroundCode, WritesTwoDigitIndexesThatReadBack) {
  EXPECT_EQ(shell::writeBackgroundCode(true, 1, 32768), "F0132768");
  EXPECT_EQ(shell::writeBackgroundCode(false, 15, 0), "E150");
  EXPECT_EQ(shell::writeBackgroundCode(false, 23, 7), "E237");
  EXPECT_EQ(shell::writeBackgroundCode(true, -1, 5), "F-15");
  for (int t : {-9, -1, 0, 9, 15, 99}) {
    const auto back = shell::readBackgroundCode(shell::writeBackgroundCode(true, t, 123456));
    EXPECT_EQ(back.texture, t);
    EXPECT_EQ(back.color, 123456);
  }
  EXPECT_EQ(shell::tileFileName(true), "bakdatal");
  EXPECT_EQ(shell::tileFileName(false), "bakdatae");
  EXPECT_TRUE(shell::isCancelAnswer("CanCel"));
  EXPECT_FALSE(shell::isCancelAnswer("F0132768"));
}

TEST(BackgroundCode, RandomTextsReadSafelyAndWhatTheyHoldWritesBack) {
  // Hand-edited settings lines bring any text as a background code.
  std::mt19937 rng(20261214);
  const char* parts[] = {"E", "F", "f", "0", "1", "5", "9", "-", ".", " ", ",", "e308", "\xFF",
                         "99999999999999999999", "16777215", "16777216", "cancel"};
  for (int round = 0; round < 5000; ++round) {
    QString code;
    const int n = int(rng() % 12);
    for (int i = 0; i < n; ++i) code += QString::fromLatin1(parts[rng() % std::size(parts)]);
    const shell::BackgroundCode read = shell::readBackgroundCode(code);
    ASSERT_EQ(read.logic, code.startsWith('F')) << code.toStdString();
    if (code.size() < 4) {
      ASSERT_FALSE(read.texture || read.color) << code.toStdString();
      continue;
    }
    ASSERT_TRUE(read.texture) << code.toStdString();
    if (read.color) {
      ASSERT_TRUE(*read.color >= 0 && *read.color <= 0xFFFFFF) << code.toStdString();
    }
    const auto again = shell::readBackgroundCode(
        shell::writeBackgroundCode(read.logic, *read.texture, read.color.value_or(0)));
    ASSERT_EQ(again.texture, read.texture) << code.toStdString();
    ASSERT_EQ(again.color, read.color.value_or(0)) << code.toStdString();
  }
}
