/*
 * Tests the logic window's load and first activation through the LogicGameTest fixture. Each test
 * writes a settings line to fav.dll, then either loads the form without showing it, so no game
 * starts, or opens it as the launcher does, which starts one. Scripted draws decide the picture,
 * the grid digit and the blank, so the grid size and blank index asserted here follow from those
 * numbers. Tests that open several windows in a loop close each one and flush deferred deletes, so
 * the next open builds a fresh form instance.
 */
#include <QMenu>

#include "logic/rules/picture_fit.h"
#include "logic_game_fixture.h"
#include "platform/colors.h"
#include "shell/frm_logic_preview.h"
#include "shell/frm_tool.h"

using platform::FormInstance;

namespace {

const char StoredSettings[] = "G0,BF0132768,D1,M1,L0,K1,S1,\r\nG1,BE0132768,D1,R0,M0,S1,P3,\r\n";

}  // namespace

// The frame's part of the load is tried for both games in tests/games.
TEST_F(LogicGameTest, LoadLaysOutAnEmptyPlayAreaInTheSettingsColour) {
  writeFile("fav.dll", StoredSettings);
  // Loading only reads the settings and lays out the frame; no game has started, so the grid size
  // is still 0 and there are no tiles.
  Frm_LogicGame& game = load();
  EXPECT_EQ(game.pos(), QPoint(0, 0));
  EXPECT_EQ(Peer::gridSize(game), 0);
  const logic::PlayArea area = Peer::area(game);
  // The play area is the window inset by 750 twips left and right and 500 top and bottom, taking
  // 15 twips per pixel.
  EXPECT_EQ(area.left, 750);
  EXPECT_EQ(area.top, 500);
  EXPECT_EQ(area.width, game.width() * 15 - 1500);
  EXPECT_EQ(area.height, game.height() * 15 - 1000);
  // The default line's colour, 32768, on the window as on both counters.
  EXPECT_EQ(game.surface().image().pixelColor(5, 5), platform::colorFromNumber(32768));
  EXPECT_FALSE(game.LblTime->isVisible());
  EXPECT_EQ(game.board().tileCount(), 0);
}

TEST_F(LogicGameTest, SoundCaptionAtLoadFollowsKeyS) {
  for (const char* line : {"G0,BF0132768,D1,M1,L0,K1,S0,\r\n", "G0,BF0132768,D1,M1,L0,K1,S0.4,\r\n",
                           "G0,BF0132768,D1,M1,L0,K1,\r\n"}) {
    writeFile("fav.dll", line);
    Frm_LogicGame& game = load();
    EXPECT_EQ(game.soundCaption(), "Open Sound") << line;
    // Deleting the form makes the next load() build a new instance that reads the next line; S0,
    // S0.4 and a missing S all give the same caption.
    delete &game;
  }
}

// Default draws: picture 0.15, digit 0.15 (N = 4), blank 0.5 (8 of 16), so the board is 4 by 4
// with blank 8.
TEST_F(LogicGameTest, FirstActivationFitsARandomPictureCutsShufflesAndShowsTheTiles) {
  writeFile("fav.dll", StoredSettings);
  Frm_LogicGame& game = open();
  EXPECT_EQ(Peer::gridSize(game), 4);
  EXPECT_EQ(game.PicShowAll->size(), QSize(800, 600));
  const auto fit = logic::fitPicture(12000, 9000, Peer::area(game));
  ASSERT_TRUE(fit);
  EXPECT_EQ(game.Img_pic->twipsRect().left, fit->left);
  EXPECT_EQ(game.Img_pic->twipsRect().width, fit->width);
  EXPECT_EQ(game.Img_pic->geometry(), logic::pixelRect(*fit));
  EXPECT_FALSE(game.Img_pic->isVisible());
  EXPECT_EQ(game.board().blankIndex(), 8);
  EXPECT_EQ(Peer::gridSize(game), 4);
  for (int i = 1; i <= 16; ++i) {
    ASSERT_TRUE(tile(game, i)->isVisible()) << i;
    EXPECT_EQ(tile(game, i)->pos(), pixelPlace(game, i)) << i;
  }
  EXPECT_FALSE(game.board().solved());
  EXPECT_EQ(game.LblTime->text(), "Time 0 0 0 0");
  EXPECT_EQ(game.Lblstep->text(), "Step 0");
  EXPECT_TRUE(game.LblTime->isVisible() && game.Lblstep->isVisible());
  EXPECT_FALSE(game.pbr1->isVisible());
  EXPECT_EQ(game.pbr1->width(), platform::twipsToPixels(500 + 4 * 100));
  EXPECT_TRUE(game.Timer1->isActive());
  EXPECT_FALSE(Peer::idle(game));
  EXPECT_TRUE(FormInstance<Frm_tool>::loaded());
  EXPECT_TRUE(FormInstance<Frm_LogicPreview>::loaded());
  // The preview takes the fitted picture's size in twips as its aspect.
  EXPECT_EQ(game.previewAspectTwips(), QSize(int(fit->width), int(fit->height)));
  EXPECT_EQ(game.previewPicture().size(), QSize(800, 600));
  // Later activations start nothing.
  script->clearLog();
  game.Form_Activate();
  EXPECT_EQ(script->log(), "");
}

