// Slides, arrow keys, function keys and the pick-and-swap through real events.
#include <QMenu>

#include "logic_game_fixture.h"
#include "shell/modmain.h"

namespace {

struct Place {
  float left, top;
  bool operator==(const Place&) const = default;
};

// A swap takes the picked tile's place to whole twips.
::testing::AssertionResult roundedTo(const Place& place, const Place& expected) {
  if (std::abs(place.left - expected.left) <= 0.5f && std::abs(place.top - expected.top) <= 0.5f)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << place.left << "," << place.top << " is not " << expected.left << ","
                                       << expected.top << " to whole twips";
}

}  // namespace

class MovesTest : public LogicGameTest {
 protected:
  void SetUp() override {
    LogicGameTest::SetUp();
    writeFile("fav.dll", "G0,BF0132768,D1,M1,L0,K1,S1,\r\n");
  }

  static Place placeOf(Frm_LogicGame& g, int i) {
    const logic::TilePlace p = Peer::board(g).place(i);
    return {p.left, p.top};
  }

  // The tiles' places on the board and on the window agree.
  static void expectShownAsPlaced(Frm_LogicGame& g) {
    for (int i = 1; i <= g.board().tileCount(); ++i) ASSERT_EQ(tile(g, i)->pos(), pixelPlace(g, i)) << i;
  }
};

TEST_F(MovesTest, AClickSlidesANeighbourOfTheBlankAndCountsAStep) {
  // A double click is two clicks: the first slides the tile into the blank, the
  // second lands on the blank, which now stands under the pointer, and moves
  // nothing but sounds.
  for (const bool twice : {false, true}) {
    SCOPED_TRACE(twice ? "double click" : "click");
    Frm_LogicGame& game = open();
    const int blank = game.board().blankIndex();
    const int mover = neighbour(game, 0, -1) ? neighbour(game, 0, -1) : neighbour(game, 0, 1);
    ASSERT_NE(mover, 0);
    const Place from = placeOf(game, mover), to = placeOf(game, blank);
    sound.clear();
    platform::PictureBox* t = tile(game, mover);
    if (twice)
      testing_ui::mouseDoubleClickAt(t, t->rect().center());
    else
      clickTile(game, mover);
    EXPECT_EQ(placeOf(game, mover), to);
    EXPECT_EQ(placeOf(game, blank), from);
    EXPECT_EQ(game.Lblstep->text(), "Step 1");
    expectShownAsPlaced(game);
    EXPECT_EQ(moveSounds(), twice ? 2 : 1);
    for (const QString& entry : sound.log().filter(path("sound/move")))
      EXPECT_TRUE(entry.endsWith(" 0x2011")) << entry.toStdString();
    game.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scriptDraws({0.15, 0.15, 0.15, 0.15, 0.5});
  }
}

TEST_F(MovesTest, AClickElsewhereMovesNothingButSoundsAndWithSoundOffIsSilent) {
  Frm_LogicGame& game = open();
  logic::TileBoard& b = Peer::board(game);
  int far = 0;
  for (int i = 1; i <= 16 && !far; ++i)
    if (std::abs(b.rowOf(i) - b.rowOf(b.blankIndex())) + std::abs(b.columnOf(i) - b.columnOf(b.blankIndex())) > 1)
      far = i;
  sound.clear();
  clickTile(game, far);
  clickTile(game, b.blankIndex());
  EXPECT_EQ(game.Lblstep->text(), "Step 0");
  EXPECT_EQ(moveSounds(), 2);

  writeFile("fav.dll", "G0,BF0132768,D1,M1,L0,K1,S0,\r\n");
  press(game, Qt::Key_F8);
  sound.clear();
  clickTile(game, far);
  EXPECT_EQ(moveSounds(), 0);
}

TEST_F(MovesTest, ArrowKeysSlideTheTileBeyondTheBlankOneAtATime) {
  const struct {
    int key;
    int dRow, dColumn;  // where the moving tile stands, seen from the blank
  } keys[] = {{Qt::Key_Left, 0, 1}, {Qt::Key_Right, 0, -1}, {Qt::Key_Up, 1, 0}, {Qt::Key_Down, -1, 0}};
  Frm_LogicGame& game = open();
  int steps = 0;
  for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                          Qt::KeyboardModifiers(Qt::ControlModifier)}) {
    for (const auto& k : keys) {
      const int blank = game.board().blankIndex();
      const int mover = neighbour(game, k.dRow, k.dColumn);
      const Place blankAt = placeOf(game, blank);
      sound.clear();
      press(game, k.key, modifiers);
      if (mover == 0) {
        // The blank on that edge: nothing at all, not even the sound.
        EXPECT_EQ(placeOf(game, blank), blankAt);
        EXPECT_EQ(moveSounds(), 0);
        continue;
      }
      ++steps;
      EXPECT_EQ(placeOf(game, mover), blankAt) << k.key;
      EXPECT_EQ(game.Lblstep->text(), QString("Step %1").arg(steps));
      EXPECT_EQ(moveSounds(), 1);
    }
  }
  expectShownAsPlaced(game);
}

