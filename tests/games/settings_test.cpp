// The two writers of the settings file both game windows share: the sound
// switch and the background dialog's round trip.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPushButton>

#include "game_window_fixture.h"
#include "platform/assets.h"

namespace games {
namespace {

// The typed suite runs every case below twice, once with the Jigsaw traits and once with the Logic
// traits; Names makes the test names read "Jigsaw" and "Logic".
template <class Game>
using SoundSwitchTest = GameWindowTest<Game>;
TYPED_TEST_SUITE(SoundSwitchTest, Both, Names);

// The switch rewrites the S item of the game's own line in place.
TYPED_TEST(SoundSwitchTest, EachWayInRewritesTheSettingsFileByteForByte) {
  using Game = TypeParam;
  // The stored file holds the logic line, a blank line, the jigsaw line and a "note" line, so each
  // game has to find its own line among others.
  this->writeFile("fav.dll", storedSettings());
  auto& game = this->load();
  // For the jigsaw the line as read differs from the stored one (D1 is held as D0); for the logic
  // game the two are the same text.
  ASSERT_EQ(game.settings().line, Game::lineRead());
  // Each way runs twice per pass, first turning the sound off and then on again, so every way
  // starts from S1 and the same expectations hold for all three.
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"key", [&] { key(game, Qt::Key_F6); }},
      {"toolbar", [&] { game.PMenu(3); }},
      {"menu item", [&] { game.mnu_sound->trigger(); }},
  };
  for (const auto& [way, run] : ways) {
    run();
    // After the first switch the S item reads 0. The rest of the file also changes: the blank line
    // between the lines is dropped and an empty line ends the file.
    EXPECT_EQ(this->readFile("fav.dll"), Game::rewritten(Game::storedLine(Game::code, '0'))) << way;
    EXPECT_EQ(game.settings().line, QString::fromLatin1(Game::storedLine(Game::code, '0'))) << way;
    // The caption offers the opposite action, so with the sound off it reads "Open Sound".
    EXPECT_EQ(game.soundCaption(), "Open Sound") << way;
    EXPECT_EQ(game.mnu_sound->text(), "Open Sound\tF6") << way;
    run();
    // Back at S1 the file still differs from storedSettings, because the blank line stays gone.
    EXPECT_EQ(this->readFile("fav.dll"), Game::rewritten(Game::storedLine())) << way;
    EXPECT_EQ(game.soundCaption(), "Close Sound") << way;
  }
}

// Whichever road the switch takes, a loaded toolbar's sound label reads as the
// popup item; a closed toolbar stays closed and reads as the item when it opens.
TYPED_TEST(SoundSwitchTest, TheToolbarsSoundLabelFollowsEverySwitch) {
  using Game = TypeParam;
  using Toolbar = typename Game::Toolbar;
  this->writeFile("fav.dll", storedSettings());
  auto& game = this->open();
  Toolbar* tool = FormInstance<Toolbar>::peek();
  ASSERT_TRUE(tool);
  // Keeps only the text before the tab, dropping the "\tF6" shortcut from the item's caption.
  const auto itemCaption = [&] { return game.mnu_sound->text().section('\t', 0, 0); };
  const auto choosePopupItem = [&] {
    QMenu* menu = Game::menu(game);
    // The right click lands on freeSpot, where no piece or tile lies, so it opens the game's popup
    // menu instead of taking hold of anything.
    testing_ui::mouseClickAt(&game, Game::freeSpot(game), Qt::RightButton);
    // An assertion inside the lambda returns only from the lambda, so the test then goes on to the
    // next way.
    ASSERT_TRUE(menu->isVisible());
    testing_ui::mouseClickAt(menu, menu->actionGeometry(game.mnu_sound).center());
    EXPECT_FALSE(menu->isVisible());
  };
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"key", [&] { key(game, Qt::Key_F6); }},
      {"popup item", choosePopupItem},
      {"toolbar label", [&] { testing_ui::mouseClickAt(tool->LblMenu(3), tool->LblMenu(3)->rect().center()); }},
  };
  // The sound starts on (S1), so the first switch of each way shows "Open Sound" and the second
  // shows "Close Sound", leaving the sound on for the next way.
  for (const auto& [way, run] : ways)
    for (const char* caption : {"Open Sound", "Close Sound"}) {
      run();
      EXPECT_EQ(itemCaption().toStdString(), caption) << way;
      EXPECT_EQ(tool->LblMenu(3)->text().toStdString(), caption) << way;
    }

  FormInstance<Toolbar>::unload();
  // Runs any deferred deletion the unload queued, so the toolbar is gone before F6 is pressed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The loop left the sound on, so this switch turns it off.
  key(game, Qt::Key_F6);
  EXPECT_EQ(itemCaption(), "Open Sound");
  EXPECT_FALSE(FormInstance<Toolbar>::loaded());
  // The switch must neither reload the toolbar nor mark it open.
  EXPECT_FALSE(Modmain::blnToolOpen);
  // A toolbar opened after the switch must take its label from the current state.
  game.mnu_toolbar->trigger();
  ASSERT_TRUE(FormInstance<Toolbar>::loaded());
  EXPECT_EQ(FormInstance<Toolbar>::peek()->LblMenu(3)->text(), "Open Sound");
}