// N is the stored D value plus 3, rounded to even: with D2.5 and draw 0.3, floor(2.4) = 2 keeps
// "2.5", and 2.5 + 3 = 5.5 gives 6; with D8 and draw 0.7, floor(5.6) = 5 gives 8.
TEST_F(LogicGameTest, GridSizeComesFromKeyDAsStoredWithItsFreshDigit) {
  const struct {
    const char* line;
    double digitDraw;  // floor(8 r) replaces the character after D
    int n;
  } cases[] = {
      {"G0,BF0132768,D1,M1,L0,K1,S1,", 0.0, 3},
      {"G0,BF0132768,D1,M1,L0,K1,S1,", 0.9, 10},
      {"G0,BF0132768,D2.5,M1,L0,K1,S1,", 0.3, 6},  // 5.5 goes to the even 6
      {"G0,BF0132768,D8,M1,L0,K1,S1,", 0.7, 8},
      // No D: the digit replaces the line's first character, "00,..." reads 0.
      {"G0,BF0132768,M1,L0,K1,S1,", 0.0, 3},
      {"G0,BF0132768,M1,L0,K1,S1,", 0.2, 4},  // "10,..." reads 10: N 13 is out of range
  };
  for (const auto& c : cases) {
    writeFile("fav.dll", QByteArray(c.line) + "\r\n");
    // The digit draw is given twice: once for the load and once for the new game that opening
    // starts.
    scriptDraws({c.digitDraw, 0.15, 0.15, c.digitDraw, 0.5});
    Frm_LogicGame& game = open();
    EXPECT_EQ(Peer::gridSize(game), c.n) << c.line << " " << c.digitDraw;
    EXPECT_EQ(game.board().tileCount(), c.n * c.n);
    game.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(LogicGameTest, ANewGameWithASmallerGridUnloadsEveryOldTile) {
  writeFile("fav.dll", "G0,BF0132768,D1,M1,L0,K1,S1,\r\n");
  scriptDraws({0.9, 0.15, 0.15, 0.9, 0.5});  // N = 10
  Frm_LogicGame& game = open();
  ASSERT_EQ(game.board().tileCount(), 100);
  Peer::endGame(game);
  // Only three draws here, because the load-time draws happened at the first open.
  scriptDraws({0.15, 0.0, 0.5});  // picture, N = 3, blank
  Peer::newGame(game);
  // Removed tiles go through deferred deletion, so flush it before counting children.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(game.board().tileCount(), 9);
  // The control array keeps only indexes 0 to 9 after shrinking from 100 tiles.
  EXPECT_EQ(game.Pic_show.indexes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  int tiles = 0;
  for (auto* child : game.findChildren<platform::PictureBox*>(Qt::FindDirectChildrenOnly))
    tiles += child->property("Index").toInt() > 0;
  EXPECT_EQ(tiles, 9);
}

// Unlike the jigsaw's clock, the step counter keeps its clicks.
TEST_F(LogicGameTest, ARightReleaseOverTheStepCounterOpensNoPopup) {
  Frm_LogicGame& game = open();
  testing_ui::mouseClickAt(&game, game.Lblstep->geometry().center(), Qt::RightButton);
  EXPECT_FALSE(game.mnu_logicgame->isVisible());
}

TEST_F(LogicGameTest, AZeroPlayAreaKeepsThePictureWhereItWas) {
  Frm_LogicGame& game = open();
  const QRect before = game.Img_pic->geometry();
  // A zero width with the picture's usual fit leaves the picture's geometry unchanged, yet the new
  // game still cuts 16 tiles.
  Peer::setArea(game, {750, 500, 0, 9000});
  Peer::endGame(game);
  Peer::newGame(game);
  EXPECT_EQ(game.Img_pic->geometry(), before);
  EXPECT_EQ(game.board().tileCount(), 16);
}