TEST_F(MovesTest, PausedTimedUpOrPickedTheBoardStaysButSwapsGoOn) {
  Frm_LogicGame& game = open();
  const int blank = game.board().blankIndex();
  const int mover = neighbour(game, 0, -1) ? neighbour(game, 0, -1) : neighbour(game, 0, 1);
  const int key = neighbour(game, 0, -1) ? Qt::Key_Right : Qt::Key_Left;
  // Paused, then out of time (which lasts).
  const std::function<void()> stops[] = {
      [&] { press(game, Qt::Key_F3); },
      [&] {
        press(game, Qt::Key_F3);  // resumed
        Peer::setClock(game, 9998);
        answerBox([&] { game.Timer1_Timer(); }, "OK");
      },
  };
  for (const auto& stop : stops) {
    stop();
    ASSERT_TRUE(Peer::pause(game) || Peer::timeUp(game));
    const Place at = placeOf(game, mover);
    sound.clear();
    clickTile(game, mover);
    press(game, key);
    EXPECT_EQ(placeOf(game, mover), at);
    EXPECT_EQ(moveSounds(), 0);
    // Right clicks still pick and swap, and count.
    const int other = mover == 1 ? 2 : 1;
    const Place otherAt = placeOf(game, other);
    clickTile(game, mover, Qt::RightButton);
    clickTile(game, other, Qt::RightButton);
    EXPECT_EQ(placeOf(game, mover), otherAt);
    EXPECT_TRUE(roundedTo(placeOf(game, other), at));
    clickTile(game, other, Qt::RightButton);
    clickTile(game, mover, Qt::RightButton);  // and back
    EXPECT_TRUE(roundedTo(placeOf(game, mover), at));
  }
  EXPECT_EQ(game.Lblstep->text(), "Step 4");
  EXPECT_EQ(game.board().blankIndex(), blank);
}

TEST_F(MovesTest, WhileATileIsPickedLeftClicksAndArrowKeysDoNothing) {
  Frm_LogicGame& game = open();
  const int mover = neighbour(game, 0, -1) ? neighbour(game, 0, -1) : neighbour(game, 0, 1);
  const int key = neighbour(game, 0, -1) ? Qt::Key_Right : Qt::Key_Left;
  clickTile(game, mover == 1 ? 2 : 1, Qt::RightButton);
  ASSERT_TRUE(game.board().picked());
  const Place at = placeOf(game, mover);
  clickTile(game, mover);
  press(game, key);
  EXPECT_EQ(placeOf(game, mover), at);
}

TEST_F(MovesTest, PickAndSwapShowsThePickedTileAsThePointerAndCountsItsSteps) {
  Frm_LogicGame& game = open();
  const int a = game.board().blankIndex() == 1 ? 2 : 1;
  const int b = game.board().blankIndex() == 16 ? 15 : 16;
  const Place atA = placeOf(game, a), atB = placeOf(game, b);
  clickTile(game, a, Qt::RightButton);
  EXPECT_TRUE(game.board().picked());
  for (int i = 1; i <= 16; ++i) ASSERT_EQ(tile(game, i)->cursor().shape(), Qt::BitmapCursor) << i;
  EXPECT_EQ(game.Lblstep->text(), "Step 0");
  clickTile(game, b, Qt::RightButton);
  EXPECT_FALSE(game.board().picked());
  for (int i = 1; i <= 16; ++i) ASSERT_FALSE(tile(game, i)->testAttribute(Qt::WA_SetCursor)) << i;
  EXPECT_EQ(placeOf(game, a), atB);
  EXPECT_TRUE(roundedTo(placeOf(game, b), atA) || game.Lblstep->text() == "Step 2");
  // The swapping click then acts on the clicked tile: a second step when it now
  // stands beside the blank.
  const logic::TileBoard& board = game.board();
  const int dr = board.rowOf(b) - board.rowOf(board.blankIndex());
  const int dc = board.columnOf(b) - board.columnOf(board.blankIndex());
  const bool slid = std::abs(dr) + std::abs(dc) == 1;
  EXPECT_EQ(game.Lblstep->text(), slid ? "Step 2" : "Step 1");
  expectShownAsPlaced(game);
}