TYPED_TEST(SoundSwitchTest, WithoutAFileOrWithAnOddSItemNoLineChanges) {
  using Game = TypeParam;
  {
    // With no settings file at all, F6 leaves only an empty line in the file, and the window keeps
    // its default line.
    auto& game = this->load();
    key(game, Qt::Key_F6);
    EXPECT_EQ(this->readFile("fav.dll"), "\r\n");
    EXPECT_EQ(game.settings().line, Game::defaultLine);
    EXPECT_EQ(game.soundCaption(), "Close Sound");
    // The first window is deleted so that the second part works on a newly loaded window.
    delete &game;
  }
  // S2 is neither 0 nor 1.
  const QByteArray odd = Game::storedLine(Game::code, '2');
  this->writeFile("fav.dll", "\r\n" + odd + "\r\n\r\n");
  auto& game = this->load();
  key(game, Qt::Key_F6);
  // The leading empty line goes and an empty line ends the file, but the odd S item is kept as it
  // was.
  EXPECT_EQ(this->readFile("fav.dll"), odd + "\r\n\r\n");
  EXPECT_EQ(game.soundCaption(), "Close Sound");
}

// Adds two helpers to the fixture: one drives the background dialog and one builds its answers.
// given records what the dialog was handed.
template <class Game>
class BackgroundRoundTripTest : public GameWindowTest<Game> {
 protected:
  using Window = typename Game::Window;

  // F4, or `way` in; `work` runs in the open dialog and must close it.
  void chooseBackground(Window& game, const std::function<void(Frm_color&)>& work,
                        const std::function<void()>& way = {}) {
    // F4 is the default way to open the dialog; the other tests pass the colour item or the
    // toolbar instead.
    const std::function<void()> in = way ? way : [&] { key(game, Qt::Key_F4); };
    // strcolor is read as soon as the dialog is modal, which shows the code the window handed it.
    // shown is false if no modal dialog opened.
    const bool shown = testing_ui::answerNextModal(in, [&](QWidget* modal) {
      given = Frm_color::strcolor;
      auto* dialog = qobject_cast<Frm_color*>(modal);
      ASSERT_TRUE(dialog);
      work(*dialog);
    });
    ASSERT_TRUE(shown);
    // Closing the dialog must also unload it.
    ASSERT_FALSE(FormInstance<Frm_color>::loaded());
  }

  // The dialog answers `answer` as its OK would, having saved a tile of `colour`.
  std::function<void(Frm_color&)> answers(const QString& answer, QColor colour = Qt::blue) {
    // Captures by value because the returned function runs after this call has returned.
    return [this, answer, colour](Frm_color& dialog) {
      QImage tile(16, 16, QImage::Format_RGB32);
      tile.fill(colour);
      // Writes a 16 x 16 BMP under the game's own tile name (bakdatae or bakdatal), where the
      // window is expected to load its texture from.
      EXPECT_TRUE(tile.save(this->path(Game::tileFile), "BMP"));
      Frm_color::strcolor = answer;
      dialog.close();
    };
  }

  QString given;
};
TYPED_TEST_SUITE(BackgroundRoundTripTest, Both, Names);

TYPED_TEST(BackgroundRoundTripTest, ANewCodeIsStoredRedrawnAndColoursTheCounters) {
  using Game = TypeParam;
  this->writeFile("fav.dll", storedSettings());
  auto& game = this->load();
  // The game's letter is followed by "05255", giving for example E05255 for the jigsaw.
  const QByteArray chosen = Game::code[0] + QByteArray("05255");  // texture 5, colour 255
  this->chooseBackground(game, this->answers(chosen));
  // The window hands the dialog its current code from the stored line.
  EXPECT_EQ(this->given, Game::code);
  EXPECT_EQ(this->readFile("fav.dll"), Game::rewritten(Game::storedLine(chosen)));
  EXPECT_EQ(game.settings().line, Game::lineRead(chosen));
  for (QLabel* counter : Game::counters(game))
    EXPECT_EQ(counter->palette().color(QPalette::WindowText), QColor(255, 0, 0)) << counter->objectName().toStdString();
  // The surface now shows the blue tile that the answer saved.
  EXPECT_EQ(this->surfaceAt(game, 40, 40), QColor(Qt::blue));
}

