// Piece play on a real jigsaw window through the mouse: lifting with the drag
// shadow, the drag frame and the grasping hand, dragging, dropping inside the
// window, turning with its sound, joining and completing with the score message;
// the shape cut's pieces and board; pause and time-up during a drag.
#include <QKeyEvent>

#include "jigsaw/pieces/neighbour_lists.h"
#include "jigsaw/pieces/piece_outline.h"
#include "jigsaw/pieces/shape_cut.h"
#include "jigsaw/pieces/shape_region.h"
#include "mouse_player.h"
#include "piece_windows_fixture.h"
#include "platform/colors.h"
#include "shell/modmain.h"
#include "support/ui_helpers.h"

namespace {

using Peer = PieceWindowsPeer;
using namespace mouse_player;
using platform::pixelsToTwips;
using platform::twipsToPixels;

std::string withSound(std::string settings) {
  settings.replace(settings.find("S0"), 2, "S1");
  return settings;
}

QPoint pixels(QPoint twips) { return {twipsToPixels(twips.x()), twipsToPixels(twips.y())}; }

class PiecePlayTest : public PieceWindowsTest {
 protected:
  QPoint placeOf(int k) const { return game->model().window(k).place; }
  QPoint home(int k) const { return {record(*game, k).Left, record(*game, k).Top}; }
  const jigsaw::PieceModel& model() const { return game->model(); }

  int sounds(const QString& base) const {
    int n = 0;
    for (const auto& e : sound.entries())
      if (e.command.verb.isEmpty() && e.text.contains(base)) ++n;
    return n;
  }

  // Drags window k by the mouse so that its top-left corner lands at `to`.
  void dragTo(int k, QPoint to) {
    const std::optional<QPoint> at = reachablePoint(*game, k);
    ASSERT_TRUE(at) << k;
    drag(*game, *at, *at - game->Pic_show[k]->pos() + to);
  }

