// The window's background: the tile file repeated from the corner, the colour
// alone when there is no usable tile, and the frame around the picture.
#include <QDir>

#include "logic/rules/picture_frame.h"
#include "logic_game_fixture.h"
#include "platform/assets.h"
#include "platform/colors.h"
#include "shell/game_services.h"

namespace {

const QColor Green = platform::colorFromNumber(32768);

QImage frameBitmap(int id) { return QImage(platform::frameBitmapPath(id)).convertToFormat(QImage::Format_RGB32); }

QImage patterned(QSize size) {
  QImage t(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) t.setPixelColor(x, y, QColor((x * 30) % 256, (y * 40) % 256, 99));
  return t;
}

// A bitmap header that claims width x height pixels of 32 bits and holds none.
QByteArray claimedBitmap(qint32 width, qint32 height) {
  QByteArray bytes("BM");
  bytes.append(QByteArray(12, '\0'));
  const auto le = [&](qint64 v, int n) {
    for (int i = 0; i < n; ++i) bytes.append(char((v >> (8 * i)) & 0xFF));
  };
  le(40, 4);
  le(width, 4);
  le(height, 4);
  le(1, 2);
  le(32, 2);
  bytes.append(QByteArray(24, '\0'));
  return bytes;
}

}  // namespace

class BackgroundTest : public LogicGameTest {
 protected:
  static QColor at(const Frm_LogicGame& g, QPoint p) { return g.surface().image().pixelColor(p); }

  // The frame's eight places on the window, in painting order.
  static std::array<logic::FramePiece, 8> frame(const Frm_LogicGame& g) {
    const auto twips = [](int pixels) { return static_cast<float>(pixels * 15); };
    return logic::framePieces(g.Img_pic->twipsRect(),
                              {twips(frameBitmap(102).height()), twips(frameBitmap(104).width()),
                               twips(frameBitmap(106).height()), twips(frameBitmap(108).width())});
  }

  // Each piece of the frame shows its bitmap at its place, the corners whole.
  static void expectFrame(const Frm_LogicGame& g) {
    for (const logic::FramePiece& piece : frame(g)) {
      const QRect r = logic::pixelRect(piece.place);
      const QImage bitmap = frameBitmap(piece.id);
      ASSERT_FALSE(bitmap.isNull()) << piece.id;
      EXPECT_EQ(at(g, r.topLeft()), bitmap.pixelColor(0, 0)) << piece.id;
      if (piece.id % 2 == 1) {  // a corner, painted last
        EXPECT_EQ(at(g, r.bottomRight()), bitmap.pixelColor(bitmap.width() - 1, bitmap.height() - 1)) << piece.id;
      }
    }
  }

  // The frame's whole outline, one pixel beyond its outer edge.
  static QRect aroundFrame(const Frm_LogicGame& g) {
    QRect all;
    for (const logic::FramePiece& piece : frame(g)) all |= logic::pixelRect(piece.place);
    return all.adjusted(-1, -1, 1, 1);
  }
};

TEST_F(BackgroundTest, WithoutATileFileTheColourAloneAndNoFrameBeforeAPicture) {
  Frm_LogicGame& game = load();
  const QImage& s = game.surface().image();
  ASSERT_EQ(s.size(), game.size());
  for (QPoint p : {QPoint(0, 0), QPoint(s.width() / 2, s.height() / 2), QPoint(s.width() - 1, s.height() - 1)})
    EXPECT_EQ(at(game, p), Green);
}

TEST_F(BackgroundTest, TheFrameStandsTightAroundThePictureOverTheColour) {
  Frm_LogicGame& game = open();
  expectFrame(game);
  const QRect around = aroundFrame(game);
  for (QPoint p : {around.topLeft(), around.bottomRight(), QPoint(around.center().x(), around.top())})
    EXPECT_EQ(at(game, p), Green);
  // The picture's own place is left to the picture.
  EXPECT_EQ(at(game, game.Img_pic->geometry().center()), Green);
  // Drawn again with nothing changed, the window looks the same.
  const QImage before = game.surface().image();
  press(game, Qt::Key_F8);
  EXPECT_EQ(game.surface().image(), before);
}

