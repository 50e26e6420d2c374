// The piece model without a window: building records from a layout, quarter turns
// of pieces and groups, and the scatter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "jigsaw/patterns/layout_generators.h"
#include "jigsaw/pieces/piece_model.h"
#include "jigsaw/pieces/piece_model_peer.h"
#include "jigsaw/pieces/shape_region.h"
#include "support/scripted_random.h"

using jigsaw::PieceModel;
using jigsaw::PieceModelPeer;

namespace {

const double AlmostOne = std::nextafter(1.0, 0.0);

class PieceModelTest : public ::testing::Test {
 protected:
  platform::ScriptedRandom random{{0.5}};
  PieceModel model{random};

  // Everything a turn may change, to compare a piece before and after.
  struct Snapshot {
    std::vector<jigsaw::Piece> pieces;
    std::vector<jigsaw::PieceWindow> windows;
  };
  Snapshot snapshot() const { return {model.Pieces(), model.windows()}; }
  static void expectSame(const Snapshot& a, const Snapshot& b) {
    ASSERT_EQ(a.pieces.size(), b.pieces.size());
    for (std::size_t k = 0; k < a.pieces.size(); ++k) {
      const jigsaw::Piece &x = a.pieces[k], &y = b.pieces[k];
      EXPECT_EQ(x.Left, y.Left) << k;
      EXPECT_EQ(x.Top, y.Top) << k;
      EXPECT_EQ(x.Angle, y.Angle) << k;
      EXPECT_EQ(x.Pts, y.Pts) << k;
      EXPECT_EQ(x.Name, y.Name) << k;
      EXPECT_EQ(a.windows[k].size, b.windows[k].size) << k;
    }
  }
};

TEST_F(PieceModelTest, RecordsFromALayoutTileTheFourByFourGridOn530Pixels) {
  std::string desc;
  CutSquares16(desc, random);
  model.startGame({530, 530}, 0, false);
  const auto built = model.addLayout(desc);
  ASSERT_EQ(built.size(), 16u);
  EXPECT_EQ(model.PieceNum(), 16);
  ASSERT_EQ(model.Pieces().size(), 17u);
  // Column edges at 0, 132 (132.5), 265, 398 (397.5) and 530.
  const int lefts[] = {0, 132, 265, 398}, widths[] = {132, 133, 133, 132};
  QRegion covered;
  for (const auto& piece : built) {
    const jigsaw::Piece& record = model.piece(piece.index);
    const int column = (piece.index - 1) % 4, row = (piece.index - 1) / 4;
    EXPECT_EQ(record.Name, "P" + std::to_string(piece.index));
    EXPECT_EQ(record.Shape, "C5");
    EXPECT_EQ(record.Angle, 0);
    EXPECT_EQ(record.Pts.size(), 6u);
    EXPECT_EQ(record.Near, "");
    EXPECT_EQ(QPoint(record.Left, record.Top), QPoint(lefts[column], lefts[row]));
    EXPECT_EQ(piece.box, QRect(lefts[column], lefts[row], widths[column], widths[row]));
    EXPECT_EQ(model.window(piece.index).size, piece.box.size());
    EXPECT_EQ(piece.region, QRegion(0, 0, widths[column], widths[row]));
    const QRegion home = piece.region.translated(record.Left, record.Top);
    EXPECT_TRUE((covered & home).isEmpty()) << piece.index;
    covered |= home;
  }
  EXPECT_EQ(covered, QRegion(0, 0, 530, 530));
}

TEST_F(PieceModelTest, ANewCutForgetsTheOldPiecesAndCountsStayBelowTheWholePicturesIndex) {
  std::string desc = "W10,H10,P2000,";
  for (int k = 0; k < 2000; ++k) desc += "VA2,0,0,1,1,";
  model.startGame({100, 100}, 0, false);
  model.addLayout(desc);
  EXPECT_EQ(model.PieceNum(), jigsaw::MaxPieceNum);
  // Room for the board's shadow after the last piece, below the whole picture.
  EXPECT_LT(jigsaw::boardShadowBox(model.PieceNum()), jigsaw::WholePictureBox);
  model.startGame({100, 100}, 0, false);
  EXPECT_EQ(model.PieceNum(), 0);
  EXPECT_EQ(model.Pieces().size(), 1u);
  EXPECT_EQ(model.windows().size(), 1u);
}

// A piece of 40 x 30 pixels at home (100, 50) in a picture of 400 x 300.
class TurnTest : public PieceModelTest {
 protected:
  void SetUp() override {
    model.startGame({400, 300}, 0, false);
    model.addLayout("W400,H300,P2,VA2,100,50,140,80,VC4,0,0,30,10,5,20,0,0");
  }
};

TEST_F(TurnTest, AQuarterTurnMovesHomeSwapsTheSizeAndTurnsThePoints) {
  const auto turn = model.turn(90, 1);
  ASSERT_TRUE(turn);
  const jigsaw::Piece& record = model.piece(1);
  EXPECT_EQ(QPoint(record.Left, record.Top), QPoint(220, 100));
  EXPECT_EQ(record.Angle, 90);
  EXPECT_EQ(model.window(1).size, QSize(30, 40));
  EXPECT_EQ(turn->piece, 1);
  EXPECT_EQ(turn->angle, 90);  // shown from the picture turned 90, 300 x 400 pixels
  EXPECT_EQ(turn->source, QRect(220, 100, 30, 40));
  EXPECT_EQ(turn->region, QRegion(0, 0, 30, 40));
  // (x, y) goes to (300 - y, x): the corners (100, 50) and (140, 80).
  EXPECT_EQ(record.Pts[1], QPoint(250, 100));
  EXPECT_EQ(record.Pts[2], QPoint(220, 140));
  EXPECT_EQ(jigsaw::shapeRegion(record.Shape, record.Pts), QRegion(220, 100, 30, 40));
}

TEST_F(TurnTest, NoTurnAndNoPieceChangeNothing) {
  const Snapshot before = snapshot();
  for (const auto& [angle, piece] : std::vector<std::pair<int, int>>{{0, 1}, {360, 1}, {90, 0}, {90, -1}, {90, 3}, {45, 1}}) {
    EXPECT_FALSE(model.turn(angle, piece)) << angle << " " << piece;
  }
  expectSame(before, snapshot());
}

TEST_F(TurnTest, FourQuarterTurnsGiveEverythingBackAndTwoMakeAHalfTurn) {
  for (int piece : {1, 2}) {
    const Snapshot start = snapshot();
    QRegion startRegion;
    for (int i = 0; i < 4; ++i) {
      const auto turn = model.turn(90, piece);
      ASSERT_TRUE(turn);
      if (i == 3) startRegion = turn->region;
    }
    expectSame(start, snapshot());
    EXPECT_EQ(startRegion, jigsaw::shapeRegion(start.pieces[piece].Shape, start.pieces[piece].Pts)
                               .translated(-start.pieces[piece].Left, -start.pieces[piece].Top));

    model.turn(90, piece);
    model.turn(90, piece);
    const Snapshot twice = snapshot();
    model.turn(180, piece);  // back to 0
    model.turn(180, piece);
    expectSame(twice, snapshot());
    const jigsaw::Piece& before = start.pieces[static_cast<std::size_t>(piece)];
    const QSize size = start.windows[static_cast<std::size_t>(piece)].size;
    // Wf - w - X0, Hf - h - Y0, size kept.
    EXPECT_EQ(QPoint(twice.pieces[piece].Left, twice.pieces[piece].Top),
              QPoint(400 - size.width() - before.Left, 300 - size.height() - before.Top));
    EXPECT_EQ(twice.windows[static_cast<std::size_t>(piece)].size, size);
    model.turn(180, piece);
  }
  // Three quarters at once equal three quarter turns.
  model.turn(270, 2);
  const Snapshot once = snapshot();
  model.turn(90, 2);
  for (int i = 0; i < 3; ++i) model.turn(90, 2);
  expectSame(once, snapshot());
}

TEST_F(PieceModelTest, AGroupTurnsAsOneBodyAndOnlyItsOwnRecordTakesTheNewHome) {
  std::string desc;
  CutSquares16(desc, random);
  model.startGame({400, 400}, 0, false);
  model.addLayout(desc);
  // Pieces 1, 2 and 5 joined into window 1 by hand: an L of three squares.
  PieceModelPeer::piece(model, 1).Name = "P1P2P5";
  PieceModelPeer::window(model, 1).size = {200, 200};
  const jigsaw::Piece two = model.piece(2), five = model.piece(5);

  const auto turn = model.turn(90, 1);
  ASSERT_TRUE(turn);
  EXPECT_EQ(model.piece(1).Angle, 90);
  EXPECT_EQ(QPoint(model.piece(1).Left, model.piece(1).Top), QPoint(200, 0));
  EXPECT_EQ(turn->source, QRect(200, 0, 200, 200));
  // Piece 1 lands top right, 5 top left, 2 bottom right of the turned box.
  EXPECT_EQ(turn->region, QRegion(0, 0, 200, 100) | QRegion(100, 100, 100, 100));
  const QRegion inPicture = turn->region.translated(200, 0);
  QRegion members;
  for (int m : {1, 2, 5}) members |= jigsaw::shapeRegion(model.piece(m).Shape, model.piece(m).Pts);
  EXPECT_EQ(members, inPicture);
  EXPECT_EQ(jigsaw::shapeRegion(model.piece(2).Shape, model.piece(2).Pts), QRegion(300, 100, 100, 100));
  for (const auto& [member, old] : {std::pair{2, two}, std::pair{5, five}}) {
    const jigsaw::Piece& now = model.piece(member);
    EXPECT_EQ(now.Angle, old.Angle);
    EXPECT_EQ(now.Left, old.Left);
    EXPECT_EQ(now.Top, old.Top);
    EXPECT_NE(now.Pts, old.Pts);
  }
  // Turned on round, the group is back where it began.
  for (int i = 0; i < 3; ++i) model.turn(90, 1);
  EXPECT_EQ(model.piece(2).Pts, two.Pts);
  EXPECT_EQ(model.piece(5).Pts, five.Pts);
}

// The example window: 15360 x 11000 twips, picture 8000 x 6000 twips.
const jigsaw::ScatterArea Example{15360, 11000, 8000, 6000, {15360, 11000}};

class ScatterTest : public PieceModelTest {
 protected:
  // n small pieces (15 x 15 pixels, 225 twips) on a picture of 533 x 400 pixels.
  void cut(int n, int cutMode = 0, bool rotate = false) {
    std::string desc = "W533,H400,P" + std::to_string(n) + ",";
    for (int k = 0; k < n; ++k) desc += "VA2,0,0,15,15,";
    model.startGame({533, 400}, cutMode, rotate);
    model.addLayout(desc);
  }
};

TEST_F(ScatterTest, EvenPiecesBesideTheTargetAreaOddPiecesBelowIt) {
  const jigsaw::ScatterRanges r = jigsaw::scatterRanges(Example);
  EXPECT_EQ((std::vector<int>{r.A, r.B, r.C, r.D, r.E}), (std::vector<int>{4360, 6500, 11360, 3000, 6000}));
  cut(4);
  struct Case {
    double r;
    QPoint odd, even;
  };
  for (const Case& c : {Case{0.0, {0, 6500}, {0, 500}}, Case{AlmostOne, {11359, 9499}, {4359, 6999}},
                        Case{0.5, {5680, 8000}, {2180, 3750}}}) {
    random.play({c.r});
    const auto steps = model.scatter(Example);
    ASSERT_EQ(steps.size(), 4u);
    for (const auto& step : steps) {
      EXPECT_FALSE(step.turn);
      EXPECT_EQ(step.place, step.piece % 2 ? c.odd : c.even) << c.r << " piece " << step.piece;
      EXPECT_EQ(model.window(step.piece).place, step.place);
    }
  }
  // A picture so wide that Width - PW - 3000 is below 1000.
  EXPECT_EQ(jigsaw::scatterRanges({15360, 11000, 11500, 6000, {15360, 11000}}).A, 13360);
  EXPECT_EQ(jigsaw::scatterRanges({15360, 11000, 11360, 6000, {15360, 11000}}).A, 1000);
}

TEST_F(ScatterTest, TwoDrawsAPieceThreeWithRotationAndTwoForTheBoard) {
  struct Case {
    bool rotate;
    int cutMode;
    std::size_t draws;
  };
  for (const Case& c : {Case{false, 0, 10}, Case{true, 0, 15}, Case{true, 1, 14}, Case{false, 1, 10}}) {
    cut(5, c.cutMode, c.rotate);
    random.clearLog();
    model.scatter(Example);
    EXPECT_EQ(random.draws(), c.draws) << c.rotate << " " << c.cutMode;
  }
}

TEST_F(ScatterTest, TurnsAreDrawnFirstAndAreQuarterTurns) {
  cut(2, 0, true);
  // Piece 1: turn 0.3 (90), places 0 and 0; piece 2: turn 0.99 (270), places 0, 0.
  random.play({0.3, 0.0, 0.0, 0.99, 0.0, 0.0});
  const auto steps = model.scatter(Example);
  ASSERT_TRUE(steps[0].turn && steps[1].turn);
  EXPECT_EQ(model.piece(1).Angle, 90);
  EXPECT_EQ(model.piece(2).Angle, 270);
  EXPECT_EQ(steps[0].place, QPoint(0, 6500));
  // A draw that gives no turn turns nothing.
  random.play({0.1, 0.0, 0.0});
  const auto again = model.scatter(Example);
  EXPECT_FALSE(again[0].turn);
  EXPECT_EQ(model.piece(1).Angle, 90);
}

TEST_F(ScatterTest, PiecesLandInsideASmallWindowWhateverItsRanges) {
  // Narrow and short for its picture: A, C and D are negative.
  const jigsaw::ScatterArea areas[] = {
      {1800, 3000, 1500, 2000, {1700, 2600}},      // every range negative
      {3900, 8000, 3000, 6000, {3800, 7500}},      // C and D negative
      {15360, 11000, 8000, 6000, {15200, 10400}},  // a framed window: the bottom band runs under the frame
      {200, 200, 8000, 6000, {100, 100}},          // smaller than a piece
  };
  // Pieces of 225 x 225 and a tall one of 450 x 1500 twips.
  std::string desc = "W533,H400,P4,VA2,0,0,15,15,VA2,0,0,15,15,VA2,0,0,30,100,VA2,0,0,30,100,";
  for (const auto& area : areas) {
    model.startGame({533, 400}, 0, false);
    model.addLayout(desc);
    for (double r : {0.0, 0.5, AlmostOne}) {
      random.play({r});
      for (const auto& step : model.scatter(area)) {
        const QSize size = model.window(step.piece).size * 15;
        const QRect client(QPoint(), area.client);
        const QRect piece(step.place, size);
        if (size.width() <= area.client.width() && size.height() <= area.client.height())
          EXPECT_TRUE(client.contains(piece)) << area.Width << " r " << r << " piece " << step.piece;
        else
          EXPECT_EQ(step.place, QPoint(0, 0));
      }
    }
  }
}

}  // namespace
