#include <QMenu>
#include <QScreen>

#include "logic/rules/picture_fit.h"
#include "logic_game_fixture.h"
#include "platform/colors.h"
#include "shell/frm_logic_preview.h"
#include "shell/frm_tool.h"
#include "shell/game_links.h"
#include "shell/modmain.h"

using platform::FormInstance;

namespace {

const char StoredSettings[] = "G0,BF0132768,D1,M1,L0,K1,S1,\r\nG1,BE0132768,D1,R0,M0,S1,P3,\r\n";

QSize screenLessMargins() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  return {platform::twipsToPixels(screen.width() * 15 - 10), platform::twipsToPixels(screen.height() * 15 - 600)};
}

}  // namespace

TEST_F(LogicGameTest, LauncherButtonOpensTheGameAndClosingBringsTheLauncherBack) {
  FrmLogin::setGameOpener(1, OpenLogicGame);
  FrmLogin& login = FormInstance<FrmLogin>::get();
  login.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
  testing_ui::mouseClickAt(login.Image1(1), {5, 5});
  FrmLogin::setGameOpener(1, {});
  Frm_LogicGame* game = FormInstance<Frm_LogicGame>::peek();
  ASSERT_NE(game, nullptr);
  EXPECT_FALSE(login.isVisible());
  // The first activation comes from the event loop once the window is shown.
  EXPECT_TRUE(QTest::qWaitFor([&] { return game->Timer1->isActive(); }));
  EXPECT_EQ(game->board().tileCount(), 16);
  EXPECT_TRUE(game->Pic_show[16]->isVisible());
  game->close();
  EXPECT_TRUE(login.isVisible());
}

TEST_F(LogicGameTest, LoadCoversTheScreenAppliesSettingsAndRegisters) {
  writeFile("fav.dll", StoredSettings);
  sound.clear();
  Frm_LogicGame& game = load();
  EXPECT_EQ(game.frameGeometry().size(), screenLessMargins());
  EXPECT_EQ(game.pos(), QPoint(0, 0));
  EXPECT_EQ(Peer::setStr(game), "G0,BF0132768,D1,M1,L0,K1,S1,");  // level redrawn: 0.15 gives 1
  EXPECT_EQ(game.soundCaption(), "Close Sound");
  EXPECT_EQ(game.mnu_sound->text(), "Close Sound\tF6");
  EXPECT_EQ(Modmain::logicGame(), &game);
  EXPECT_FALSE(Modmain::blnToolOpen);
  EXPECT_EQ(Modmain::SoundMove, path("sound/move"));
  EXPECT_TRUE(Peer::idle(game));
  EXPECT_EQ(Peer::gridSize(game), 0);
  const logic::PlayArea area = Peer::area(game);
  EXPECT_EQ(area.left, 750);
  EXPECT_EQ(area.top, 500);
  EXPECT_EQ(area.width, game.width() * 15 - 1500);
  EXPECT_EQ(area.height, game.height() * 15 - 1000);
  EXPECT_EQ(game.windowTitle(), "Quorva Logic Puzzle");
  EXPECT_EQ(game.mnu_logicgame->title(), "Logic Puzzle");
  EXPECT_EQ(game.mnu_help->title(), "Help");
  EXPECT_EQ(game.mnu_stop->text(), "Stop");
  EXPECT_EQ(game.mnu_mainjfb->text(), "Puzzle scoreboard");
  // The default line's colour, 32768, on the window and both counters.
  const QColor green = platform::colorFromNumber(32768);
  EXPECT_EQ(game.surface().image().pixelColor(5, 5), green);
  EXPECT_EQ(game.LblTime->palette().color(QPalette::WindowText), green);
  EXPECT_EQ(game.Lblstep->palette().color(QPalette::WindowText), green);
  ASSERT_GE(sound.log().size(), 2);
  EXPECT_TRUE(sound.log()[0].startsWith("Open " + path("sound/login0.wav"))) << sound.log()[0].toStdString();
  EXPECT_FALSE(game.LblTime->isVisible());
  EXPECT_EQ(game.board().tileCount(), 0);
}

TEST_F(LogicGameTest, SoundCaptionAtLoadFollowsKeyS) {
  for (const char* line : {"G0,BF0132768,D1,M1,L0,K1,S0,\r\n", "G0,BF0132768,D1,M1,L0,K1,S0.4,\r\n",
                           "G0,BF0132768,D1,M1,L0,K1,\r\n"}) {
    writeFile("fav.dll", line);
    Frm_LogicGame& game = load();
    EXPECT_EQ(game.soundCaption(), "Open Sound") << line;
    delete &game;
  }
}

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
  EXPECT_EQ(game.previewAspectTwips(), QSize(int(fit->width), int(fit->height)));
  EXPECT_EQ(game.previewPicture().size(), QSize(800, 600));
  // Later activations start nothing.
  script->clearLog();
  game.Form_Activate();
  EXPECT_EQ(script->log(), "");
}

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
  scriptDraws({0.15, 0.0, 0.5});  // picture, N = 3, blank
  Peer::newGame(game);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(game.board().tileCount(), 9);
  EXPECT_EQ(game.Pic_show.indexes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  int tiles = 0;
  for (auto* child : game.findChildren<platform::PictureBox*>(Qt::FindDirectChildrenOnly))
    tiles += child->property("Index").toInt() > 0;
  EXPECT_EQ(tiles, 9);
}

