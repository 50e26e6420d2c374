// The frame both game windows share: opened from the launcher and back, the
// load, the popup menu, the side windows, the close, and what no command reaches.
#include <QFile>
#include <QMenu>

#include "game_window_fixture.h"

namespace games {
namespace {

// Each test runs once for each game window type listed in Both, named through Names.
template <class Game>
using FrameTest = GameWindowTest<Game>;
TYPED_TEST_SUITE(FrameTest, Both, Names);

TYPED_TEST(FrameTest, LauncherButtonOpensTheGameAndClosingBringsTheLauncherBack) {
  using Game = TypeParam;
  // The opener is registered only for this click and cleared right after, so it does not outlast
  // the test.
  FrmLogin::setGameOpener(Game::launcherButton, Game::openFromLauncher);
  FrmLogin& login = FormInstance<FrmLogin>::get();
  login.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
  // A click just inside the game's launcher image is what opens the game.
  testing_ui::mouseClickAt(login.Image1(Game::launcherButton), {5, 5});
  FrmLogin::setGameOpener(Game::launcherButton, {});
  auto* game = FormInstance<typename Game::Window>::peek();
  ASSERT_NE(game, nullptr);
  EXPECT_FALSE(login.isVisible());
  // The first activation comes from the event loop once the window is shown.
  EXPECT_TRUE(QTest::qWaitFor([&] { return game->Timer1->isActive(); }));
  Game::expectFirstGame(*game);
  game->close();
  EXPECT_TRUE(login.isVisible());
}

TYPED_TEST(FrameTest, LoadCoversTheScreenAppliesSettingsAndRegisters) {
  using Game = TypeParam;
  // The settings are written before load so that load reads them from fav.dll; the sound log is
  // cleared to hold only load's calls.
  this->writeFile("fav.dll", storedSettings());
  this->sound.clear();
  auto& game = this->load();
  EXPECT_EQ(game.frameGeometry().size(), screenLessMargins());
  // Only a fixed-border window has equal minimum and maximum sizes.
  EXPECT_EQ(game.minimumSize() == game.maximumSize(), Game::fixedBorder);
  EXPECT_EQ(game.settings().line, Game::lineRead());
  EXPECT_EQ(game.soundCaption(), "Close Sound");
  EXPECT_EQ(game.mnu_sound->text(), "Close Sound\tF6");
  EXPECT_EQ(Game::registered(), &game);
  EXPECT_FALSE(Modmain::blnToolOpen);
  EXPECT_EQ(Game::ownSound(), this->path(Game::ownSoundFile));
  EXPECT_TRUE(game.model().play().idle());
  EXPECT_EQ(game.windowTitle(), Game::title);
  EXPECT_EQ(Game::menu(game)->title(), Game::menuTitle);
  EXPECT_EQ(game.mnu_help->title(), "Help");
  EXPECT_EQ(game.mnu_start->text(), "Restart\tF2");
  EXPECT_EQ(game.mnu_stop->text(), "Stop");
  EXPECT_EQ(game.mnu_mainjfb->text(), "Puzzle scoreboard");
  EXPECT_FALSE(game.mnu_openfile->isVisible());
  for (QLabel* counter : Game::counters(game))
    EXPECT_EQ(counter->palette().color(QPalette::WindowText), platform::colorFromNumber(32768));
  // Load plays at least two sounds, the first opening login0.wav from the program's sound folder.
  ASSERT_GE(this->sound.log().size(), 2);
  EXPECT_TRUE(this->sound.log()[0].startsWith("Open " + this->path("sound/login0.wav")))
      << this->sound.log()[0].toStdString();
}

TYPED_TEST(FrameTest, PopupShowsItsRowsInOrderOnARightReleaseOverTheFreeArea) {
  using Game = TypeParam;
  auto& game = this->open();
  QMenu* menu = Game::menu(game);
  // A left click on a spot with no control must leave the menu closed; only the right button opens
  // it.
  const QPoint free = Game::freeSpot(game);
  testing_ui::mouseClickAt(&game, free, Qt::LeftButton);
  EXPECT_FALSE(menu->isVisible());
  testing_ui::mouseClickAt(&game, free, Qt::RightButton);
  ASSERT_TRUE(menu->isVisible());
  // The rows as the player sees them: "-" for a separator line, both around the hidden items.
  QStringList rows;
  // Hidden actions have empty geometry, so only rows the player sees are collected; the two
  // separators come out adjacent.
  for (QAction* action : menu->actions())
    if (!menu->actionGeometry(action).isEmpty()) rows << (action->isSeparator() ? "-" : action->text());
  menu->hide();
  EXPECT_EQ(rows.join('|').toStdString(),
            "Restart\tF2|Pause\tF3|BackColor\tF4|Preview\tF5|Close Sound\tF6|-|-|Toolbar|Help\tF1|About...|-|Exit\tF12");
}

TYPED_TEST(FrameTest, CommandsOutsideTheTablesDoNothing) {
  this->writeFile("fav.dll", storedSettings());
  auto& game = this->open();
  const QByteArray file = this->readFile("fav.dll");
  const QString clock = game.LblTime->text();
  for (int index : {7, 10, -1, 990})
    EXPECT_EQ(testing_ui::closeNextModal([&] { game.PMenu(index); }, {}, 30), "<none>") << index;
  // Keys with no command must open no box either.
  for (int k : {Qt::Key_F9, Qt::Key_F10, Qt::Key_F11, Qt::Key_Escape})
    EXPECT_EQ(testing_ui::closeNextModal([&] { key(game, k); }, {}, 30), "<none>") << k;
  EXPECT_FALSE(this->paused(game));
  EXPECT_TRUE(game.Timer1->isActive());
  EXPECT_EQ(game.LblTime->text(), clock);
  // No command rewrote the settings file: it matches byte for byte.
  EXPECT_EQ(this->readFile("fav.dll"), file);
  EXPECT_TRUE(game.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TYPED_TEST(FrameTest, MinimisingHidesOnlyTheLoadedSideWindows) {
  using Game = TypeParam;
  using Preview = typename Game::Preview;
  auto& game = this->open();
  ASSERT_TRUE(FormInstance<typename Game::Toolbar>::loaded());
  FormInstance<Preview>::unload();
  // Deferred deletes are flushed so the unloaded preview is really gone before minimising.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(Modmain::blnPreviewOpen);
  auto* tool = FormInstance<typename Game::Toolbar>::peek();
  ASSERT_TRUE(tool && tool->isVisible());

  // Minimising hides the toolbar, and restoring shows it again without loading the preview that
  // was unloaded.
  game.showMinimized();
  EXPECT_FALSE(tool->isVisible());
  EXPECT_FALSE(FormInstance<Preview>::loaded());
  game.showNormal();
  EXPECT_TRUE(tool->isVisible());
  EXPECT_FALSE(FormInstance<Preview>::loaded());

  // The preview command brings it back while the game has a picture.
  key(game, Qt::Key_F5);
  // F5 reloads the preview that minimise and restore left unloaded.
  EXPECT_TRUE(FormInstance<Preview>::loaded());
}

TYPED_TEST(FrameTest, EveryMinimiseHidesTheSideWindowsEvenWhenThePreviewIsActivated) {
  using Game = TypeParam;
  auto& game = this->open();
  auto* tool = FormInstance<typename Game::Toolbar>::peek();
  auto* preview = FormInstance<typename Game::Preview>::peek();
  ASSERT_TRUE(tool && preview);
  ASSERT_TRUE(tool->isVisible() && preview->isVisible());
  // Two rounds check that the hiding happens on each minimise, not only the first.
  for (int round = 1; round <= 2; ++round) {
    game.showMinimized();
    // A window manager hands the activation on as the game window goes.
    QEvent activate(QEvent::WindowActivate);
    // The activation goes straight to the preview to stand in for a window manager passing it on.
    QCoreApplication::sendEvent(preview, &activate);
    QCoreApplication::processEvents();
    EXPECT_FALSE(tool->isVisible()) << round;
    EXPECT_FALSE(preview->isVisible()) << round;
    game.showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(tool->isVisible()) << round;
    EXPECT_TRUE(preview->isVisible()) << round;
  }
}

TYPED_TEST(FrameTest, ClosingDeletesScratchFilesUnloadsSideWindowsAndShowsTheLauncher) {
  using Game = TypeParam;
  auto& game = this->open();
  FrmLogin* login = FormInstance<FrmLogin>::peek();
  ASSERT_NE(login, nullptr);
  login->hide();
  // Scratch files that the close must delete from the program folder.
  this->writeFile("temp.bmp", "x");
  this->writeFile("temp001", "x");
  key(game, Qt::Key_F12);
  EXPECT_FALSE(QFile::exists(this->path("temp.bmp")));
  EXPECT_FALSE(QFile::exists(this->path("temp001")));
  EXPECT_FALSE(FormInstance<typename Game::Toolbar>::loaded());
  EXPECT_FALSE(FormInstance<typename Game::Preview>::loaded());
  EXPECT_FALSE(FormInstance<typename Game::Window>::loaded());
  EXPECT_EQ(Game::registered(), nullptr);
  EXPECT_TRUE(login->isVisible());
  // Deferred deletes are flushed so the next load builds a fresh window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Closing again with the side windows already gone is no error.
  auto& again = this->load();
  again.close();
  EXPECT_FALSE(FormInstance<typename Game::Window>::loaded());
}

}  // namespace
}  // namespace games
