// The shape cut on the model: the grid that key D chooses, one shape piece per
// cell in column order, and the board with a hole per shape as the last piece.
#include <gtest/gtest.h>

#include <string>

#include "jigsaw/pieces/neighbour_lists.h"
#include "jigsaw/pieces/piece_model.h"
#include "jigsaw/pieces/shape_cut.h"
#include "jigsaw/pieces/shape_region.h"
#include "support/scripted_random.h"

using jigsaw::PieceModel;

namespace {

class ShapeCutTest : public ::testing::Test {
 protected:
  platform::ScriptedRandom random{{0.5}};
  PieceModel model{random};

  std::vector<jigsaw::BuiltPiece> cut(QSize picture, int keyD, int keyP, std::vector<double> script,
                                      bool rotate = false) {
    random.play(std::move(script));
    model.startGame(picture, 1, rotate);
    return model.cutShapes(keyD, keyP);
  }
};

TEST(ShapeGrid, CellsColumnsRowsAndMarginsOfTheTwoExamplePictures) {
  struct Case {
    QSize picture;
    int sizeIndex;
    int cols, rows;
    QPoint margin;
  };
  const Case cases[] = {
      {{600, 450}, 0, 5, 5, {0, 0}},   {{600, 450}, 1, 6, 6, {30, 15}}, {{600, 450}, 2, 7, 7, {20, 15}},
      {{600, 450}, 3, 8, 9, {20, 0}},  {{600, 450}, 4, 9, 9, {12, 9}},  {{533, 400}, 3, 7, 8, {21, 0}},
      {{100, 80}, 0, 0, 0, {50, 40}},
  };
  for (const Case& c : cases) {
    const jigsaw::ShapeGrid g = jigsaw::shapeGrid(c.picture, jigsaw::cellSize(c.sizeIndex));
    EXPECT_EQ(g.cols, c.cols) << c.picture.width() << " " << c.sizeIndex;
    EXPECT_EQ(g.rows, c.rows) << c.picture.width() << " " << c.sizeIndex;
    EXPECT_EQ(g.margin, c.margin) << c.picture.width() << " " << c.sizeIndex;
  }
  EXPECT_EQ(jigsaw::cellSize(0), QSize(120, 90));
  EXPECT_EQ(jigsaw::cellSize(4), QSize(64, 48));
}

TEST_F(ShapeCutTest, KeyDChoosesTheCellSizeAndEveryCellGetsOnePieceThenTheBoard) {
  struct Case {
    int keyD;
    double r;  // the draw of the size, where key D draws one
    int pieceNum;
  };
  // 600 x 450: 26, 37, 50 for the large sizes, 73 for 70 x 50, 82 for 64 x 48.
  const Case cases[] = {{0, 0.0, 26}, {0, 0.4, 37}, {0, 0.7, 50}, {1, 0.7, 73}, {3, 0.0, 73},
                        {2, 0.0, 82}, {4, 0.7, 82},
                        // A hand-edited D outside 0 to 4 counts as 0.
                        {5, 0.0, 26}, {-1, 0.4, 37}, {12, 0.7, 50}};
  for (const Case& c : cases) {
    const auto built = cut({600, 450}, c.keyD, 2, {c.r});
    EXPECT_EQ(model.PieceNum(), c.pieceNum) << c.keyD << " " << c.r;
    ASSERT_EQ(static_cast<int>(built.size()), c.pieceNum);
    EXPECT_EQ(built.back().index, c.pieceNum);
    // Key D = 0 draws the size once, before the first shape; each square reseeds
    // and draws its size.
    const bool draws = c.keyD < 1 || c.keyD > 4;
    std::string log = draws ? "r" : "";
    for (int k = 1; k < c.pieceNum; ++k) log += "Rr";
    EXPECT_EQ(random.log(), log) << c.keyD;
  }
}

TEST_F(ShapeCutTest, TheModelDrawsOnlyFromTheSourceItWasGiven) {
  // Installed over the model's source: a draw through the shared one lands here.
  platform::ScriptedRandom shared({0.5});
  cut({600, 450}, 0, 0, {0.3, 0.8}, true);
  model.scatter({15360, 11000, 8000, 6000, {15360, 11000}});
  EXPECT_GT(random.draws(), 0u);
  EXPECT_GT(random.reseeds(), 0u);
  EXPECT_EQ(shared.log(), "");
}

TEST_F(ShapeCutTest, PiecesAreCutColumnByColumnWithinTheirCells) {
  // 533 x 400 in cells of 70 x 50: 7 columns of 8, margins 21 and 0.
  const auto built = cut({533, 400}, 1, 0, {0.1, 0.6, 0.3, 0.9, 0.45});
  ASSERT_EQ(model.PieceNum(), 57);
  for (int i = 1; i <= 7; ++i) {
    for (int j = 1; j <= 8; ++j) {
      const int k = (i - 1) * 8 + j;
      const QRect cell(21 + (i - 1) * 70, (j - 1) * 50, 70, 50);
      const jigsaw::Piece& record = model.piece(k);
      EXPECT_TRUE(cell.contains(built[static_cast<std::size_t>(k - 1)].box)) << k;
      EXPECT_EQ(record.Name, "P" + std::to_string(k));
      EXPECT_EQ(record.Angle, 0);
      EXPECT_EQ(record.Near, "");
      EXPECT_EQ(QPoint(record.Left, record.Top), built[static_cast<std::size_t>(k - 1)].box.topLeft());
      EXPECT_EQ(static_cast<int>(record.Pts.size()), jigsaw::pointCount(record.Shape) + 1) << record.Shape;
    }
  }
  // Piece 9 lies in column 2, row 1.
  EXPECT_TRUE(QRect(91, 0, 70, 50).contains(built[8].box));
}

TEST_F(ShapeCutTest, TheBoardIsThePictureWithAHolePerShapeAndAnEmptyRecord) {
  for (int keyP = 1; keyP <= 11; ++keyP) {
    SCOPED_TRACE(keyP);
    const auto built = cut({533, 400}, 2, keyP, {0.2, 0.8, 0.55, 0.05});
    const int board = model.PieceNum();
    const jigsaw::Piece& record = model.piece(board);
    EXPECT_EQ(record.Name, "");
    EXPECT_EQ(record.Shape, "");
    EXPECT_TRUE(record.Pts.empty());
    EXPECT_EQ(QPoint(record.Left, record.Top), QPoint(0, 0));
    EXPECT_EQ(model.window(board).size, QSize(533, 400));
    EXPECT_EQ(built.back().box, QRect(0, 0, 533, 400));
    // Shapes and board tile the picture: a frame's inner part stays with the board.
    QRegion all = built.back().region;
    for (int k = 1; k < board; ++k) {
      const jigsaw::Piece& piece = model.piece(k);
      const QRegion home = jigsaw::shapeRegion(piece.Shape, piece.Pts);
      EXPECT_EQ(home, built[static_cast<std::size_t>(k - 1)].region.translated(piece.Left, piece.Top));
      EXPECT_TRUE((all & home).isEmpty()) << k;
      all |= home;
    }
    EXPECT_EQ(all, QRegion(0, 0, 533, 400));
    EXPECT_EQ(model.window(board).region, built.back().region);
  }
}

TEST_F(ShapeCutTest, PercentOfTheCellRoundsToTheNearestPixelHalvesToEven) {
  // Octagons in cells of 70 x 50 at margin 21: a = b = 5 (draw 0.07), then a = b = 15
  // (draw 0.235). 15 % of 70 is 10.5 -> 10, 35 % is 24.5 -> 24, 25 % is 17.5 -> 18;
  // 15 % of 50 is 7.5 -> 8, 50 % of 70 is 35.
  cut({533, 400}, 1, 6, {0.07, 0.07, 0.235, 0.235});
  const auto& one = model.piece(1).Pts;
  EXPECT_EQ(one[1], QPoint(21 + 10, 0));
  EXPECT_EQ(one[2], QPoint(21 + 24, 0));
  EXPECT_EQ(one[3], QPoint(21 + 70, 8));
  const auto& two = model.piece(2).Pts;
  EXPECT_EQ(two[1], QPoint(21 + 18, 50));
  EXPECT_EQ(two[2], QPoint(21 + 32, 50));  // 45 % is 31.5 -> 32
  EXPECT_EQ(two[3], QPoint(21 + 70, 50 + 12));  // 25 % of 50 is 12.5 -> 12
  EXPECT_EQ(jigsaw::pointCount(model.piece(1).Shape), 8);
}

TEST_F(ShapeCutTest, APictureSmallerThanACellLeavesTheBoardAlone) {
  const auto built = cut({100, 80}, 0, 0, {0.0});
  EXPECT_EQ(model.PieceNum(), 1);
  ASSERT_EQ(built.size(), 1u);
  EXPECT_EQ(built[0].region, QRegion(0, 0, 100, 80));
  EXPECT_TRUE(model.isBoard(1));
}

TEST_F(ShapeCutTest, EveryPieceTheBoardIncludedIsACandidateOfEveryOther) {
  cut({600, 450}, 0, 0, {0.0});
  model.setNearLists(9999);
  EXPECT_EQ(model.piece(0).Near, jigsaw::allPiecesList(26));
  EXPECT_EQ(model.piece(0).Near.substr(model.piece(0).Near.size() - 4), "P26_");
}

}  // namespace