TEST_F(LogicGameTest, NewGameAsksWhileAGameRunsAndNoKeepsEverything) {
  Frm_LogicGame& game = open();
  const QPoint before = tile(game, 5)->pos();
  Peer::setClock(game, 42);
  EXPECT_EQ(answerBox([&] { press(game, Qt::Key_F2); }, "No"), "Another new game?");
  EXPECT_EQ(game.LblTime->text(), "Time 0 0 4 2");
  EXPECT_TRUE(game.Timer1->isActive());
  EXPECT_EQ(tile(game, 5)->pos(), before);
  EXPECT_EQ(answerBox([&] { game.PMenu(0); }, "Yes"), "Another new game?");
  EXPECT_EQ(game.LblTime->text(), "Time 0 0 0 0");
  EXPECT_EQ(answerBox([&] { press(game, Qt::Key_F7, Qt::ControlModifier); }, "No"), "Another new game?");

  // After a win no question.
  Peer::endGame(game);
  script->clearLog();
  const bool asked = testing_ui::answerNextModal([&] { press(game, Qt::Key_F2); },
                                                 [](QWidget* modal) { testing_ui::pressButton(modal, "Yes"); }, 100);
  EXPECT_FALSE(asked);
  EXPECT_FALSE(Peer::idle(game));
}

TEST_F(LogicGameTest, PopupShowsItsRowsInOrderOnARightReleaseOverTheBackgroundOnly) {
  Frm_LogicGame& game = open();
  testing_ui::mouseClickAt(&game, {5, game.height() - 5}, Qt::LeftButton);
  EXPECT_FALSE(game.mnu_logicgame->isVisible());
  testing_ui::mouseClickAt(&game, game.Lblstep->geometry().center(), Qt::RightButton);
  EXPECT_FALSE(game.mnu_logicgame->isVisible());
  testing_ui::mouseClickAt(&game, {5, game.height() - 5}, Qt::RightButton);
  QMenu* menu = game.mnu_logicgame;
  ASSERT_TRUE(menu->isVisible());
  QStringList rows;
  for (QAction* action : menu->actions())
    if (!menu->actionGeometry(action).isEmpty()) rows << (action->isSeparator() ? "-" : action->text());
  menu->hide();
  EXPECT_EQ(rows.join('|').toStdString(),
            "Restart\tF2|Pause\tF3|BackColor\tF4|Preview\tF5|Close Sound\tF6|-|-|Toolbar|Help\tF1|About...|-|Exit\tF12");
}

TEST_F(LogicGameTest, MinimisingHidesOnlyTheLoadedSideWindows) {
  Frm_LogicGame& game = open();
  FormInstance<Frm_LogicPreview>::unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Frm_tool* tool = FormInstance<Frm_tool>::peek();
  ASSERT_TRUE(tool && tool->isVisible());
  game.showMinimized();
  EXPECT_FALSE(tool->isVisible());
  game.showNormal();
  EXPECT_TRUE(tool->isVisible());
  EXPECT_FALSE(FormInstance<Frm_LogicPreview>::loaded());
}

TEST_F(LogicGameTest, ClosingDeletesScratchFilesUnloadsSideWindowsAndShowsTheLauncher) {
  Frm_LogicGame& game = open();
  FrmLogin* login = FormInstance<FrmLogin>::peek();
  ASSERT_NE(login, nullptr);
  login->hide();
  writeFile("temp.bmp", "x");
  writeFile("temp001", "x");
  press(game, Qt::Key_F12);
  EXPECT_FALSE(QFile::exists(path("temp.bmp")));
  EXPECT_FALSE(QFile::exists(path("temp001")));
  EXPECT_FALSE(FormInstance<Frm_tool>::loaded());
  EXPECT_FALSE(FormInstance<Frm_LogicPreview>::loaded());
  EXPECT_FALSE(FormInstance<Frm_LogicGame>::loaded());
  EXPECT_EQ(Modmain::logicGame(), nullptr);
  EXPECT_TRUE(login->isVisible());
}

TEST_F(LogicGameTest, AZeroPlayAreaKeepsThePictureWhereItWas) {
  Frm_LogicGame& game = open();
  const QRect before = game.Img_pic->geometry();
  Peer::setArea(game, {750, 500, 0, 9000});
  Peer::endGame(game);
  Peer::newGame(game);
  EXPECT_EQ(game.Img_pic->geometry(), before);
  EXPECT_EQ(game.board().tileCount(), 16);
}
