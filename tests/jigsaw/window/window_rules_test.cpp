#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "jigsaw/window/clock_text.h"
#include "jigsaw/window/commands.h"
#include "jigsaw/window/fitting.h"
#include "jigsaw/window/turn_bitmap.h"

using namespace jigsaw;

TEST(Fitting, LimitsSwitchToFixedValuesAboveTheThresholds) {
  const struct {
    double w, h;
    int maxW, maxH;
  } cases[] = {
      {12000, 9000, 7500, 4667},  // the formula at the thresholds
      {12001, 9001, 8000, 6000},  // fixed just above them
      {28785, 15600, 8000, 6000}, // 1920 x 1080 screen
      {11985, 8400, 7489, 4267},  // 800 x 600 screen
      {20000, 5000, 8000, 2000},  // each direction on its own
  };
  for (const auto& c : cases) {
    const FitLimits f = fitLimits(c.w, c.h);
    EXPECT_EQ(f.maxWidth, c.maxW) << c.w;
    EXPECT_EQ(f.maxHeight, c.maxH) << c.h;
  }
}

TEST(Fitting, WindowSmallerThanItsMarginsStillGivesOnePixel) {
  for (double size : {0.0, 100.0, 1500.0}) {
    const FitLimits f = fitLimits(size, size);
    EXPECT_EQ(f.maxWidth, 15);
    EXPECT_EQ(f.maxHeight, 15);
    const FitSize fit = fitPicture(size, size, 12000, 9000);
    EXPECT_GT(fit.width, 0);
    EXPECT_GT(fit.height, 0);
    EXPECT_LE(fit.width, 15);
    EXPECT_LE(fit.height, 15);
  }
}

TEST(Fitting, PicturesShrinkKeepingTheirAspectAndNeverGrow) {
  const struct {
    const char* what;
    double w, h, sw, sh;
    double width, height;
  } cases[] = {
      {"wide, equal aspect takes MaxW", 12001, 9001, 12000, 9000, 8000, 6000},
      {"tall takes MaxH", 12001, 9001, 6750, 9000, 4500, 6000},
      {"small keeps its size", 12001, 9001, 6000, 4500, 6000, 4500},
      {"exactly MaxW is not shrunk", 12001, 9001, 8000, 3000, 8000, 3000},
      {"taller than MaxH only", 12001, 9001, 7000, 6015, 7000 * 6000 / 6015.0, 6000},
      {"800 x 600 on an 800 x 600 screen", 11985, 8400, 12000, 9000, 4267 * 4.0 / 3, 4267},
  };
  for (const auto& c : cases) {
    const FitSize fit = fitPicture(c.w, c.h, c.sw, c.sh);
    EXPECT_NEAR(fit.width, c.width, 0.01) << c.what;
    EXPECT_NEAR(fit.height, c.height, 0.01) << c.what;
  }
}

TEST(ClockText, TicksCountUpAndStopShowingDigitsBeyondFour) {
  EXPECT_EQ(clockText(0), "Time 0 0 0 0");
  EXPECT_EQ(clockText(37), "Time 0 0 3 7");
  const struct {
    const char* before;
    const char* after;
    bool timeUp;
  } cases[] = {
      {"Time 0 0 0 0", "Time 0 0 0 1", false},
      {"Time 0 0 3 6", "Time 0 0 3 7", false},
      {"Time 0 9 9 9", "Time 1 0 0 0", false},
      {"Time 9 9 9 8", "Time 9 9 9 9", true},
      {"Time 9 9 9 9", "Time 1 0 0 0", false},  // 10000 shows its first four digits
      {"Time 1 0 0 0", "Time 1 0 0 1", false},
      {"9 9 9 9", "Time 1 0 0 0", false},       // the design caption
      {"", "Time 0 0 0 1", false},              // no digits counts as 0
      {"P A U S E", "Time 0 0 0 1", false},
  };
  for (const auto& c : cases) {
    const ClockTick tick = nextClock(c.before);
    EXPECT_EQ(tick.caption, c.after) << c.before;
    EXPECT_EQ(tick.timeUp, c.timeUp) << c.before;
  }
}

TEST(Commands, FunctionKeysAndToolbarIndexesRunTheirMenuCommands) {
  const struct {
    int key;
    MenuCommand command;
  } keys[] = {
      {Qt::Key_F1, MenuCommand::Content},   {Qt::Key_F2, MenuCommand::Start},
      {Qt::Key_F3, MenuCommand::Pause},     {Qt::Key_F4, MenuCommand::EyesColor},
      {Qt::Key_F5, MenuCommand::Preview},   {Qt::Key_F6, MenuCommand::Sound},
      {Qt::Key_F7, MenuCommand::OpenFile},  {Qt::Key_F8, MenuCommand::Operation},
      {Qt::Key_F9, MenuCommand::None},      {Qt::Key_F10, MenuCommand::None},
      {Qt::Key_F11, MenuCommand::None},     {Qt::Key_F12, MenuCommand::Exit},
      {Qt::Key_Escape, MenuCommand::None},  {Qt::Key_A, MenuCommand::None},
  };
  for (const auto& k : keys) EXPECT_EQ(commandForKey(k.key), k.command) << k.key;

  const MenuCommand toolbar[] = {MenuCommand::Start,    MenuCommand::Pause,     MenuCommand::Preview,
                                 MenuCommand::Sound,    MenuCommand::EyesColor, MenuCommand::OpenFile,
                                 MenuCommand::Operation, MenuCommand::None,     MenuCommand::About,
                                 MenuCommand::Exit};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(commandForToolbar(i), toolbar[i]) << i;
  for (int i : {-1, 10, 990}) EXPECT_EQ(commandForToolbar(i), MenuCommand::None) << i;
}

