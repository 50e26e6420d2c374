// The clock, the pause, the win with its sound and score, and whole games
// played from the launcher to the score message.
#include <QDir>
#include <QMenu>

#include "logic_game_fixture.h"
#include "platform/colors.h"
#include "shell/game_links.h"
#include "shell/mmedia.h"
#include "slide_solver.h"

namespace {

const char Settings[] = "G0,BF0132768,D1,M1,L0,K1,S1,\r\n";

// A tenth of a second of 16-bit mono silence.
QByteArray silentWave() {
  const auto le = [](quint32 v, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i) out.append(char((v >> (8 * i)) & 0xFF));
    return out;
  };
  const quint32 data = 1600;
  return "RIFF" + le(36 + data, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
         le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(data, 4) + QByteArray(int(data), '\0');
}

}  // namespace

class GameEndTest : public LogicGameTest {
 protected:
  void SetUp() override {
    LogicGameTest::SetUp();
    Mmedia::setMinuteSource([] { return 17; });
    // Real wave files, so devices open and hold their aliases.
    ASSERT_TRUE(QDir(dir.path()).mkpath("sound"));
    for (int d = 0; d < 4; ++d) writeFile(QString("sound/login%1.wav").arg(d), silentWave());
    for (int d = 0; d < 6; ++d) writeFile(QString("sound/success%1.wav").arg(d), silentWave());
  }
  void TearDown() override {
    Mmedia::setMinuteSource({});
    LogicGameTest::TearDown();
  }

  QStringList soundCommands() const {
    QStringList out;
    for (const QString& entry : sound.log())
      if (!entry.startsWith("playSoundOnce")) out << entry;
    return out;
  }

  // The result of the last command that starts with `text`.
  int resultOf(const QString& text) const {
    int result = -1;
    for (const auto& entry : sound.entries())
      if (entry.text.startsWith(text)) result = entry.result;
    return result;
  }

  // Wins the running game by one slide; returns the score box.
  MessageSeen winByOneSlide(Frm_LogicGame& g) {
    const int other = besideBlank(g);
    oneSlideFromWhole(g, other);
    return answerMessage([&] { clickTile(g, other); }, "OK");
  }
};

TEST_F(GameEndTest, EachTickCountsOnAndTheTimerDrivesIt) {
  Frm_LogicGame& game = open();
  EXPECT_EQ(game.Timer1->interval(), 1000);
  game.Timer1_Timer();
  EXPECT_EQ(game.LblTime->text(), "Time 0 0 0 1");
  Peer::setClock(game, 72);
  game.Timer1_Timer();
  EXPECT_EQ(game.LblTime->text(), "Time 0 0 7 3");
  Peer::setClock(game, 999);
  game.Timer1_Timer();
  EXPECT_EQ(game.LblTime->text(), "Time 1 0 0 0");
  EXPECT_FALSE(Peer::timeUp(game));
  // The running timer reaches the same handler.
  game.Timer1->start(0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return game.LblTime->text() != "Time 1 0 0 0"; }, 1000));
  game.Timer1->setInterval(1000);
}

TEST_F(GameEndTest, WhilePausedThePauseLabelCoversTheClockBeneathIt) {
  Frm_LogicGame& game = open();
  press(game, Qt::Key_F3);
  ASSERT_TRUE(game.Lblpause->isVisible());
  const QRect overlap = game.LblTime->geometry() & game.Lblpause->geometry();
  ASSERT_FALSE(overlap.isEmpty());
  // Only the window's colour and the red pause text show there: nothing of the
  // clock's black ground or its digits.
  const QImage shown = game.grab(overlap).toImage();
  const QColor back = platform::colorFromNumber(32768);
  int black = 0, red = 0, ground = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      black += c.red() < 60 && c.green() < 60 && c.blue() < 60;
      red += c.red() > 200 && c.green() < 60;
      ground += c == back;
    }
  EXPECT_EQ(black, 0);
  EXPECT_GT(red, 0);
  EXPECT_GT(ground, 0);
}

TEST_F(GameEndTest, AWinPlaysTheSuccessSoundStopsTheClockAndShowsTheScore) {
  writeFile("fav.dll", Settings);
  Frm_LogicGame& game = open();
  for (int i = 0; i < 73; ++i) game.Timer1_Timer();
  sound.clear();
  script->clearLog();
  const MessageSeen box = winByOneSlide(game);
  EXPECT_EQ(box.text, "Well done! Spend 1 steps under 73 sec., Score 18259");
  EXPECT_EQ(box.title, "Congratulate");
  EXPECT_EQ(box.icon, QMessageBox::Information);
  EXPECT_FALSE(game.Timer1->isActive());
  EXPECT_TRUE(Peer::idle(game));
  EXPECT_EQ(game.LblTime->text(), "Time 0 0 7 3");
  EXPECT_EQ(game.Lblstep->text(), "Step 1");
  // Reseeded, one draw: 0.15 gives success0; the player plays without waiting.
  EXPECT_EQ(script->log(), "Rr");
  const QStringList commands = soundCommands();
  ASSERT_GE(commands.size(), 2);
  EXPECT_EQ(commands[commands.size() - 2], "Open " + path("sound/success0.wav") + " ALIAS wav17 TYPE Waveaudio wait");
  EXPECT_EQ(commands.back(), "Play wav17");
  EXPECT_EQ(moveSounds(), 0);

  // The pause toggle after the win leaves the clock standing; the next game runs it unpaused.
  for (int i = 0; i < 3; ++i) press(game, Qt::Key_F3);  // paused, resumed, paused
  EXPECT_TRUE(Peer::pause(game));
  press(game, Qt::Key_F3);
  EXPECT_FALSE(game.Timer1->isActive());
  EXPECT_EQ(game.LblTime->text(), "Time 0 0 7 3");
  Peer::newGame(game);
  EXPECT_TRUE(game.Timer1->isActive());
  EXPECT_FALSE(game.Lblpause->isVisible());
}

