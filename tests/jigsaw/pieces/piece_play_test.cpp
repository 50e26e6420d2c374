// Piece play on the model: lifting, dragging and dropping windows, the fit test,
// the merge of records and neighbour lists, completion and score, and the faults
// of the join that are mended.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "jigsaw/pieces/join_rules.h"
#include "jigsaw/pieces/piece_model.h"
#include "jigsaw/pieces/piece_model_peer.h"
#include "jigsaw/pieces/shape_region.h"
#include "support/scripted_random.h"

using jigsaw::Join;
using jigsaw::LeftButton;
using jigsaw::PieceModel;
using jigsaw::PieceModelPeer;
using jigsaw::RightButton;

namespace {

// A game window of 12000 x 9000 twips.
const QSize Frame(12000, 9000);

TEST(KeptInside, EachTestReadsThePlaceBeforeAnyChangeAndTheBoundsAreStrict) {
  struct Case {
    QPoint place;
    QSize size;
    QSize frame;
    QPoint kept;
  };
  const Case cases[] = {
      // The right edge at 100 twips: pulled to 200.
      {{-800, 1000}, {900, 600}, Frame, {-700, 1000}},
      {{-700, 1000}, {900, 600}, Frame, {-700, 1000}},
      // The bottom edge above 500.
      {{1000, -1}, {900, 500}, Frame, {1000, 0}},
      {{1000, 0}, {900, 500}, Frame, {1000, 0}},
      // The left edge beyond FW - 200, the top beyond FH - 1000.
      {{11801, 1000}, {900, 600}, Frame, {11800, 1000}},
      {{11800, 8000}, {900, 600}, Frame, {11800, 8000}},
      {{1000, 8001}, {900, 600}, Frame, {1000, 8000}},
      // Too far left and too low at once: both change.
      {{-2000, 9500}, {900, 600}, Frame, {-700, 8000}},
      // A frame so small that the first test's result would trip the second: the
      // second reads the place from before, so the first result stands.
      {{-800, 0}, {900, 450}, {-550, 1020}, {-700, 50}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(jigsaw::keptInside(c.place, c.size, c.frame), c.kept) << c.place.x() << "," << c.place.y();
}

TEST(Score, BaseLessFourASecondPlusNinetyNineAPieceAndFortyNineMoreWithRotation) {
  struct Case {
    int cutMode, seconds, pieces;
    bool rotate;
    int score;
  };
  const Case cases[] = {
      {0, 123, 16, false, 21091}, {0, 123, 16, true, 21875}, {0, 5668, 27, false, 0},
      {0, 9999, 16, false, -18413}, {1, 10, 26, false, 15999 - 40 + 2574}, {1, 10, 26, true, 15999 - 40 + 3848},
  };
  for (const Case& c : cases) EXPECT_EQ(jigsaw::gameScore(c.cutMode, c.seconds, c.pieces, c.rotate), c.score);
  EXPECT_EQ(jigsaw::scoreText("Well done!", 123, 21091), "Well done! Spend 123 sec., Score 21091.");
  EXPECT_EQ(jigsaw::scoreText("Well done!", 9999, -18413), "Well done! Spend 9999 sec., Score -18413.");
}

TEST(NearLists, AMergeNamesWholeTokensOnly) {
  std::vector<jigsaw::Piece> pieces(13);
  pieces[1].Near = "P12_P2_";
  pieces[2].Near = "P1_P12_";
  pieces[12].Near = "P1_P2_";
  jigsaw::mergeNearLists(pieces, 2, 1);
  EXPECT_EQ(pieces[2].Near, "P12_P12_P2_");
  EXPECT_EQ(pieces[12].Near, "P2_P2_");
}

// Two 100 x 100 squares side by side on a 200 x 100 picture: homes (0, 0) and
// (100, 0).
const std::string TwoSquares = "W200,H100,P2,VA2,0,0,100,100,VA2,100,0,200,100,";

// A running game of the pieces of a layout, every piece a candidate of every other.
class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override { cut(TwoSquares, {200, 100}); }

  void cut(const std::string& desc, QSize picture, int cutMode = 0, bool rotate = false) {
    model.startGame(picture, cutMode, rotate);
    model.addLayout(desc);
    model.setNearLists(9999);
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) model.tick(Frame);
  }
  void place(int k, QPoint twips) { model.placeWindow(k, twips); }
  QPoint placeOf(int k) const { return model.window(k).place; }
  const jigsaw::Piece& record(int k) const { return model.piece(k); }

  platform::ScriptedRandom random{{0.5}};
  PieceModel model{random};
};

TEST_F(PlayTest, HomeOffsetsFitWithinTenPixelsTenIncluded) {
  // Window 1 at (3000, 1500) twips, home offset (200, 100) pixels. Window 2 fits
  // at (4500, 1500) + d, d the difference in twips on one axis.
  struct Case {
    QPoint d;
    bool fits;
  };
  for (const Case& c : {Case{{150, 0}, true}, Case{{151, 0}, false}, Case{{-150, 0}, true}, Case{{-151, 0}, false},
                        Case{{0, 150}, true}, Case{{0, 151}, false}, Case{{150, -150}, true}}) {
    SetUp();
    place(1, {3000, 1500});
    place(2, QPoint(4500, 1500) + c.d);
    const Join join = model.TestJoin(2);
    EXPECT_EQ(join.result != Join::Nothing, c.fits) << c.d.x() << "," << c.d.y();
    EXPECT_EQ(model.JoinCount(), c.fits ? 2 : 1);
  }
}

TEST_F(PlayTest, TheWorkedJoinSnapsTheDroppedPieceToTheAbsorber) {
  model.giveUp();  // a join outside a running game completes nothing
  place(1, {3000, 1500});
  place(2, {4560, 1530});  // home offset (204, 102)
  const Join join = model.TestJoin(2);
  ASSERT_EQ(join.result, Join::Joined);
  EXPECT_EQ(join.into, 1);
  EXPECT_EQ(join.absorbed, 2);
  EXPECT_EQ(join.region, QRegion(0, 0, 200, 100));
  EXPECT_EQ(join.place, QPoint(3000, 1500));
  EXPECT_EQ(join.size, QSize(200, 100));
  EXPECT_EQ(join.source, QRect(0, 0, 200, 100));
  EXPECT_EQ(join.angle, 0);
  EXPECT_TRUE(join.groupShadow);
  EXPECT_EQ(QPoint(record(1).Left, record(1).Top), QPoint(0, 0));
  EXPECT_EQ(record(1).Name, "P1P2");
  EXPECT_FALSE(model.window(2).Visible);
  EXPECT_EQ(model.window(1).size, QSize(200, 100));
  EXPECT_EQ(model.JoinCount(), 2);
  // Hidden, window 2 never fits again, nor joins when released.
  EXPECT_EQ(model.TestJoin(1).result, Join::Nothing);
  EXPECT_EQ(model.TestJoin(2).result, Join::Nothing);
  EXPECT_EQ(record(1).Name, "P1P2");
  EXPECT_EQ(model.JoinCount(), 2);
}

TEST_F(PlayTest, TheAbsorberKeepsItsPlaceWhenTheDroppedPieceLiesUpAndLeft) {
  // Window 2 (home 100, 0) at (4500, 1500): offset (200, 100). Piece 1 is dropped
  // 4 pixels left and 2 up of its place, and window 2 absorbs it: the group's box
  // starts at home (0, 0), so the group stands where window 2's part does not move.
  place(2, {4500, 1500});
  place(1, {2940, 1470});
  const Join join = model.TestJoin(1);
  ASSERT_NE(join.result, Join::Nothing);
  EXPECT_EQ(join.into, 2);
  EXPECT_EQ(join.place, QPoint(3000, 1500));
  EXPECT_EQ(placeOf(2), QPoint(3000, 1500));
  EXPECT_EQ(QPoint(record(2).Left, record(2).Top), QPoint(0, 0));
  EXPECT_EQ(record(2).Name, "P2P1");
  EXPECT_EQ(join.region, QRegion(0, 0, 200, 100));
}

TEST_F(PlayTest, CandidatesAreTriedInListOrderAndTurnedOrFarOnesNeverFit) {
  cut("W300,H100,P3,VA2,0,0,100,100,VA2,100,0,200,100,VA2,200,0,300,100,", {300, 100});
  // Piece 2 lies 8 pixels off piece 1 and exactly on piece 3: piece 1 comes first.
  place(1, {3000 + 120, 1500});
  place(2, {4500, 1500});
  place(3, {6000, 1500});
  EXPECT_EQ(model.TestJoin(2).into, 1);

  cut("W300,H100,P3,VA2,0,0,100,100,VA2,100,0,200,100,VA2,200,0,300,100,", {300, 100});
  place(1, {3000, 1500});
  place(2, {4500, 1500});
  place(3, {7000, 1500});
  model.turn(180, 1);  // in place but turned
  const auto before = model.Pieces();
  EXPECT_EQ(model.TestJoin(2).result, Join::Nothing);
  EXPECT_EQ(model.JoinCount(), 1);
  for (std::size_t k = 0; k < before.size(); ++k) {
    EXPECT_EQ(model.piece(k).Name, before[k].Name);
    EXPECT_EQ(model.piece(k).Near, before[k].Near);
  }
}

TEST_F(PlayTest, NeighbourListsFollowTheGroupInTheTwoByTwoExample) {
  cut("W200,H200,P4,VA2,0,0,100,100,VA2,100,0,200,100,VA2,0,100,100,200,VA2,100,100,200,200,", {200, 200});
  PieceModelPeer::piece(model, 0).Near.clear();
  PieceModelPeer::piece(model, 1).Near = "P2_P3_";
  PieceModelPeer::piece(model, 2).Near = "P1_P4_";
  PieceModelPeer::piece(model, 3).Near = "P1_P4_";
  PieceModelPeer::piece(model, 4).Near = "P2_P3_";
  place(1, {3000, 1500});
  place(2, {4500, 1500});
  place(3, {9000, 9000});
  place(4, {12000, 12000});
  EXPECT_EQ(model.TestJoin(2).into, 1);
  EXPECT_EQ(record(1).Name, "P1P2");
  EXPECT_EQ(record(1).Near, "P3_P1_P4_");
  EXPECT_EQ(record(4).Near, "P1_P3_");
  EXPECT_EQ(record(3).Near, "P1_P4_");
  // Piece 4 dropped in place now finds the group through its list.
  place(4, {4500, 3000});
  EXPECT_EQ(model.TestJoin(4).into, 1);
  EXPECT_EQ(record(1).Name, "P1P2P4");
}

TEST_F(PlayTest, TheJoinThatLeavesOneWindowCompletesWithTheScore) {
  cut(TwoSquares, {200, 100}, 0, true);
  place(1, {3000, 1500});
  place(2, {4500, 1500});
  ticks(123);
  const Join join = model.TestJoin(2);
  EXPECT_EQ(join.result, Join::Completed);
  EXPECT_EQ(join.seconds, 123);
  EXPECT_EQ(join.score, 19999 - 492 + 99 * 2 + 49 * 2);
  EXPECT_TRUE(model.blnIdle());
  EXPECT_FALSE(model.play().clockRunning());
  EXPECT_EQ(model.play().seconds(), 123);
  EXPECT_EQ(model.JoinCount(), model.PieceNum());

  // A turned group completes too, and a shape cut scores from 15999.
  cut(TwoSquares, {200, 100}, 1, false);
  model.turn(90, 1);
  model.turn(90, 2);
  // Turned a quarter, piece 2 (home 0, 100 now) lies below piece 1 (home 0, 0).
  place(1, {3000, 1500});
  place(2, {3000, 3000});
  ticks(10);
  const Join turned = model.TestJoin(2);
  EXPECT_EQ(turned.result, Join::Completed);
  EXPECT_EQ(turned.angle, 90);
  EXPECT_EQ(turned.score, 15999 - 40 + 99 * 2);
}

TEST_F(PlayTest, AGameOfTheBoardAloneNeverCompletes) {
  model.startGame({60, 40}, 1, false);
  model.cutShapes(0, 0);
  model.setNearLists(9999);
  ticks(5);
  ASSERT_EQ(model.PieceNum(), 1);
  EXPECT_TRUE(model.release(1, LeftButton, 0, 0, Frame).joinTested);
  EXPECT_FALSE(model.blnIdle());
  EXPECT_EQ(model.TestJoin(1).result, Join::Nothing);
}

TEST_F(PlayTest, ALeftDragMovesTheWindowByTheMouseAndTheDropKeepsItInside) {
  place(2, {1500, 1500});
  // Grab points become whole twips, halves to even.
  EXPECT_TRUE(model.press(2, LeftButton, 22.5, 23.5).pickUp);
  EXPECT_TRUE(model.blnDrag());
  EXPECT_EQ(QPoint(model.GrabX(), model.GrabY()), QPoint(22, 24));
  // A move reports the mouse inside the window at its old place.
  EXPECT_EQ(model.move(2, 22 + 300, 24 - 150), QPoint(1800, 1350));
  EXPECT_EQ(model.move(2, 22, 24), QPoint(1800, 1350));
  // Dropped far up and left: pulled back so that 200 and 500 twips still show.
  const jigsaw::Release release = model.release(2, LeftButton, 22 - 5000, 24 - 5000, Frame);
  EXPECT_TRUE(release.accepted);
  EXPECT_EQ(release.drop, QPoint(200 - 1500, 500 - 1500));
  EXPECT_EQ(placeOf(2), QPoint(-1300, -1000));
  EXPECT_FALSE(model.blnDrag());
  EXPECT_TRUE(release.joinTested);
  // Moves without a lifted piece move nothing.
  EXPECT_FALSE(model.move(2, 500, 500));
}

TEST_F(PlayTest, EventsAreIgnoredWhilePausedAfterTimeUpAndOutsideThePieces) {
  struct Case {
    bool pause, timeUp;
    int index;
  };
  for (const Case& c : {Case{true, false, 2}, Case{false, true, 2}, Case{false, false, 0}, Case{false, false, 3}}) {
    SetUp();
    place(1, {3000, 1500});
    place(2, {4500, 1500});  // in place: an accepted release would join
    if (c.pause) model.togglePause(Frame);
    if (c.timeUp) ticks(shell::TimeUpSeconds);
    ASSERT_EQ(model.blnPause(), c.pause);
    ASSERT_EQ(model.blnTimeUp(), c.timeUp);
    EXPECT_FALSE(model.press(c.index, LeftButton, 0, 0).pickUp);
    EXPECT_FALSE(model.press(c.index, RightButton, 0, 0).turn);
    EXPECT_FALSE(model.blnDrag());
    PieceModelPeer::drag(model) = true;
    EXPECT_FALSE(model.move(c.index, 300, 300));
    EXPECT_FALSE(model.release(c.index, LeftButton, 0, 0, Frame).accepted);
    EXPECT_TRUE(model.blnDrag());
    PieceModelPeer::drag(model) = false;
    EXPECT_EQ(model.JoinCount(), 1);
  }
}

TEST_F(PlayTest, ARightPressTurnsOnlyWithRotationOnAndItsReleaseStillTestsAJoin) {
  place(1, {3000, 1500});
  place(2, {4500, 1500});
  const jigsaw::Press off = model.press(2, RightButton, 0, 0);
  EXPECT_FALSE(off.pickUp);
  EXPECT_FALSE(off.turn);
  EXPECT_EQ(record(2).Angle, 0);
  EXPECT_EQ(model.release(2, RightButton, 0, 0, Frame).join.result, Join::Completed);

  cut(TwoSquares, {200, 100}, 0, true);
  const jigsaw::Press on = model.press(2, RightButton, 0, 0);
  ASSERT_TRUE(on.turn);
  EXPECT_EQ(on.turn->piece, 2);
  EXPECT_EQ(record(2).Angle, 90);
  EXPECT_FALSE(model.blnDrag());
}

TEST_F(PlayTest, ReleasingAnotherButtonDuringADragJoinsNothingAndTheDropJoinsOnce) {
  place(1, {3000, 1500});
  place(2, {4500, 1500});
  model.press(2, LeftButton, 0, 0);
  const jigsaw::Release other = model.release(2, RightButton, 0, 0, Frame);
  EXPECT_TRUE(other.accepted);
  EXPECT_FALSE(other.joinTested);
  EXPECT_FALSE(other.drop);
  EXPECT_TRUE(model.blnDrag());
  EXPECT_EQ(model.JoinCount(), 1);
  const jigsaw::Release drop = model.release(2, LeftButton, 0, 0, Frame);
  EXPECT_EQ(drop.join.result, Join::Completed);
  EXPECT_EQ(record(1).Name, "P1P2");
  EXPECT_EQ(model.JoinCount(), 2);
  // A release on the absorbed window (it still holds the mouse) joins nothing.
  EXPECT_EQ(model.release(2, LeftButton, 0, 0, Frame).join.result, Join::Nothing);
  EXPECT_EQ(record(1).Name, "P1P2");
}

TEST_F(PlayTest, AJoinThatAbsorbsTheLiftedWindowEndsTheDrag) {
  cut("W200,H100,P2,VA2,20,20,80,80,VA2,0,0,200,100,", {200, 100}, 1);  // window 2 is the board
  place(1, {3000 + 300, 1500 + 300});
  place(2, {3000, 1500});
  model.press(1, LeftButton, 0, 0);
  ASSERT_TRUE(model.blnDrag());
  // The board's release: the board absorbs the lifted piece lying in place.
  const Join join = model.TestJoin(2);
  EXPECT_EQ(join.into, 2);
  EXPECT_TRUE(join.dragEnded);
  EXPECT_FALSE(model.blnDrag());
  EXPECT_FALSE(model.move(1, 300, 300));
}

TEST_F(PlayTest, TheBoardAlwaysAbsorbsAndNeverMoves) {
  // A shape cut: 26 pieces on 600 x 450, the board at its frame's place.
  random.play({0.0});
  model.startGame({600, 450}, 1, false);
  model.cutShapes(0, 2);
  model.setNearLists(9999);
  const int board = model.PieceNum();
  place(board, {4500, 600});
  // Piece 7 lies exactly in its hole, and the player clicks the board.
  const jigsaw::Piece& seven = record(7);
  place(7, QPoint(4500, 600) + QPoint(seven.Left, seven.Top) * 15);
  EXPECT_FALSE(model.press(board, LeftButton, 0, 0).pickUp);
  EXPECT_FALSE(model.press(board, RightButton, 0, 0).turn);
  const jigsaw::Release release = model.release(board, LeftButton, 0, 0, Frame);
  ASSERT_EQ(release.join.result, Join::Joined);
  EXPECT_EQ(release.join.into, board);
  EXPECT_EQ(release.join.absorbed, 7);
  EXPECT_FALSE(release.join.groupShadow);
  EXPECT_EQ(release.join.place, QPoint(4500, 600));
  EXPECT_EQ(release.join.size, QSize(600, 450));
  EXPECT_EQ(record(board).Name, "P7");
  EXPECT_EQ(QPoint(record(board).Left, record(board).Top), QPoint(0, 0));
  EXPECT_TRUE(model.window(board).Visible);
  EXPECT_FALSE(model.window(7).Visible);
  // A piece dropped 10 pixels off its hole joins the board, which stays put.
  const jigsaw::Piece& eight = record(8);
  place(8, QPoint(4500 + 150, 600 - 150) + QPoint(eight.Left, eight.Top) * 15);
  const Join into = model.TestJoin(8);
  EXPECT_EQ(into.into, board);
  EXPECT_EQ(placeOf(board), QPoint(4500, 600));
}

TEST_F(PlayTest, APauseDuringADragPutsThePieceDownWithoutAJoin) {
  place(1, {3000, 1500});
  place(2, {-5000, 1500});
  model.press(2, LeftButton, 0, 0);
  const auto held = model.togglePause(Frame);
  EXPECT_TRUE(model.blnPause());
  ASSERT_TRUE(held);
  EXPECT_EQ(held->piece, 2);
  EXPECT_EQ(held->place, QPoint(200 - 1500, 1500));
  EXPECT_FALSE(model.blnDrag());
  EXPECT_EQ(model.JoinCount(), 1);
  EXPECT_FALSE(model.togglePause(Frame));
  // After the pause the piece no longer follows the mouse, nor does a new pause put it down.
  EXPECT_FALSE(model.move(2, 300, 300));
  EXPECT_FALSE(model.togglePause(Frame));
}

TEST_F(PlayTest, OnlyTheSecondThatEndsTheTimePutsALiftedPieceDown) {
  const struct {
    int clock;  // before the second
    bool timeUp;
  } cases[] = {{0, false}, {41, false}, {shell::TimeUpSeconds - 1, true}};
  for (const auto& c : cases) {
    SetUp();
    ticks(c.clock);
    place(1, {3000, 1500});
    place(2, {-5000, 1500});  // beyond the left edge: put down, it is pulled back
    ASSERT_TRUE(model.press(2, LeftButton, 0, 0).pickUp);
    const jigsaw::Tick tick = model.tick(Frame);
    EXPECT_EQ(model.play().seconds(), c.clock + 1);
    EXPECT_EQ(tick.timeUp, c.timeUp) << c.clock;
    EXPECT_EQ(model.blnTimeUp(), c.timeUp) << c.clock;
    EXPECT_EQ(model.play().clockRunning(), !c.timeUp) << c.clock;
    EXPECT_EQ(model.blnDrag(), !c.timeUp) << c.clock;
    EXPECT_EQ(model.JoinCount(), 1) << c.clock;
    if (!c.timeUp) {
      EXPECT_FALSE(tick.dropped) << c.clock;
      // Still in the hand: the piece follows the mouse.
      EXPECT_EQ(model.move(2, 300, 0), QPoint(-4700, 1500)) << c.clock;
      continue;
    }
    ASSERT_TRUE(tick.dropped);
    EXPECT_EQ(tick.dropped->piece, 2);
    EXPECT_EQ(tick.dropped->place, QPoint(200 - 1500, 1500));
    EXPECT_EQ(placeOf(2), tick.dropped->place);
  }
}

TEST_F(PlayTest, ANewGameStartsAfreshWhateverTheLastOneLeft) {
  const struct {
    const char* what;
    std::function<void()> end;
  } cases[] = {
      {"paused", [this] { model.togglePause(Frame); }},
      {"out of time", [this] { ticks(shell::TimeUpSeconds); }},
      {"given up", [this] { model.giveUp(); }},
      {"clock stopped", [this] { model.stopClock(); }},
      {"won",
       [this] {
         place(1, {3000, 1500});
         place(2, {4500, 1500});
         model.TestJoin(2);
       }},
      {"a piece in the hand",
       [this] {
         ticks(7);
         model.press(2, LeftButton, 0, 0);
       }},
  };
  for (const auto& c : cases) {
    SetUp();
    c.end();
    model.startGame({200, 100}, 1, true);
    EXPECT_FALSE(model.blnIdle()) << c.what;
    EXPECT_FALSE(model.blnPause()) << c.what;
    EXPECT_FALSE(model.blnTimeUp()) << c.what;
    EXPECT_TRUE(model.play().clockRunning()) << c.what;
    EXPECT_EQ(model.play().seconds(), 0) << c.what;
    EXPECT_FALSE(model.blnDrag()) << c.what;
    EXPECT_EQ(model.JoinCount(), 1) << c.what;
    EXPECT_EQ(model.PieceNum(), 0) << c.what;
    EXPECT_EQ(model.CutMode(), 1) << c.what;
    EXPECT_TRUE(model.blnRotate()) << c.what;
    // Its pieces take the mouse.
    model.addLayout(TwoSquares);
    EXPECT_TRUE(model.press(1, LeftButton, 0, 0).pickUp) << c.what;
    EXPECT_EQ(model.move(1, 150, 0), QPoint(150, 0)) << c.what;
  }
}

}  // namespace