  static void key(Frm_EyesGame& g, int k) {
    QKeyEvent e(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(&g, &e);
  }

  Frm_EyesGame* game = nullptr;
};

TEST_F(PiecePlayTest, APressLiftsThePieceMovesCarryItAndTheReleasePutsItDown) {
  game = &open(settingsFor(1601));
  // The last piece loaded lies on top of its pile.
  const int k = 16;
  PictureBox* piece = game->Pic_show[k];
  PictureBox* shadow = game->Pic_show[DragShadowBox];
  const std::optional<QPoint> at = reachablePoint(*game, k);
  ASSERT_TRUE(at);
  const QPoint start = placeOf(k);

  press(*game, *at);
  EXPECT_TRUE(model().blnDrag());
  // The shadow 30 twips right and 50 down, the piece's shape, just below it.
  EXPECT_TRUE(shadow->isVisible());
  EXPECT_EQ(shadow->geometry(), QRect(pixels(start + QPoint(30, 50)), piece->size()));
  EXPECT_EQ(shadow->windowRegion(), piece->windowRegion());
  const QObjectList& order = game->children();
  EXPECT_EQ(order.indexOf(shadow) + 1, order.indexOf(piece));
  for (int other = 1; other <= 16; ++other)
    if (other != k) {
      EXPECT_LT(order.indexOf(game->Pic_show[other]), order.indexOf(shadow)) << other;
    }
  // The drag frame around the piece, in the window's back colour.
  EXPECT_TRUE(game->Shape1.visible);
  EXPECT_EQ(game->Shape1.bounds, QRect(start, piece->size() * 15));
  EXPECT_EQ(game->Shape1.borderColor, platform::colorFromNumber(0xC0C0C0));
  EXPECT_TRUE(piece->cursor() == game->dragCursor);

  moveTo(*game, *at + QPoint(40, 20));
  const QPoint moved = start + QPoint(600, 300);
  EXPECT_EQ(placeOf(k), moved);
  EXPECT_EQ(piece->pos(), pixels(moved));
  EXPECT_EQ(shadow->pos(), pixels(moved + QPoint(50, 50)));
  EXPECT_EQ(game->Shape1.bounds.topLeft(), moved);
  // The frame shows on the window, under the piece.
  EXPECT_TRUE(game->Shape1.visible);

  release(*game, *at + QPoint(40, 20));
  EXPECT_FALSE(model().blnDrag());
  EXPECT_FALSE(game->Shape1.visible);
  EXPECT_TRUE(shadow->isVisible());
  EXPECT_EQ(shadow->geometry(), QRect(pixels(moved + QPoint(50, 50)), piece->size()));
  EXPECT_TRUE(piece->cursor() == game->pieceCursor);
  EXPECT_EQ(model().JoinCount(), 1);
}

TEST_F(PiecePlayTest, ADropBeyondTheWindowsEdgeIsPulledBackWithinReach) {
  game = &open(settingsFor(1601));
  const int k = 16;
  const std::optional<QPoint> at = reachablePoint(*game, k);
  ASSERT_TRUE(at);
  const QPoint corner = game->Pic_show[k]->pos();
  drag(*game, *at, *at - corner + QPoint(-300, 20));
  const int W = game->Pic_show[k]->width() * 15;
  EXPECT_EQ(placeOf(k).x(), 200 - W);
  EXPECT_EQ(game->Pic_show[k]->x(), twipsToPixels(200 - W));
  EXPECT_EQ(game->Pic_show[DragShadowBox]->pos(), pixels(placeOf(k) + QPoint(50, 50)));
}

TEST_F(PiecePlayTest, ARightPressTurnsAQuarterWithItsSoundOnlyWithRotationOn) {
  game = &open(settingsFor(1601));
  struct Case {
    bool rotate, soundOn;
    int angle, turnSounds;
  };
  for (const Case& c : {Case{true, true, 90, 1}, Case{true, false, 90, 0}, Case{false, true, 0, 0}}) {
    std::string settings = settingsFor(1601, c.rotate);
    if (c.soundOn) settings = withSound(settings);
    Peer::startGame(*game, settings);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sound.clear();
    // Scripted turns of 0 at the scatter leave every piece upright.
    const std::optional<QPoint> at = reachablePoint(*game, 16);
    ASSERT_TRUE(at);
    const QSize size = game->Pic_show[16]->size();
    click(*game, *at, Qt::RightButton);
    EXPECT_EQ(record(*game, 16).Angle, c.angle);
    EXPECT_EQ(game->Pic_show[16]->size(), c.angle ? size.transposed() : size);
    EXPECT_EQ(sounds(Modmain::SoundRotate), c.turnSounds);
    if (c.turnSounds) {
      EXPECT_EQ(sound.entries().back().text, "playSoundOnce " + Modmain::SoundRotate + " 0x2011");
    }
    EXPECT_FALSE(model().blnDrag());
    // A right click on a piece opens no menu.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

TEST_F(PiecePlayTest, ADoubleRightClickTurnsTwice) {
  // The second press of a double click is a press like any other: quick turns all count.
  game = &open(withSound(settingsFor(1601, true)));
  sound.clear();
  const std::optional<QPoint> at = reachablePoint(*game, 16);
  ASSERT_TRUE(at);
  const QSize size = game->Pic_show[16]->size();
  doubleClick(*game, *at, Qt::RightButton);
  EXPECT_EQ(record(*game, 16).Angle, 180);
  EXPECT_EQ(game->Pic_show[16]->size(), size);
  EXPECT_EQ(sounds(Modmain::SoundRotate), 2);
}

TEST_F(PiecePlayTest, APieceDroppedInPlaceJoinsItsNeighbourIntoOneWindowShowingTheirPicture) {
  game = &open(withSound(settingsFor(1601)));
  // Pieces 15 and 16, neighbours in the bottom row, lie on top of their piles.
  const QPoint spot(200, 150);
  dragTo(15, spot);
  sound.clear();
  dragTo(16, spot + home(16) - home(15) + QPoint(3, -2));
  EXPECT_EQ(model().JoinCount(), 2);
  EXPECT_FALSE(game->Pic_show[16]->isVisible());
  PictureBox* group = game->Pic_show[15];
  EXPECT_EQ(group->pos(), spot);
  EXPECT_EQ(record(*game, 15).Name, "P15P16");
  const QRegion both = (jigsaw::shapeRegion(record(*game, 15).Shape, record(*game, 15).Pts) |
                        jigsaw::shapeRegion(record(*game, 16).Shape, record(*game, 16).Pts))
                           .translated(-home(15));
  EXPECT_EQ(group->windowRegion(), both);
  EXPECT_EQ(group->size(), both.boundingRect().size());
  const QImage& seamed = game->Pic_show[WholePictureBox]->image();
  EXPECT_EQ(wrongPixels(*game, 15, seamed, seamed), 0);
  // The group's shadow 50 twips right and down, just below it.
  PictureBox* shadow = game->Pic_show[DragShadowBox];
  EXPECT_TRUE(shadow->isVisible());
  EXPECT_EQ(shadow->geometry(), QRect(pixels(placeOf(15) + QPoint(50, 50)), group->size()));
  EXPECT_EQ(shadow->windowRegion(), both);
  EXPECT_EQ(sounds(Modmain::SoundTogether), 1);
  EXPECT_EQ(sound.entries().back().text.left(14), "playSoundOnce ");
}

TEST_F(PiecePlayTest, ReleasingTheOtherButtonDuringADragKeepsThePieceInTheHand) {
  game = &open(settingsFor(1601));
  const QPoint spot(200, 150);
  dragTo(15, spot);
  const std::optional<QPoint> at = reachablePoint(*game, 16);
  ASSERT_TRUE(at);
  const QPoint to = *at - game->Pic_show[16]->pos() + spot + home(16) - home(15);
  press(*game, *at);
  moveTo(*game, to);
  press(*game, to, Qt::RightButton);
  release(*game, to, Qt::RightButton);
  EXPECT_EQ(model().JoinCount(), 1);
  EXPECT_TRUE(model().blnDrag());
  EXPECT_TRUE(game->Shape1.visible);
  EXPECT_TRUE(game->Pic_show[16]->cursor() == game->dragCursor);
  release(*game, to);
  EXPECT_EQ(model().JoinCount(), 2);
  EXPECT_FALSE(game->Shape1.visible);
  EXPECT_EQ(record(*game, 15).Name, "P15P16");
}

TEST_F(PiecePlayTest, APauseDuringADragPutsThePieceDownAndTheMouseNoLongerCarriesIt) {
  game = &open(settingsFor(1601));
  const std::optional<QPoint> at = reachablePoint(*game, 16);
  ASSERT_TRUE(at);
  press(*game, *at);
  moveTo(*game, *at + QPoint(30, 30));
  const QPoint held = placeOf(16);
  key(*game, Qt::Key_F3);
  ASSERT_TRUE(game->blnPause());
  EXPECT_FALSE(model().blnDrag());
  EXPECT_FALSE(game->Shape1.visible);
  EXPECT_EQ(placeOf(16), held);
  EXPECT_TRUE(game->Pic_show[DragShadowBox]->isVisible());
  EXPECT_EQ(game->Pic_show[DragShadowBox]->pos(), pixels(held + QPoint(50, 50)));
  EXPECT_TRUE(game->Pic_show[16]->cursor() == game->pieceCursor);
  // The release during the pause is ignored; after it, moves carry nothing.
  release(*game, *at + QPoint(30, 30));
  key(*game, Qt::Key_F3);
  ASSERT_FALSE(game->blnPause());
  game->Pic_show_MouseMove(16, 0, 0, 900, 900);
  EXPECT_EQ(placeOf(16), held);
  EXPECT_EQ(game->Pic_show[16]->pos(), pixels(held));
}

TEST_F(PiecePlayTest, TimeUpDuringADragTakesTheDragFrameAway) {
  game = &open(settingsFor(1601));
  const std::optional<QPoint> at = reachablePoint(*game, 16);
  ASSERT_TRUE(at);
  press(*game, *at);
  ASSERT_TRUE(model().blnDrag());
  ASSERT_TRUE(game->Shape1.visible);
  Peer::clockAt(*game, 9998);
  EXPECT_TRUE(testing_ui::answerNextModal([&] { game->Timer1_Timer(); },
                                          [](QWidget* box) { testing_ui::pressButton(box, "OK"); }));
  EXPECT_FALSE(model().blnDrag());
  EXPECT_FALSE(game->Shape1.visible);
  // The release after the time-up is ignored: nothing joins, nothing moves.
  const QPoint place = placeOf(16);
  release(*game, *at + QPoint(10, 10));
  EXPECT_EQ(placeOf(16), place);
}

// A shape cut of square frames in cells of 70 x 50.
const std::string ShapeSettings = "G1,BE0132768,D1,R0,M1,S1,P3,";

TEST_F(PiecePlayTest, TheShapeCutShowsEachShapeAndTheBoardWithItsHolesInItsFrame) {
  game = &open(settingsFor(1601));
  Peer::startGame(*game, ShapeSettings);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const PictureBox* whole = game->Pic_show[WholePictureBox];
  const jigsaw::ShapeGrid grid = jigsaw::shapeGrid(whole->size(), {70, 50});
  const int board = model().PieceNum();
  ASSERT_EQ(board, grid.cols * grid.rows + 1);
  ASSERT_GT(board, 10);

  // Every outline of every shape, the holes' included, ORed into the picture.
  QImage expected = whole->picture();
  QRegion shapes;
  for (int k = 1; k < board; ++k) {
    const jigsaw::Piece& piece = record(*game, k);
    EXPECT_EQ(piece.Shape, "A2P3A2");
    const QRegion region = jigsaw::shapeRegion(piece.Shape, piece.Pts);
    jigsaw::orOutline(expected, piece, region.boundingRect(), jigsaw::Outline::EveryPrimitive);
    shapes |= region;
    EXPECT_TRUE(game->Pic_show[k]->isVisible());
    EXPECT_EQ(game->Pic_show[k]->windowRegion(), region.translated(-home(k)));
  }
  EXPECT_EQ(whole->image(), expected);
  for (int k = 1; k < board; ++k) EXPECT_EQ(wrongPixels(*game, k, expected, expected), 0) << k;

  // The board: the whole picture with its seams, a hole per shape, in the target
  // area with its shadow below it.
  PictureBox* B = game->Pic_show[board];
  EXPECT_TRUE(B->isVisible());
  EXPECT_EQ(B->size(), whole->size());
  EXPECT_EQ(B->image(), expected);
  EXPECT_EQ(B->windowRegion(), QRegion(whole->rect()).subtracted(shapes));
  EXPECT_EQ(B->pos(), pixels({game->geometryTwips().width() - 1600 - whole->width() * 15, 500}));
  EXPECT_EQ(placeOf(board), QPoint(pixelsToTwips(B->x()), pixelsToTwips(B->y())));
  PictureBox* boardShadow = game->Pic_show[board + 1];
  ASSERT_NE(boardShadow, nullptr);
  EXPECT_EQ(boardShadow->pos(), B->pos() + QPoint(2, 2));
  EXPECT_EQ(record(*game, board).Name, "");
  EXPECT_EQ(model().piece(0).Near.size(), jigsaw::allPiecesList(board).size());
}

TEST_F(PiecePlayTest, TheBoardTakesNoPressAndAbsorbsAShapeDroppedInItsHole) {
  game = &open(settingsFor(1601));
  Peer::startGame(*game, ShapeSettings);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const int board = model().PieceNum();
  PictureBox* B = game->Pic_show[board];
  const QPoint boardPos = B->pos();
  // A press on the board lifts nothing and turns nothing.
  const std::optional<QPoint> onBoard = reachablePoint(*game, board);
  ASSERT_TRUE(onBoard);
  press(*game, *onBoard);
  EXPECT_FALSE(model().blnDrag());
  EXPECT_FALSE(game->Shape1.visible);
  release(*game, *onBoard);
  EXPECT_EQ(model().JoinCount(), 1);

  const int k = board - 1;  // the last shape lies on top of its pile
  const QRegion before = B->windowRegion();
  sound.clear();
  dragTo(k, boardPos + home(k) + QPoint(-5, 4));
  EXPECT_EQ(model().JoinCount(), 2);
  EXPECT_FALSE(game->Pic_show[k]->isVisible());
  EXPECT_EQ(B->pos(), boardPos);
  EXPECT_EQ(B->windowRegion(), before | game->Pic_show[k]->windowRegion().translated(home(k)));
  EXPECT_EQ(B->image(), game->Pic_show[WholePictureBox]->image());
  EXPECT_FALSE(game->Pic_show[DragShadowBox]->isVisible());
  EXPECT_EQ(record(*game, board).Name, "P" + std::to_string(k));
  EXPECT_EQ(sounds(Modmain::SoundTogether), 1);
}

class CompletionTest : public PiecePlayTest {
 protected:
  // The picture cut in three upright strips lying apart; the clock at `seconds`.
  void start(const std::string& settings, int seconds) {
    game = &open(settingsFor(1601));
    Peer::customGame(*game, settings, "W300,H100,P3,VA2,0,0,100,100,VA2,100,0,200,100,VA2,200,0,300,100,",
                     {{50, 60}, {100, 300}, {400, 300}}, seconds);
    sound.clear();
  }
  // Drops the second and third strips beside the first.
  void finish() {
    const QPoint first = game->Pic_show[1]->pos();
    dragTo(2, first + home(2) - home(1));
    dragTo(3, first + home(3) - home(1));
  }
};

TEST_F(CompletionTest, TheLastJoinPlaysSuccessStopsTheClockAndShowsTheScore) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn);
    start(soundOn ? withSound(settingsFor(1601)) : settingsFor(1601), 123);
    ASSERT_TRUE(game->Timer1->isActive());
    MessageWatcher messages;
    finish();
    EXPECT_EQ(model().JoinCount(), 3);
    EXPECT_TRUE(model().blnIdle());
    EXPECT_FALSE(game->Timer1->isActive());
    ASSERT_EQ(messages.texts.size(), 1u);
    // 19999 - 4 x 123 + 99 x 3.
    EXPECT_EQ(messages.texts[0], "Well done! Spend 123 sec., Score 19804.");
    EXPECT_EQ(messages.titles[0], "Congratulate");
    // One join sound for the first join, the success sound for the last.
    EXPECT_EQ(sounds(Modmain::SoundTogether), soundOn ? 1 : 0);
    EXPECT_EQ(sounds(Modmain::SoundSuccess), soundOn ? 1 : 0);
    // The finished picture stays, and no join follows.
    EXPECT_EQ(game->Pic_show[1]->windowRegion(), QRegion(game->Pic_show[WholePictureBox]->rect()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    game->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(CompletionTest, AScoreOfExactlyZeroShowsNoMessageAndANegativeOneIsShown) {
  // 19999 + 99 x 3 = 4 x 5074.
  start(settingsFor(1601), 5074);
  {
    MessageWatcher messages;
    finish();
    EXPECT_TRUE(model().blnIdle());
    EXPECT_FALSE(game->Timer1->isActive());
    EXPECT_TRUE(messages.texts.empty());
  }
  // The last second before the time is up.
  start(settingsFor(1601), 9998);
  MessageWatcher messages;
  finish();
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "Well done! Spend 9998 sec., Score -19696.");
}

}  // namespace