TEST_F(MovesTest, WithKeyMZeroARightClickSlidesLikeALeftClick) {
  // M is a whole number: fractions that round to 0 forbid the swap too.
  for (const char* m : {"M0", "M0.4", "M0.5", "M-0.5"}) {
    SCOPED_TRACE(m);
    writeFile("fav.dll", QByteArray("G0,BF0132768,D1,") + m + ",L0,K1,S0,\r\n");
    scriptDraws({0.15, 0.15, 0.15, 0.15, 0.5});
    Frm_LogicGame& game = open();
    const int blank = game.board().blankIndex();
    const int mover = neighbour(game, 1, 0) ? neighbour(game, 1, 0) : neighbour(game, -1, 0);
    const Place to = placeOf(game, blank);
    clickTile(game, mover, Qt::RightButton);
    EXPECT_FALSE(game.board().picked());
    EXPECT_EQ(placeOf(game, mover), to);
    EXPECT_EQ(game.Lblstep->text(), "Step 1");
    game.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(MovesTest, TheSlideThatCompletesThePictureWinsAndThenTheKeysRest) {
  Frm_LogicGame& game = open();
  const int other = besideBlank(game);
  oneSlideFromWhole(game, other);
  sound.clear();
  EXPECT_EQ(answerBox([&] { clickTile(game, other); }, "OK"), "Well done! Spend 1 steps under 0 sec., Score 18989");
  for (int i = 1; i <= 16; ++i) ASSERT_FALSE(tile(game, i)->isVisible()) << i;
  EXPECT_TRUE(game.Img_pic->isVisible());
  EXPECT_TRUE(Peer::idle(game));
  EXPECT_FALSE(game.Timer1->isActive());
  EXPECT_EQ(moveSounds(), 0);
  // Idle: the hidden tiles no longer slide under the arrow keys.
  const std::string before = game.Lblstep->text().toStdString();
  for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) press(game, key);
  EXPECT_EQ(game.Lblstep->text().toStdString(), before);
  EXPECT_TRUE(game.board().solved());
  // A right release over the whole picture opens the menu.
  testing_ui::mouseClickAt(game.Img_pic, game.Img_pic->rect().center(), Qt::RightButton);
  EXPECT_TRUE(game.mnu_logicgame->isVisible());
  game.mnu_logicgame->hide();
}

TEST_F(MovesTest, ASwapThatCompletesThePictureWinsBeforeItsClickSlides) {
  Frm_LogicGame& game = open();
  logic::TileBoard& b = Peer::board(game);
  for (int i = 1; i <= 16; ++i) Peer::put(game, i, i);
  // Two tiles beside the blank stand in each other's cells: a swap mends them,
  // and the click of the swapping right click lands on a tile beside the blank.
  const int blank = b.blankIndex();
  const int near = neighbour(game, 0, -1) ? neighbour(game, 0, -1) : neighbour(game, 0, 1);
  const int other = near == 1 || blank == 1 ? (near == 2 || blank == 2 ? 3 : 2) : 1;
  Peer::put(game, near, other);
  Peer::put(game, other, near);
  clickTile(game, other, Qt::RightButton);
  // `near` goes home, beside the blank.
  EXPECT_EQ(answerBox([&] { clickTile(game, near, Qt::RightButton); }, "OK"),
            "Well done! Spend 1 steps under 0 sec., Score 18989");
  EXPECT_TRUE(b.solved());
  EXPECT_TRUE(Peer::idle(game));
  EXPECT_TRUE(game.Img_pic->isVisible());
  EXPECT_EQ(game.Lblstep->text(), "Step 1");
}

TEST_F(MovesTest, FunctionKeysRunTheirCommandOncePerPress) {
  Frm_LogicGame& game = open();
  // A held key's repeats are not the player's presses.
  EXPECT_FALSE(testing_ui::answerNextModal([&] { press(game, Qt::Key_F2, Qt::NoModifier, true); },
                                           [](QWidget* modal) { testing_ui::pressButton(modal, "No"); }, 100));
  EXPECT_EQ(answerBox([&] { press(game, Qt::Key_F2, Qt::ShiftModifier); }, "No"), "Another new game?");
  game.PMenu(9);
  EXPECT_FALSE(platform::FormInstance<Frm_LogicGame>::loaded());
}