TEST_F(BackgroundTest, TheTileFileIsRepeatedFromTheCornerUnderTheFrame) {
  const QImage t = patterned({7, 5});
  ASSERT_TRUE(t.save(path("bakdatal"), "BMP"));
  Frm_LogicGame& game = open();
  const QImage& s = game.surface().image();
  for (QPoint p : {QPoint(0, 0), QPoint(13, 4), QPoint(s.width() - 1, s.height() - 1), aroundFrame(game).topLeft()})
    EXPECT_EQ(s.pixelColor(p), t.pixelColor(p.x() % 7, p.y() % 5)) << p.x() << "," << p.y();
  expectFrame(game);
  // The tiling alone is the background picture, without the frame.
  const QPoint corner = logic::pixelRect(frame(game)[4].place).topLeft();
  EXPECT_EQ(game.surface().picture().pixelColor(corner), t.pixelColor(corner.x() % 7, corner.y() % 5));
}

TEST_F(BackgroundTest, ATileLargerThanTheWindowShowsOnceFromTheCorner) {
  const QImage t = patterned({700, 500});
  ASSERT_TRUE(t.save(path("bakdatal"), "BMP"));
  Frm_LogicGame& game = load();
  game.resize(600, 400);
  game.Setset();
  EXPECT_EQ(at(game, {599, 399}), t.pixelColor(599, 399));
  EXPECT_EQ(at(game, {0, 0}), t.pixelColor(0, 0));
}

TEST_F(BackgroundTest, AMissingEmptyUnreadableOrHugeTileFileGivesTheColourAlone) {
  const QByteArray files[] = {
      QByteArray(),
      QByteArray("not a picture at all"),
      claimedBitmap(60000, 60000),
      claimedBitmap(0, 5),
      claimedBitmap(2000000, 1),
  };
  Frm_LogicGame& game = open();
  ASSERT_TRUE(patterned({9, 9}).save(path("bakdatal"), "BMP"));
  game.Setset();
  ASSERT_NE(at(game, {1, 1}), Green);
  for (const QByteArray& bytes : files) {
    writeFile("bakdatal", bytes);
    game.Setset();
    EXPECT_EQ(at(game, {1, 1}), Green) << bytes.size();
    EXPECT_EQ(at(game, {game.width() - 1, game.height() - 1}), Green);
    expectFrame(game);
  }
  // A folder of that name, and no file at all.
  QFile::remove(path("bakdatal"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("bakdatal"));
  game.Setset();
  EXPECT_EQ(at(game, {1, 1}), Green);
  QDir(dir.path()).rmdir("bakdatal");
  game.Setset();
  EXPECT_EQ(at(game, {1, 1}), Green);
}

TEST_F(BackgroundTest, TilesAreReadUpToTheirLargestSide) {
  Frm_LogicGame& game = load();
  const int largest = shell::MaxTilePixels;
  ASSERT_TRUE(patterned({largest, 2}).save(path("bakdatal"), "BMP"));
  game.Setset();
  EXPECT_EQ(at(game, {1, 1}), patterned({2, 2}).pixelColor(1, 1));
  ASSERT_TRUE(patterned({2, largest + 1}).save(path("bakdatal"), "BMP"));
  game.Setset();
  EXPECT_EQ(at(game, {1, 1}), Green);
}

TEST_F(BackgroundTest, ASmallerNewPictureLeavesNoStrokeOfTheOldFrame) {
  Frm_LogicGame& game = open();
  const QRect oldPicture = game.Img_pic->geometry();
  const QRect oldCorner = logic::pixelRect(frame(game)[6].place);  // bottom right
  ASSERT_NE(at(game, oldCorner.topLeft()), Green);
  // A play area half as large gives the next picture a smaller place.
  logic::PlayArea area = Peer::area(game);
  area.width /= 2;
  area.height /= 2;
  Peer::setArea(game, area);
  Peer::endGame(game);
  Peer::newGame(game);
  ASSERT_LT(game.Img_pic->width(), oldPicture.width());
  for (const logic::FramePiece& piece : frame(game))
    ASSERT_FALSE(logic::pixelRect(piece.place).intersects(oldCorner)) << "the new frame covers the old corner";
  EXPECT_EQ(at(game, oldCorner.topLeft()), Green);
  EXPECT_EQ(at(game, oldCorner.bottomRight()), Green);
  expectFrame(game);
}
