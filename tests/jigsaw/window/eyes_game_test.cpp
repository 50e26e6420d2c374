/*
 * Drives the jigsaw window through the launcher's OpenJigsawGame path or a bare loaded form
 * instance, using EyesGamePeer to reach the model and private drawing steps. AppFolderTest gives
 * each test its own folder, where the tests write fav.dll settings, the bakdatae tile and
 * temp.bmp. TearDown unloads the game and login forms, so the next FormInstance get builds fresh
 * ones. The fixture's scripted draws fix the picture and digits. The tests cover fitting and
 * placement, the popup, the settings file the sound switch leaves alone, the tiled background, the
 * cut outlines and shadow, the turned copies, and the picture each draw picks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "jigsaw/window/eyes_game_peer.h"
#include "jigsaw/window/fitting.h"
#include "jigsaw/window/frm_eyes_game.h"
#include "jigsaw/window/open_jigsaw_game.h"
#include "platform/colors.h"
#include "platform/form_instance.h"
#include "platform/units.h"
#include "shell/frm_eyes_preview.h"
#include "shell/frm_login.h"
#include "shell/modmain.h"
#include "support/app_folder.h"
#include "support/form_cleanup.h"
#include "support/recording_sound_backend.h"
#include "support/scripted_random.h"
#include "support/ui_helpers.h"

using jigsaw::WholePictureBox;
using platform::FormInstance;

namespace {

using Peer = EyesGamePeer;

// Tests that must avoid a game starting use load; those needing a running game use open.
class EyesGameTest : public AppFolderTest {
 protected:
  // Forms are unloaded before the base class removes the folder they read from.
  void TearDown() override {
    testing_ui::closeAndUnload<Frm_EyesGame, FrmLogin>();
    AppFolderTest::TearDown();
  }

  // Loaded but not yet shown, so no first game starts behind the test's back.
  Frm_EyesGame& load() { return FormInstance<Frm_EyesGame>::get(); }

  // The way the launcher opens it, with the first game started.
  Frm_EyesGame& open() {
    // Form_Activate is called directly, so the first activation, with its fitting and first game,
    // runs without waiting for the window system.
    auto* game = static_cast<Frm_EyesGame*>(OpenJigsawGame());
    game->Form_Activate();
    return *game;
  }

  // The window's outer size on this screen: 10 twips narrower, 600 twips lower.
  static QSize screenLessMargins() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Pixels times 15 give twips. For example, a 1920 wide screen gives 28800 - 10 = 28790 twips
    // before converting back.
    return {platform::twipsToPixels(screen.width() * 15 - 10), platform::twipsToPixels(screen.height() * 15 - 600)};
  }

  static QColor surfaceAt(const Frm_EyesGame& g, int x, int y) { return g.surface().image().pixelColor(x, y); }

  // Sends a key release as the window system would.
  static void release(Frm_EyesGame& g, int key) {
    QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier, QString(), false);
    QApplication::sendEvent(&g, &e);
  }

  platform::RecordingSoundBackend sound;
  // 0.15 everywhere: picture 1 (800 x 600), jingle 0, level and cut-mode digits 0.
  platform::ScriptedRandom script{{0.15}};
};

TEST_F(EyesGameTest, FirstActivationFitsARandomPictureAndStartsTheClock) {
  Frm_EyesGame& game = open();
  platform::PictureBox* whole = game.Pic_show[WholePictureBox];
  ASSERT_TRUE(whole && whole->hasPicture());
  const QSize outer = game.frameGeometry().size();
  EXPECT_EQ(outer, screenLessMargins());  // frame included, once the window is on screen
  const jigsaw::FitSize fit = jigsaw::fitPicture(outer.width() * 15, outer.height() * 15, 800 * 15, 600 * 15);
  EXPECT_EQ(whole->size(), QSize(platform::twipsToPixels(fit.width), platform::twipsToPixels(fit.height)));
  EXPECT_EQ(whole->pos(), QPoint(6, 53));
  EXPECT_FALSE(whole->isVisible());
  EXPECT_FALSE(game.Pic_show.contains(jigsaw::SourcePictureBox));
  EXPECT_EQ(game.LblTime->text(), "Time 0 0 0 0");
  EXPECT_TRUE(game.LblTime->isVisible());
  EXPECT_TRUE(game.Timer1->isActive());
  EXPECT_FALSE(game.model().blnIdle());
  EXPECT_TRUE(Modmain::blnToolOpen);
  EXPECT_TRUE(Modmain::blnPreviewOpen);
  // The preview copies the whole picture.
  EXPECT_FALSE(game.previewPicture().isNull());
  // The preview's aspect in twips is the whole box's pixel size times 15.
  EXPECT_EQ(game.previewAspectTwips(), whole->size() * 15);
}

// mouseClickAt sends a press and a release. A right click over a piece and a left click over the
// free area must leave the menu shut.
TEST_F(EyesGameTest, PopupOpensOnARightReleaseOverTheFreeAreaOnly) {
  Frm_EyesGame& game = open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&game));
  platform::PictureBox* piece = game.Pic_show.load(1, &game);
  piece->setGeometry(200, 200, 60, 60);
  piece->show();

  testing_ui::mouseClickAt(&game, {230, 230}, Qt::RightButton);
  EXPECT_FALSE(game.mnu_eyesgame->isVisible());
  testing_ui::mouseClickAt(&game, {500, 400}, Qt::LeftButton);
  EXPECT_FALSE(game.mnu_eyesgame->isVisible());

  // Over the clock label counts as the free area.
  for (QPoint free : {QPoint(500, 400), game.LblTime->geometry().center()}) {
    testing_ui::mouseClickAt(&game, free, Qt::RightButton);
    EXPECT_TRUE(game.mnu_eyesgame->isVisible());
    game.mnu_eyesgame->hide();
  }
}

// The file is 29 + 30000 x 2 + 29 = 60058 bytes. The second open reads the file the first
// session's F6 would have rewritten, so both passes see the same first line and rotation.
TEST_F(EyesGameTest, TheSoundSwitchNeverPushesALongSettingsFilePastWhatIsRead) {
  // Hand-edited with LF endings: a rewrite in CR LF would pass the reader's bound.
  QByteArray file = "G1,BE0132768,D0,R1,M0,S1,P2,\n";
  for (int i = 0; i < 30000; ++i) file += "#\n";
  file += "G0,BF0132768,D1,M1,L1,K1,S1,\n";
  ASSERT_EQ(file.size(), 60058);
  writeFile("fav.dll", file);
  for (int start = 0; start < 2; ++start) {
    Frm_EyesGame& game = open();
    EXPECT_EQ(game.settings().line, "G1,BE0132768,D0,R1,M0,S1,P2,") << start;
    EXPECT_TRUE(game.model().blnRotate()) << start;
    release(game, Qt::Key_F6);
    EXPECT_EQ(readFile("fav.dll"), file) << start;
    // This session follows the switch, as when the folder cannot be written.
    EXPECT_EQ(game.soundCaption(), "Open Sound") << start;
    game.close();
    // Flushes pending deferred deletions so the closed form is gone before the next open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Every tile pixel has its own colour, so a surface pixel at p must equal the tile at (x mod 7, y
// mod 5); for example, (13, 4) maps to (6, 4). Using load keeps a game from drawing over the
// surface.
TEST_F(EyesGameTest, TileFileIsRepeatedFromTheCorner) {
  QImage t(7, 5, QImage::Format_RGB32);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) t.setPixelColor(x, y, QColor(x * 30, y * 40, 99));
  ASSERT_TRUE(t.save(path("bakdatae"), "BMP"));
  Frm_EyesGame& game = load();
  const QImage& s = game.surface().image();
  ASSERT_EQ(s.size(), game.size());
  for (QPoint p : {QPoint(0, 0), QPoint(13, 4), QPoint(s.width() - 1, s.height() - 1), QPoint(350, 222)})
    EXPECT_EQ(s.pixelColor(p), t.pixelColor(p.x() % 7, p.y() % 5)) << p.x() << "," << p.y();
  // The tiling is the background picture, so a clear keeps it.
  EXPECT_EQ(game.surface().picture().pixelColor(13, 4), t.pixelColor(6, 4));
}

// A missing file, an empty one, plain text and a header claiming a huge size must each leave the
// grey at both corners.
TEST_F(EyesGameTest, BadTileFilesGiveTheDarkGreyAlone) {
  QByteArray huge("BM");
  huge.append(QByteArray(12, '\0'));
  // A header that claims 60000 x 60000 pixels of 32 bits.
  const char info[] = {40, 0, 0, 0, char(0x60), char(0xEA), 0, 0, char(0x60), char(0xEA), 0, 0, 1, 0, 32, 0};
  huge.append(info, sizeof info);
  huge.append(QByteArray(24, '\0'));
  const QByteArray files[] = {QByteArray(), QByteArray("not a picture at all"), huge};
  const QColor grey = platform::colorFromNumber(0x404040);
  {
    Frm_EyesGame& game = load();  // no tile file at all
    EXPECT_EQ(surfaceAt(game, 0, 0), grey);
    EXPECT_EQ(surfaceAt(game, game.width() - 1, game.height() - 1), grey);
  }
  for (const QByteArray& bytes : files) {
    writeFile("bakdatae", bytes);
    Frm_EyesGame& game = FormInstance<Frm_EyesGame>::get();
    // Setset reruns the setup on the loaded form, so the file just written is read.
    game.Setset();
    EXPECT_EQ(surfaceAt(game, 5, 5), grey);
    EXPECT_EQ(surfaceAt(game, game.width() - 1, game.height() - 1), grey);
  }
}

// At 15 twips per pixel the form is 12000 twips wide. With one piece no outline line shows; with
// two, the outline spans 6010 x 4510 twips, the picture's 6000 x 4500 plus 10, so it runs from x
// 4400 to 10410 and from y 500 to 5010.
TEST_F(EyesGameTest, PatternCutShowsTheTargetOutlineAtTheRightEdge) {
  Frm_EyesGame& game = load();
  game.resize(800, 560);  // 12000 twips wide
  platform::PictureBox* whole = game.Pic_show[WholePictureBox];
  whole->resize(400, 300);  // 6000 x 4500 twips
  Peer::cutPieces(game, 0, 1);
  Peer::drawBackground(game);
  for (const LineControl& line : game.Line1) EXPECT_FALSE(line.visible);

  Peer::cutPieces(game, 0, 2);
  Peer::drawBackground(game);
  const LineControl* l = game.Line1;
  EXPECT_TRUE(l[0].visible && l[1].visible && l[2].visible && l[3].visible);
  EXPECT_EQ(l[0].from, QPoint(4400, 500));
  EXPECT_EQ(l[0].to, QPoint(4400, 5010));
  EXPECT_EQ(l[1].to, QPoint(10410, 500));
  EXPECT_EQ(l[3].to, QPoint(10410, 5010));
  EXPECT_EQ(l[2].color, QColor(Qt::white));
  EXPECT_EQ(l[0].color, platform::colorFromNumber(0x404040));
}

TEST_F(EyesGameTest, ShapeCutFramesTheBoardAndReplacesItsShadow) {
  Frm_EyesGame& game = load();
  game.resize(800, 560);
  platform::PictureBox* board = game.Pic_show.load(2, &game);
  board->resize(400, 300);
  board->setWindowRegion(QRegion(0, 0, 400, 300).subtracted(QRegion(100, 100, 50, 50)));
  Peer::cutPieces(game, 1, 2);
  // Drawing twice, with deletions flushed between, checks that the second call replaces the first
  // shadow rather than adding another.
  for (int call = 0; call < 2; ++call) {
    Peer::drawBackground(game);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // 4400 / 15 and 500 / 15 truncate to 293 and 33. The shadow sits 2 pixels further right and
  // down, with the board's holed region.
  EXPECT_EQ(board->pos(), QPoint(293, 33));  // (4400, 500) twips
  platform::PictureBox* shadow = game.Pic_show[3];
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->pos(), QPoint(295, 35));
  EXPECT_EQ(shadow->windowRegion(), board->windowRegion());
  EXPECT_FALSE(shadow->isHidden());
  int shadows = 0;
  for (auto* child : game.findChildren<platform::PictureBox*>(Qt::FindDirectChildrenOnly))
    if (child->backColor() == QColor(Qt::black)) ++shadows;
  EXPECT_EQ(shadows, 1);
  // Shadow at the bottom, then the board, then everything else.
  const QObjectList& order = game.children();
  // In Qt the children list follows stacking order, so the shadow's lower index places it behind
  // the board.
  EXPECT_LT(order.indexOf(shadow), order.indexOf(board));
  EXPECT_TRUE(game.Imgbak.visible);
  // The bounds come back from pixels: 293 x 15 - 10 = 4385, 33 x 15 - 10 = 485, and 400 x 15 + 10
  // = 6010.
  EXPECT_EQ(game.Imgbak.bounds, QRect(4385, 485, 6010, 4510));  // read back from (293, 33) pixels
  // The frame is painted around the board, not under it.
  EXPECT_NE(surfaceAt(game, 290, 40), platform::colorFromNumber(0x404040));
}

// R1 in the settings line turns rotation on. Box 990 holds the whole image, and 991 to 993 hold
// quarter, half and three-quarter turns; under a quarter turn the pixel (x, y) lands at (h - 1 -
// y, x).
TEST_F(EyesGameTest, RotationMakesTheThreeTurnedCopies) {
  writeFile("fav.dll", "G1,BE0132768,D0,R1,M0,S1,P2,\r\n");
  Frm_EyesGame& game = open();
  const QImage whole = game.Pic_show[990]->image();
  const int w = whole.width(), h = whole.height();
  const QImage q1 = game.Pic_show[991]->picture();
  const QImage q2 = game.Pic_show[992]->picture();
  const QImage q3 = game.Pic_show[993]->picture();
  ASSERT_EQ(q1.size(), QSize(h, w));
  ASSERT_EQ(q2.size(), QSize(w, h));
  ASSERT_EQ(q3.size(), QSize(h, w));
  for (QPoint p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(3, h - 1), QPoint(w / 2, h / 3)}) {
    const QRgb c = whole.pixel(p);
    EXPECT_EQ(q1.pixel(h - 1 - p.y(), p.x()), c);
    EXPECT_EQ(q2.pixel(w - 1 - p.x(), h - 1 - p.y()), c);
    EXPECT_EQ(q3.pixel(p.y(), w - 1 - p.x()), c);
  }
  // temp.bmp is left holding the three-quarter turn.
  EXPECT_EQ(QImage(path("temp.bmp")).convertToFormat(QImage::Format_RGB32), q3);
  EXPECT_FALSE(game.pbr1->isVisible());

  // A destination of the wrong size takes the turned size before any pixel moves.
  platform::PictureBox* small = game.Pic_show.load(500, &game);
  // A 3 x 2 box must be resized to h x w before the copy.
  small->resize(3, 2);
  game.TurnBmp(*game.Pic_show[990], *small);
  ASSERT_EQ(small->image().size(), QSize(h, w));
  EXPECT_EQ(small->image().pixel(h - 1, 0), whole.pixel(0, 0));
}

TEST_F(EyesGameTest, TurnedCopiesDoNotNeedTheScratchFile) {
  writeFile("fav.dll", "G1,BE0132768,D0,R1,M0,S1,P2,\r\n");
  // A directory named temp.bmp blocks the scratch file, yet the copies, the clock and the timer
  // must still come out right.
  ASSERT_TRUE(QDir(dir.path()).mkdir("temp.bmp"));  // cannot be written or removed
  Frm_EyesGame& game = open();
  const QImage whole = game.Pic_show[990]->image();
  const QImage q1 = game.Pic_show[991]->picture();
  ASSERT_EQ(q1.size(), whole.size().transposed());
  EXPECT_EQ(q1.pixel(q1.width() - 1, 0), whole.pixel(0, 0));
  EXPECT_TRUE(game.Timer1->isActive());
  EXPECT_EQ(game.LblTime->text(), "Time 0 0 0 0");
}

// With only a loaded form there is no picture, so F5 must not load the preview form.
TEST_F(EyesGameTest, PreviewCommandDoesNothingWithoutAPicture) {
  Frm_EyesGame& game = load();
  release(game, Qt::Key_F5);
  EXPECT_FALSE(FormInstance<Frm_EyesPreview>::loaded());
}

}  // namespace

TEST_F(EyesGameTest, EveryDrawOfTheRandomSourceReachesItsBuiltInPicture) {
  // The picture is the whole part of ten draws: each tenth of [0, 1) gives its
  // own picture, the very top of the range the last one.
  FrmLogin& login = FormInstance<FrmLogin>::get();
  const auto meanColour = [](const QImage& picture) {
    return picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
  };
  std::vector<QColor> means;
  for (int k = 0; k < FrmLogin::PictureCount; ++k) means.push_back(meanColour(login.Image3(k)));
  const auto shownPicture = [&](const Frm_EyesGame& game) {
    const QColor mean = meanColour(game.Pic_show[WholePictureBox]->picture());
    int best = -1, bestDistance = 1 << 30;
    for (int k = 0; k < FrmLogin::PictureCount; ++k) {
      const QColor& m = means[static_cast<std::size_t>(k)];
      const int d = std::abs(m.red() - mean.red()) + std::abs(m.green() - mean.green()) +
                    std::abs(m.blue() - mean.blue());
      if (d < bestDistance) bestDistance = d, best = k;
    }
    return best;
  };

  Frm_EyesGame& game = open();
  const struct {
    double r;
    int picture;
  } cases[] = {{0.0, 0}, {0.0999, 0}, {0.1, 1}, {0.25, 2}, {0.35, 3}, {0.45, 4}, {0.55, 5},
               {0.65, 6}, {0.75, 7}, {0.85, 8}, {0.9, 9}, {0.9999999999, 9}};
  for (const auto& c : cases) {
    // The case's one draw feeds the next game's picture choice.
    platform::ScriptedRandom draws{{c.r}};
    // Ending the game first lets PMenu(0) start the next game without asking.
    Peer::model(game).giveUp();  // no new-game question
    game.PMenu(0);
    EXPECT_EQ(shownPicture(game), c.picture) << c.r;
  }
}