namespace {

struct Bitmap {
  BitmapInfo info;
  std::vector<std::uint8_t> bits;
};

// Pixel p of a picture w x h gets the bytes p*b+1 .. p*b+b (never 0, so untouched
// bytes stand out).
Bitmap numbered(int w, int h, int bitsPerPixel) {
  Bitmap m;
  m.info = turnedInfo({h, w, 0, bitsPerPixel});  // w x h, rows padded
  m.bits.assign(static_cast<std::size_t>(m.info.bytesPerRow) * h, 0);
  const int b = pixelBytes(bitsPerPixel);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int i = 0; i < b; ++i)
        m.bits[static_cast<std::size_t>(y * m.info.bytesPerRow + x * b + i)] =
            static_cast<std::uint8_t>((y * w + x) * b + i + 1);
  return m;
}

Bitmap turned(const Bitmap& src, std::uint8_t fill = 0xEE) {
  Bitmap d;
  d.info = turnedInfo(src.info);
  d.bits.assign(static_cast<std::size_t>(d.info.bytesPerRow) * d.info.height, fill);
  EXPECT_TRUE(TurnBits(src.info, src.bits, d.info, d.bits));
  return d;
}

std::uint8_t byteAt(const Bitmap& m, int x, int y, int i = 0) {
  return m.bits[static_cast<std::size_t>(y * m.info.bytesPerRow + x * pixelBytes(m.info.bitsPerPixel) + i)];
}

}  // namespace

TEST(TurnedCopies, TwoByThreeTurnsIntoThreeByTwo) {
  for (int bits : {8, 16, 24, 32}) {
    const Bitmap src = numbered(2, 3, bits);
    const Bitmap dst = turned(src);
    ASSERT_EQ(dst.info.width, 3);
    ASSERT_EQ(dst.info.height, 2);
    // The top row is the source's left column read from bottom to top.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(byteAt(dst, x, 0), byteAt(src, 0, 2 - x)) << bits;
    // The right-hand column is the source's top row.
    for (int y = 0; y < 2; ++y) EXPECT_EQ(byteAt(dst, 2, y), byteAt(src, y, 0)) << bits;
    const int b = pixelBytes(bits);
    EXPECT_EQ(byteAt(dst, 1, 1, b - 1), byteAt(src, 1, 1, b - 1)) << bits;
  }
}

TEST(TurnedCopies, FourTurnsGiveTheStartBackAtOddWidths) {
  for (int bits : {8, 24, 32}) {
    for (auto [w, h] : {std::pair{3, 1}, std::pair{5, 7}, std::pair{1, 1}, std::pair{7, 2}}) {
      const Bitmap src = numbered(w, h, bits);
      // 24-bit rows of odd width end in a padding byte that must not be touched.
      Bitmap m = src;
      for (int turn = 0; turn < 4; ++turn) m = turned(m, 0);
      ASSERT_EQ(m.info.width, w);
      ASSERT_EQ(m.bits, src.bits) << bits << " " << w << "x" << h;
    }
  }
  EXPECT_EQ(turnedInfo({1, 3, 0, 24}).bytesPerRow, 10);
}

TEST(TurnedCopies, NothingIsCopiedWithoutRoomOrBelowOneBytePerPixel) {
  const Bitmap src = numbered(4, 2, 32);
  Bitmap small;
  small.info = {2, 3, 8, 32};  // one row short of the turned 2 x 4
  small.bits.assign(24, 0xEE);
  EXPECT_FALSE(TurnBits(src.info, src.bits, small.info, small.bits));
  EXPECT_EQ(small.bits, std::vector<std::uint8_t>(24, 0xEE));

  // A buffer that is shorter than its description says.
  Bitmap lying = turned(src);
  lying.bits.resize(lying.bits.size() - 1);
  EXPECT_FALSE(TurnBits(src.info, src.bits, lying.info, lying.bits));

  // Four bits per pixel give no whole byte: each copy keeps what it held.
  const BitmapInfo nibbles{4, 2, 2, 4};
  std::vector<std::uint8_t> from(4, 0x12), to(4, 0xEE);
  EXPECT_EQ(pixelBytes(4), 0);
  EXPECT_EQ(pixelBytes(1), 0);
  EXPECT_FALSE(TurnBits(nibbles, from, turnedInfo(nibbles), to));
  EXPECT_EQ(to, std::vector<std::uint8_t>(4, 0xEE));
}