TYPED_TEST(BackgroundRoundTripTest, TheDialogsOwnOkSavesTheTileThatTheWindowThenShows) {
  using Game = TypeParam;
  this->writeFile("fav.dll", storedSettings());
  auto& game = this->open();
  const QPoint pick(30, 40);
  // The colour number of the palette pixel that the click on Picture1(0) at (30,40) picks.
  const std::int32_t picked = platform::numberFromColor(QImage(platform::palettePath()).pixelColor(pick));
  this->chooseBackground(game, [&](Frm_color& dialog) {
    testing_ui::mouseClickAt(dialog.Picture1(0), pick);
    // Texture 5, which appears as "05" in the expected code.
    testing_ui::mouseClickAt(dialog.Image1(5), dialog.Image1(5)->rect().center());
    testing_ui::mouseClickAt(dialog.cmdOK(), dialog.cmdOK()->rect().center());
  });
  const QByteArray code = Game::code[0] + QByteArray("05") + QByteArray::number(picked);
  EXPECT_EQ(this->readFile("fav.dll"), Game::rewritten(Game::storedLine(code)));
  const QImage tile = QImage(this->path(Game::tileFile)).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(tile.isNull());
  // The second point lies past the first tile in both directions. With a 16 x 16 tile, (23,33)
  // must match tile pixel (7,1), which proves the texture repeats.
  for (QPoint p : {QPoint(3, 4), QPoint(tile.width() + 7, 2 * tile.height() + 1)})
    EXPECT_EQ(this->surfaceAt(game, p.x(), p.y()), tile.pixelColor(p.x() % tile.width(), p.y() % tile.height()));
  EXPECT_EQ(game.LblTime->palette().color(QPalette::WindowText), platform::colorFromNumber(picked));
  // The game goes on: the dialog neither paused nor stopped it.
  EXPECT_TRUE(game.Timer1->isActive());
}

TYPED_TEST(BackgroundRoundTripTest, CancelInAnyLetterCaseChangesNothing) {
  using Game = TypeParam;
  this->writeFile("fav.dll", storedSettings());
  auto& game = this->load();
  const QString line = game.settings().line;
  const QImage before = game.surface().image();
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"key", [&] { key(game, Qt::Key_F4); }},
      {"colour item", [&] { Game::colourItem(game)->trigger(); }},
      {"toolbar", [&] { game.PMenu(4); }},
  };
  for (const auto& [way, run] : ways)
    for (const QString& answer : {QString("cancel"), QString("CaNcEl"), QString("CANCEL"), QString("Cancel")}) {
      // answers saves a tile even on cancel, so an unchanged surface shows the window did not
      // reread the tile.
      this->chooseBackground(game, this->answers(answer), run);
      // On cancel the file is not rewritten at all: even the blank line stays.
      EXPECT_EQ(this->readFile("fav.dll"), storedSettings()) << way;
      EXPECT_EQ(game.settings().line, line);
      EXPECT_EQ(game.surface().image(), before) << way << " " << answer.toStdString();
      EXPECT_EQ(this->surfaceAt(game, 40, 40), Game::plainBackground());
    }
  // The dialog's real Cancel button must leave the file alone as well.
  this->chooseBackground(game, [](Frm_color& dialog) { testing_ui::pressButton(&dialog, "Cancel"); });
  EXPECT_EQ(this->readFile("fav.dll"), storedSettings());
}

TYPED_TEST(BackgroundRoundTripTest, TheCloseBoxKeepsTheCodeButRewritesAndRereads) {
  using Game = TypeParam;
  this->writeFile("fav.dll", storedSettings());
  auto& game = this->load();
  // Clears the log so that it records only the draws made while the dialog closes.
  this->script.clearLog();
  this->chooseBackground(game, [](Frm_color& dialog) { dialog.close(); });
  // The closing settings read draws its digits afresh.
  EXPECT_EQ(this->readFile("fav.dll"), Game::rewritten(Game::storedLine()));
  EXPECT_EQ(this->script.log(), Game::settingsDraws);
  for (QLabel* counter : Game::counters(game))
    EXPECT_EQ(counter->palette().color(QPalette::WindowText), platform::colorFromNumber(32768));
}

}  // namespace
}  // namespace games
