// Whole games from the launcher to the score message, played through the mouse by
// a player who reads from each record where its window belongs.
#include <QTest>

#include "jigsaw/pieces/join_rules.h"
#include "mouse_player.h"
#include "piece_windows_fixture.h"
#include "platform/units.h"
#include "shell/modmain.h"
#include "support/scripted_random.h"
#include "support/ui_helpers.h"

namespace {

class PlayedGameTest : public PieceWindowsTest {
 protected:
  // Writes the settings line, opens the jigsaw from the launcher's button and
  // waits for its first game.
  Frm_EyesGame& openFromLauncher(const std::string& settings) {
    QFile f(dir.filePath("fav.dll"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(settings + "\r\n"));
    f.close();
    FrmLogin::setGameOpener(0, OpenJigsawGame);
    FrmLogin& login = FormInstance<FrmLogin>::get();
    login.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&login));
    testing_ui::mouseClickAt(login.Image1(0), {5, 5});
    FrmLogin::setGameOpener(0, {});
    Frm_EyesGame* game = FormInstance<Frm_EyesGame>::peek();
    EXPECT_NE(game, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return game->Timer1->isActive(); }));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(game));
    return *game;
  }

  int soundsOf(const QString& base) const {
    int n = 0;
    for (const auto& e : sound.entries())
      if (e.command.verb.isEmpty() && e.text.contains(base)) ++n;
    return n;
  }

  // Plays to the end and checks the end: one window left showing the whole
  // picture, the clock stopped, the score message, the sounds.
  void playToTheEnd(Frm_EyesGame& game, QPoint origin, int base, bool rotate) {
    const jigsaw::PieceModel& model = game.model();
    const int pieces = model.PieceNum();
    mouse_player::MessageWatcher messages;
    mouse_player::TestPlayer player(game, origin);
    ASSERT_TRUE(player.play()) << model.JoinCount() << " of " << pieces;
    EXPECT_EQ(model.JoinCount(), pieces);
    EXPECT_TRUE(model.blnIdle());
    EXPECT_FALSE(game.Timer1->isActive());
    int shown = 0;
    for (int k = 1; k <= pieces; ++k) shown += game.Pic_show[k]->isVisible();
    EXPECT_EQ(shown, 1);
    const int seconds = testing_ui::secondsShown(game.LblTime->text());
    const int score = base - 4 * seconds + (rotate ? 148 : 99) * pieces;
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], QString("Well done! Spend %1 sec., Score %2.").arg(seconds).arg(score));
    EXPECT_EQ(messages.titles[0], "Congratulate");
    EXPECT_EQ(soundsOf(Modmain::SoundTogether), pieces - 2);
    EXPECT_EQ(soundsOf(Modmain::SoundSuccess), 1);
  }
};

TEST_F(PlayedGameTest, APatternCutWithRotationIsTurnedHomeAndFinished) {
  // Every draw 0.3: pattern cut (M0), level 16 (D0), so the 4 x 4 square grid of
  // style 2; every piece turned a quarter.
  platform::ScriptedRandom draws({0.3});
  Frm_EyesGame& game = openFromLauncher("G1,BE0132768,D2,R1,M1,S1,P2,");
  ASSERT_EQ(game.model().CutMode(), 0);
  ASSERT_EQ(game.model().PieceNum(), 16);
  for (int k = 1; k <= 16; ++k) ASSERT_EQ(game.model().piece(k).Angle, 90);
  const platform::PictureBox* whole = game.Pic_show[WholePictureBox];
  // The target area: 1600 twips from the right edge, 500 from the top.
  const QPoint origin(platform::twipsToPixels(game.geometryTwips().width() - 1600 - whole->width() * 15),
                      platform::twipsToPixels(500));
  playToTheEnd(game, origin, 19999, true);
  // Right presses went to the turn sound.
  EXPECT_EQ(soundsOf(Modmain::SoundRotate), 16 * 3);
}

TEST_F(PlayedGameTest, AShapeCutIsFinishedIntoTheBoardWithAndWithoutRotation) {
  for (bool rotate : {false, true}) {
    SCOPED_TRACE(rotate);
    // Every draw 0.55: shape cut (M1), key D 1 (cells of 70 x 50), with rotation
    // every shape turned a half; key P 3 gives square frames, whose inner squares
    // stay with the board.
    platform::ScriptedRandom draws({0.55});
    Frm_EyesGame& game = openFromLauncher(std::string("G1,BE0132768,D0,R") + (rotate ? "1" : "0") + ",M0,S1,P3,");
    ASSERT_EQ(game.model().CutMode(), 1);
    const int board = game.model().PieceNum();
    ASSERT_GT(board, 10);
    EXPECT_EQ(game.model().piece(1).Angle, rotate ? 180 : 0);
    const QPoint boardPlace = game.Pic_show[board]->pos();
    playToTheEnd(game, boardPlace, 15999, rotate);
    EXPECT_TRUE(game.Pic_show[board]->isVisible());
    EXPECT_EQ(game.Pic_show[board]->pos(), boardPlace);
    EXPECT_EQ(game.Pic_show[board]->windowRegion(), QRegion(game.Pic_show[WholePictureBox]->rect()));
    EXPECT_EQ(game.Pic_show[board]->image(), game.Pic_show[WholePictureBox]->image());
    game.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sound.clear();
  }
}

}  // namespace
