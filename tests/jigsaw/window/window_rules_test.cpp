/*
 * Checks the window rules without opening a window. fitLimits and fitPicture size a picture
 * against a window given in twips. commandForKey and commandForToolbar turn keys and toolbar
 * indexes into menu commands, and quarterTurn makes a turned copy of an image. Each test runs a
 * table of cases and names the failing case in its message. The turning tests build their pictures
 * with numbered, so a pixel that lands in the wrong place or loses a byte changes the comparison.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "jigsaw/window/fitting.h"
#include "jigsaw/window/turn_bitmap.h"
#include "shell/game_menu.h"

using namespace jigsaw;
using namespace shell;

// Up to 12000 x 9000 the expected limits fit (w - 1500) x 5/7 and (h - 2000) x 2/3, rounded, so
// 11985 gives 7489 and 8400 gives 4267. One twip above a threshold jumps to 8000 or 6000, and as
// 20000 x 5000 shows, width and height switch separately.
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

// At or below the margins the formula gives nothing or less, and the limits floor at 15 twips; the
// fitted picture must still be positive and no larger than that.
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

// With a 12001 x 9001 window the limits are 8000 x 6000, so 12000 x 9000 scales by 2/3 and 6750 x
// 9000 scales by its height to 4500 x 6000. On the 800 x 600 screen the 4267 height limit binds,
// which gives a width of 5689.3.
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

  // Index 7 maps to no command and index 8 to About; indexes outside 0 to 9 also give None, as the
  // last loop checks.
  const MenuCommand toolbar[] = {MenuCommand::Start,    MenuCommand::Pause,     MenuCommand::Preview,
                                 MenuCommand::Sound,    MenuCommand::EyesColor, MenuCommand::OpenFile,
                                 MenuCommand::Operation, MenuCommand::None,     MenuCommand::About,
                                 MenuCommand::Exit};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(commandForToolbar(i), toolbar[i]) << i;
  for (int i : {-1, 10, 990}) EXPECT_EQ(commandForToolbar(i), MenuCommand::None) << i;
}

namespace {

// The pixel formats a picture of the game can come in, by depth.
const QImage::Format TurnFormats[] = {QImage::Format_Grayscale8, QImage::Format_RGB16, QImage::Format_RGB888,
                                      QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied};

// Every pixel of a w x h picture its own value, so a misplaced pixel stands out.
QImage numbered(int w, int h, QImage::Format format) {
  QImage m(w, h, format);
  // Bytes per pixel come from the depth, 1 to 4 for these formats; each byte gets its running
  // number plus one, cut to eight bits.
  const int bytes = m.depth() / 8;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int i = 0; i < bytes; ++i) m.scanLine(y)[x * bytes + i] = static_cast<uchar>((y * w + x) * bytes + i + 1);
  if (m.hasAlphaChannel())
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) m.setPixel(x, y, m.pixel(x, y) | 0xFF000000u);  // premultiplied stays valid
  return m;
}

}  // namespace

// A 2 x 3 picture turned a quarter clockwise: destination (x, y) takes source (y, 2 - x), so (0,
// 0) takes (0, 2) and the centre pixel stays where it was.
TEST(TurnedCopies, TwoByThreeTurnsIntoThreeByTwo) {
  for (QImage::Format format : TurnFormats) {
    const QImage src = numbered(2, 3, format);
    const QImage dst = quarterTurn(src);
    ASSERT_EQ(dst.size(), QSize(3, 2)) << format;
    EXPECT_EQ(dst.format(), format);
    // The top row is the source's left column read from bottom to top.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(dst.pixel(x, 0), src.pixel(0, 2 - x)) << format;
    // The right-hand column is the source's top row.
    for (int y = 0; y < 2; ++y) EXPECT_EQ(dst.pixel(2, y), src.pixel(y, 0)) << format;
    EXPECT_EQ(dst.pixel(1, 1), src.pixel(1, 1)) << format;
  }
}

// Widths 1, 3, 5 and 7 give rows whose byte length is not a multiple of four in the 1-, 2- and
// 3-byte formats, so row padding must not leak into a turn; four turns must restore the size and
// every pixel.
TEST(TurnedCopies, FourTurnsGiveTheStartBackAtOddWidths) {
  for (QImage::Format format : TurnFormats) {
    for (auto [w, h] : {std::pair{3, 1}, std::pair{5, 7}, std::pair{1, 1}, std::pair{7, 2}}) {
      const QImage src = numbered(w, h, format);
      QImage m = src;
      for (int turn = 0; turn < 4; ++turn) m = quarterTurn(m);
      ASSERT_EQ(m.size(), src.size());
      EXPECT_EQ(m, src) << format << " " << w << "x" << h;
    }
  }
}

TEST(TurnedCopies, ANullPictureTurnsIntoNothing) { EXPECT_TRUE(quarterTurn(QImage()).isNull()); }
