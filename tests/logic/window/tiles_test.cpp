// The tiles as the player sees them: pictures, numbers, frames and the blank.
#include "logic_game_fixture.h"
#include "platform/colors.h"

namespace {

// Pixels of a tile's image that are pure red, the colour of the numbers.
int redPixels(const QImage& image, int* rightmost = nullptr) {
  // The caller starts *rightmost at 0; it ends as the largest x of a pure red pixel.
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == QColor(255, 0, 0)) {
        ++count;
        if (rightmost) *rightmost = std::max(*rightmost, x);
      }
  return count;
}

// Checks only the four corners and the middles of the top and left edges, which all lie on a
// one-pixel border.
bool framed(const QImage& image, const QColor& colour) {
  const int w = image.width(), h = image.height();
  for (QPoint p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1), QPoint(w / 2, 0),
                   QPoint(0, h / 2)})
    if (image.pixelColor(p) != colour) return false;
  return true;
}

// A tolerance is needed because the tile is a scaled copy of its cell.
bool near(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

const QColor FrameColour = platform::colorFromNumber(0xFF7FFF);  // complement of 32768

}  // namespace

class TilesTest : public LogicGameTest {
 protected:
  // Uses the fixture's default draws, so the board is 4 by 4 with blank 8.
  Frm_LogicGame& openWith(const char* line) {
    writeFile("fav.dll", QByteArray(line) + "\r\n");
    return open();
  }
};

TEST_F(TilesTest, EachTileShowsItsCellOfThePicture) {
  Frm_LogicGame& game = openWith("G0,BF0132768,D1,M1,L0,K0,S1,");
  const QImage& picture = game.PicShowAll->picture();
  for (int i : {1, 6, 11, 16}) {
    if (i == game.board().blankIndex()) continue;
    const QImage image = tile(game, i)->image();
    const int r = (i - 1) / 4, c = (i - 1) % 4;
    // The middle of the tile and the middle of its cell of the picture.
    const QColor expected = picture.pixelColor(c * 200 + 100, r * 150 + 75);
    EXPECT_TRUE(near(image.pixelColor(image.width() / 2, image.height() / 2), expected, 40)) << i;
  }
}

// By this table, numbers and the blank's number come only with L1, L2 numbers only the blank, and
// frames come with K1, K2 and K9 but not with K0 or a missing K.
TEST_F(TilesTest, NumbersAndFramesFollowKeysLAndK) {
  const struct {
    const char* line;
    bool numbers, blankNumber, frames;
  } cases[] = {
      {"G0,BF0132768,D1,M1,L1,K1,S1,", true, true, true},
      {"G0,BF0132768,D1,M1,L0,K1,S1,", false, false, true},
      {"G0,BF0132768,D1,M1,L2,K2,S1,", false, true, true},
      {"G0,BF0132768,D1,M1,K0,S1,", false, false, false},
      {"G0,BF0132768,D1,M1,L0.5,K9,S1,", false, false, true},
  };
  for (const auto& c : cases) {
    Frm_LogicGame& game = openWith(c.line);
    const int blank = game.board().blankIndex();
    for (int i : {1, 7, 16}) {
      if (i == blank) continue;
      const QImage image = tile(game, i)->image();
      EXPECT_EQ(redPixels(image) > 0, c.numbers) << c.line << " tile " << i;
      EXPECT_EQ(framed(image, FrameColour), c.frames) << c.line << " tile " << i;
    }
    // The blank: the background colour, its number perhaps, never a frame.
    const QImage b = tile(game, blank)->image();
    // Sampled two pixels in from the corner, where a frame would lie on a framed tile.
    EXPECT_EQ(b.pixelColor(b.width() - 2, b.height() - 2), platform::colorFromNumber(32768)) << c.line;
    EXPECT_EQ(redPixels(b) > 0, c.blankNumber) << c.line;
    EXPECT_FALSE(framed(b, FrameColour)) << c.line;
    EXPECT_FALSE(tile(game, blank)->hasPicture());
    game.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(TilesTest, TileOneHundredShowsAllThreeDigits) {
  // Draw 0.9 gives N = 10 and 0.0 makes tile 1 the blank, so tiles 99 and 100 both carry numbers.
  scriptDraws({0.9, 0.15, 0.15, 0.9, 0.0});  // N = 10, blank 1
  Frm_LogicGame& game = openWith("G0,BF0132768,D1,M1,L1,K0,S1,");
  ASSERT_EQ(game.board().tileCount(), 100);
  int right99 = 0, right100 = 0;
  ASSERT_GT(redPixels(tile(game, 99)->image(), &right99), 0);
  ASSERT_GT(redPixels(tile(game, 100)->image(), &right100), 0);
  // One digit wider: at least half a digit's width further right.
  const int digit = QFontMetrics(tile(game, 100)->font()).horizontalAdvance('0');
  // Half a digit's width allows for differences in digit widths while still telling two digits
  // from three.
  EXPECT_GT(right100, right99 + digit / 2) << right99 << " " << right100;
}

TEST_F(TilesTest, ApplyingTheSettingsRedrawsEveryTileTheBlankIncluded) {
  Frm_LogicGame& game = openWith("G0,BF0132768,D1,M1,L0,K0,S1,");
  const int blank = game.board().blankIndex();
  writeFile("fav.dll", "G0,BF01255,D1,M1,L1,K1,S1,\r\n");
  // F8 rereads fav.dll, so the new colour 255, L1 and K1 apply to every tile of the running board.
  press(game, Qt::Key_F8);
  // The frame colour is 0xFFFFFF minus the colour number, here 255.
  const QColor frame = platform::colorFromNumber(0xFFFFFF - 255);
  for (int i = 1; i <= 16; ++i) {
    const QImage image = tile(game, i)->image();
    EXPECT_GT(redPixels(image), 0) << i;
    EXPECT_TRUE(framed(image, frame)) << i;
  }
  // The blank keeps its colour and the size of the board stays.
  const QImage b = tile(game, blank)->image();
  // The blank keeps the colour it was drawn with at the start, although the window and the time
  // label take the new colour.
  EXPECT_EQ(b.pixelColor(b.width() / 2, b.height() - 3), platform::colorFromNumber(32768));
  EXPECT_EQ(game.board().tileCount(), 16);
  EXPECT_EQ(game.LblTime->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(game.surface().image().pixelColor(3, game.height() - 3), QColor(255, 0, 0));
}

TEST_F(TilesTest, AColourOutOfRangeLeavesTheColoursAsTheyWere) {
  Frm_LogicGame& game = openWith("G0,BF01-5,D1,M1,L0,K1,S1,");
  // A negative colour is ignored, so the window keeps this starting colour.
  EXPECT_EQ(game.surface().image().pixelColor(3, 3), platform::colorFromNumber(0x7000));
  writeFile("fav.dll", "G0,BF01,D1,M1,L0,K1,S1,\r\n");  // too short: colour 0
  // Reapplying a line whose colour field is too short reads 0, which paints the window black.
  press(game, Qt::Key_F8);
  EXPECT_EQ(game.surface().image().pixelColor(3, 3), QColor(0, 0, 0));
}
