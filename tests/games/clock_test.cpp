// The clock both game windows share: the pause, the time running out, and the
// new-game question while a game runs.
#include <QAction>

#include "game_window_fixture.h"

namespace games {
namespace {

template <class Game>
using ClockTest = GameWindowTest<Game>;
TYPED_TEST_SUITE(ClockTest, Both, Names);

TYPED_TEST(ClockTest, PauseTogglesFromTheKeyTheMenuAndTheToolbar) {
  using Game = TypeParam;
  auto& game = this->open();
  Game::setClock(game, 42);
  const std::vector<std::function<void()>> toggles = {
      [&] { key(game, Qt::Key_F3); },
      [&] { game.mnu_pause->trigger(); },
      [&] { game.PMenu(1); },
  };
  for (const auto& toggle : toggles) {
    toggle();
    EXPECT_TRUE(this->paused(game));
    EXPECT_TRUE(game.Lblpause->isVisible());
    EXPECT_EQ(game.Lblpause->text(), "P A U S E !");
    EXPECT_FALSE(game.Timer1->isActive());
    toggle();
    EXPECT_FALSE(this->paused(game));
    EXPECT_FALSE(game.Lblpause->isVisible());
    EXPECT_TRUE(game.Timer1->isActive());
  }
  // Resuming goes on from the shown time.
  game.Timer1_Timer();
  EXPECT_EQ(game.LblTime->text(), "Time 0 0 4 3");

  // A held key repeats: only the player's own press and release count.
  key(game, Qt::Key_F3);
  key(game, Qt::Key_F3, Qt::NoModifier, true);
  key(game, Qt::Key_F3, Qt::NoModifier, true);
  EXPECT_TRUE(this->paused(game));
}

TYPED_TEST(ClockTest, TheTickThatShowsNineNineNineNineEndsTheTime) {
  using Game = TypeParam;
  auto& game = this->open();
  Game::setClock(game, 9998);
  EXPECT_EQ(game.LblTime->text(), "Time 9 9 9 8");
  const testing_ui::MessageSeen box = testing_ui::answerMessage([&] { game.Timer1_Timer(); }, "OK");
  EXPECT_EQ(box.text, "Time End ,Game Over!");
  EXPECT_EQ(box.title, "prompt");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(game.LblTime->text(), "Time 9 9 9 9");
  EXPECT_TRUE(game.model().play().timeUp());
  EXPECT_FALSE(game.model().play().idle());
  EXPECT_FALSE(game.Timer1->isActive());
  EXPECT_TRUE(game.LblTimeEnd->isVisible());
  EXPECT_EQ(game.LblTimeEnd->text(), "T I M E   E N D !");
  // A new game still asks first.
  EXPECT_EQ(answerBox([&] { key(game, Qt::Key_F2); }, "No"), NewGameQuestion);
}

TYPED_TEST(ClockTest, WithNoClockRunningThePauseToggleLeavesItStanding) {
  using Game = TypeParam;
  auto& game = this->load();
  const struct {
    const char* what;
    std::function<void()> arrange;
    const char* clock;
  } cases[] = {
      {"before the first game", [] {}, "Time 0 0 0 0"},
      {"after the time is up", [&] { this->runOutOfTime(this->open()); }, "Time 9 9 9 9"},
      {"after a finished game",
       [&] {
         Game::endGame(game);
         game.PMenu(0);
         Game::setClock(game, 5);
         Game::endGame(game);
       },
       "Time 0 0 0 5"},
  };
  for (const auto& c : cases) {
    c.arrange();
    // Before the first game the window is not shown yet: the label would show with it.
    key(game, Qt::Key_F3);
    EXPECT_TRUE(this->paused(game)) << c.what;
    EXPECT_TRUE(game.Lblpause->isVisibleTo(&game)) << c.what;
    key(game, Qt::Key_F3);
    EXPECT_FALSE(this->paused(game)) << c.what;
    EXPECT_FALSE(game.Lblpause->isVisibleTo(&game)) << c.what;
    EXPECT_FALSE(game.Timer1->isActive()) << c.what;  // never "Time 1 0 0 0" after the end
    EXPECT_EQ(game.LblTime->text(), c.clock) << c.what;
  }
}

TYPED_TEST(ClockTest, ANewGameAfterAPauseOrTheEndRunsItsClockWithoutTheirLabels) {
  using Game = TypeParam;
  auto& game = this->open();
  const struct {
    const char* what;
    std::function<void()> end;
    QString question;  // a game no longer running asks nothing
  } cases[] = {
      {"paused", [&] { key(game, Qt::Key_F3); }, NewGameQuestion},
      {"out of time", [&] { this->runOutOfTime(game); }, NewGameQuestion},
      {"paused once finished",
       [&] {
         Game::endGame(game);
         key(game, Qt::Key_F3);
       },
       "<no box>"},
  };
  for (const auto& c : cases) {
    c.end();
    ASSERT_FALSE(game.Timer1->isActive()) << c.what;
    ASSERT_TRUE(game.Lblpause->isVisible() || game.LblTimeEnd->isVisible()) << c.what;
    EXPECT_EQ(answerBox([&] { key(game, Qt::Key_F2); }, "Yes", c.question == NewGameQuestion ? 2000 : 100),
              c.question)
        << c.what;
    EXPECT_FALSE(this->paused(game)) << c.what;
    EXPECT_FALSE(game.model().play().timeUp()) << c.what;
    EXPECT_FALSE(game.model().play().idle()) << c.what;
    EXPECT_FALSE(game.Lblpause->isVisible()) << c.what;
    EXPECT_FALSE(game.LblTimeEnd->isVisible()) << c.what;
    EXPECT_TRUE(game.Timer1->isActive()) << c.what;
    EXPECT_EQ(game.LblTime->text(), "Time 0 0 0 0") << c.what;
  }
}

TYPED_TEST(ClockTest, NewGameAsksWhileAGameRunsAndNoKeepsItAsItStands) {
  using Game = TypeParam;
  auto& game = this->open();
  Game::setClock(game, 42);
  Game::takeHold(game);
  ASSERT_TRUE(Game::holds(game, true));
  const std::vector<QPoint> places = Game::places(game);
  QStringList counters;
  for (QLabel* counter : Game::counters(game)) counters << counter->text();

  EXPECT_EQ(answerBox([&] { key(game, Qt::Key_F2); }, "No"), NewGameQuestion);
  EXPECT_EQ(game.LblTime->text(), "Time 0 0 4 2");
  EXPECT_TRUE(game.Timer1->isActive());
  EXPECT_TRUE(Game::holds(game, true));
  EXPECT_EQ(Game::places(game), places);
  for (QLabel* counter : Game::counters(game)) EXPECT_EQ(counter->text(), counters.takeFirst());

  EXPECT_EQ(answerBox([&] { game.PMenu(0); }, "Yes"), NewGameQuestion);
  EXPECT_EQ(game.LblTime->text(), "Time 0 0 0 0");
  EXPECT_TRUE(Game::holds(game, false));
  EXPECT_TRUE(game.Timer1->isActive());

  // F7 asks too although its item is hidden, with Ctrl as without.
  for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier})
    EXPECT_EQ(answerBox([&] { key(game, Qt::Key_F7, modifiers); }, "No"), NewGameQuestion) << modifiers;
  // F8 only reads the settings again: with no settings file nothing is drawn.
  this->script.clearLog();
  key(game, Qt::Key_F8);
  EXPECT_EQ(this->script.log(), "");
  EXPECT_TRUE(game.Timer1->isActive());

  // With no game running, as after a win, no question.
  Game::endGame(game);
  EXPECT_EQ(answerBox([&] { key(game, Qt::Key_F2); }, "Yes", 100), "<no box>");
  EXPECT_FALSE(game.model().play().idle());
}

}  // namespace
}  // namespace games