TEST_F(GameEndTest, TwoWinsEachShowTheirScoreAndTheirSoundsOpenInTheSameMinute) {
  writeFile("fav.dll", Settings);
  Frm_LogicGame& game = open();  // the start jingle took "wav17"
  EXPECT_EQ(winByOneSlide(game).text, "Well done! Spend 1 steps under 0 sec., Score 18989");
  EXPECT_EQ(resultOf("Open " + path("sound/success")), platform::SoundOk);
  Peer::newGame(game);
  sound.clear();
  Peer::setClock(game, 100);
  EXPECT_EQ(winByOneSlide(game).text, "Well done! Spend 1 steps under 100 sec., Score 17989");
  // The last win's player closes before the new one takes the alias.
  const QStringList commands = soundCommands();
  ASSERT_EQ(commands.size(), 3) << commands.join('|').toStdString();
  EXPECT_EQ(commands[0], "Close wav17");
  EXPECT_TRUE(commands[1].startsWith("Open " + path("sound/success")));
  EXPECT_EQ(resultOf("Open "), platform::SoundOk);
  EXPECT_EQ(commands[2], "Play wav17");
  game.close();
  EXPECT_EQ(soundCommands().back(), "Close wav17");
}

TEST_F(GameEndTest, WithSoundOffAWinIsSilentAndAHugeTimeGivesANegativeScore) {
  writeFile("fav.dll", "G0,BF0132768,D1,M1,L0,K1,S0,\r\n");
  Frm_LogicGame& game = open();
  Peer::setClock(game, 9998);
  sound.clear();
  EXPECT_EQ(winByOneSlide(game).text, "Well done! Spend 1 steps under 9998 sec., Score -80991");
  EXPECT_TRUE(soundCommands().isEmpty()) << soundCommands().join('|').toStdString();
  EXPECT_FALSE(game.Timer1->isActive());
  EXPECT_TRUE(Peer::idle(game));
}

TEST_F(GameEndTest, TheScoreMessageSpeaksChineseWithTheChineseTable) {
  platform::setLanguage(platform::Language::Chinese);
  Frm_LogicGame& game = open();
  const MessageSeen box = winByOneSlide(game);
  EXPECT_EQ(box.text, QString::fromUtf8("恭喜恭喜，你已完成任务！ Spend 1 steps under 0 sec., Score 18989"));
  EXPECT_EQ(box.title, QString::fromUtf8("祝贺"));
}

// A player opens the logic game from the launcher and solves it by clicks.
class PlayedGame : public GameEndTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlayedGame, FromTheLauncherToTheScoreMessage) {
  const int n = GetParam();
  writeFile("fav.dll", Settings);
  FrmLogin::setGameOpener(1, OpenLogicGame);
  FrmLogin& login = platform::FormInstance<FrmLogin>::get();
  login.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
  // The launcher's jingle starts once it is on screen; the game's draws follow.
  ASSERT_TRUE(QTest::qWaitFor([&] { return sound.log().filter(path("sound/login")).size() == 1; }));
  const double digit = (n - 3) / 8.0 + 0.01;  // the level digit n - 3
  scriptDraws({digit, 0.15, 0.15, digit, 0.5});
  testing_ui::mouseClickAt(login.Image1(1), {5, 5});
  FrmLogin::setGameOpener(1, {});
  Frm_LogicGame* game = platform::FormInstance<Frm_LogicGame>::peek();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return game->Timer1->isActive(); }));
  ASSERT_EQ(game->board().gridSize(), n);
  game->Timer1_Timer();

  // The player reads the board and plans the clicks.
  std::vector<int> cells(static_cast<std::size_t>(n * n));
  for (int i = 1; i <= n * n; ++i)
    cells[static_cast<std::size_t>(game->board().rowOf(i) * n + game->board().columnOf(i))] = i;
  const std::vector<int> clicks = testing_logic::solveBySlides(n, cells, game->board().blankIndex());
  ASSERT_FALSE(clicks.empty());
  for (std::size_t k = 0; k + 1 < clicks.size(); ++k) {
    clickTile(*game, clicks[k]);
    ASSERT_FALSE(Peer::idle(*game)) << "won early at click " << k;
  }
  ASSERT_EQ(game->Lblstep->text(), QString("Step %1").arg(clicks.size() - 1));
  const int seconds = testing_ui::secondsShown(game->LblTime->text());
  const int steps = static_cast<int>(clicks.size());
  const QString expected = QString("Well done! Spend %1 steps under %2 sec., Score %3")
                               .arg(steps)
                               .arg(seconds)
                               .arg(14999 - 10 * (steps + seconds) + 1000 * n);
  EXPECT_EQ(answerBox([&] { clickTile(*game, clicks.back()); }, "OK"), expected);
  EXPECT_TRUE(game->board().solved());
  EXPECT_TRUE(game->Img_pic->isVisible());
  EXPECT_FALSE(game->Timer1->isActive());
  game->close();
  EXPECT_TRUE(login.isVisible());
}

INSTANTIATE_TEST_SUITE_P(GridSizes, PlayedGame, ::testing::Values(3, 4, 5),
                         [](const auto& info) { return "N" + std::to_string(info.param); });
