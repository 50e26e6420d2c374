// The piece windows on a real jigsaw window: cut from every pattern code, the
// seams in the whole picture, the scatter inside the window and quarter turns of
// single pieces and groups.
#include "jigsaw/pieces/piece_outline.h"
#include "jigsaw/pieces/shape_region.h"
#include "piece_windows_fixture.h"
#include "platform/numbers.h"

namespace {

using Peer = PieceWindowsPeer;

// Expected piece counts in the order the loop below visits codes: 1601 to 1611, then 3601 to 3611,
// then 6401 to 6411, eleven per level, read through codeNumber.
const int PieceCounts[] = {16, 16, 18, 20, 20, 20, 18, 18, 27, 18, 24, 36, 36, 40, 45, 36, 45,
                           40, 40, 60, 40, 40, 64, 64, 60, 60, 64, 60, 60, 60, 90, 60, 60};

TEST_F(PieceWindowsTest, EveryPatternCodeCutsThePictureOnceIntoPiecesShowingTheirPart) {
  Frm_EyesGame& game = open(settingsFor(1601));
  const PictureBox* whole = game.Pic_show[WholePictureBox];
  const QSize size = whole->size();
  const QRect client = game.rect();
  // Runs across both loops and goes up with index, so 3602 (second level, index 2) reads
  // PieceCounts[12], which is 36.
  int codeNumber = 0;
  for (int level : {1600, 3600, 6400}) {
    for (int index = 1; index <= 11; ++index, ++codeNumber) {
      const int code = level + index;
      SCOPED_TRACE(code);
      // settingsFor turns the code into level and style digits; 3602, for example, gives D1 and
      // P1.
      Peer::startGame(game, settingsFor(code));
      const jigsaw::PieceModel& model = game.model();
      ASSERT_EQ(model.PieceNum(), PieceCounts[codeNumber]);
      // The clean picture and the one with seams drawn in; wrongPixels excuses only pixels where
      // these two differ.
      const QImage& clean = whole->picture();
      const QImage& seamed = whole->image();
      // One counter per picture pixel at y * width + x; each piece's region, moved to its home,
      // adds one to the pixels it covers, so a clean cut leaves every counter at exactly 1.
      std::vector<int> counts(static_cast<std::size_t>(size.width() * size.height()), 0);
      int shownWrong = 0;
      for (int k = 1; k <= model.PieceNum(); ++k) {
        const PictureBox* piece = game.Pic_show[k];
        ASSERT_TRUE(piece && piece->isVisible()) << k;
        EXPECT_EQ(record(game, k).Name, "P" + std::to_string(k));
        // A piece window is exactly as large as its mask's bounding rectangle.
        EXPECT_EQ(piece->size(), piece->windowRegion().boundingRect().size()) << k;
        EXPECT_TRUE(client.contains(piece->geometry())) << k;
        for (const QRect& r : piece->windowRegion().translated(record(game, k).Left, record(game, k).Top))
          for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) ++counts[static_cast<std::size_t>(y * size.width() + x)];
        shownWrong += wrongPixels(game, k, clean, seamed);
      }
      EXPECT_EQ(shownWrong, 0);
      // Pixels that no piece covers or that two or more cover; index 11 is allowed under one
      // percent of them.
      const auto notOnce = std::count_if(counts.begin(), counts.end(), [](int n) { return n != 1; });
      // The digit tiles' known strip and sliver are the only flaws.
      if (index == 11)
        EXPECT_LT(notOnce, static_cast<long>(counts.size() / 100));
      else
        EXPECT_EQ(notOnce, 0);
      // The neighbour lists were made for this code.
      const bool table = code == 1601 || code == 1602 || code == 1603 || code == 1604 || code == 1605 ||
                         code == 1606 || code == 3601 || code == 3602 || code == 3603 || code == 3604 ||
                         code == 3606 || code == 6402;
      // For a code with a table, piece 0's list is empty and piece 1 has one; otherwise the
      // reverse holds.
      EXPECT_EQ(model.piece(0).Near.empty(), table);
      EXPECT_EQ(model.piece(1).Near.empty(), !table);
      // Deletes the previous cut's windows before the next code starts.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

TEST_F(PieceWindowsTest, SeamsOfANewCutReplaceTheOldOnesAndShowInThePreview) {
  Frm_EyesGame& game = open(settingsFor(1603));
  PictureBox* whole = game.Pic_show[WholePictureBox];
  Peer::startGame(game, settingsFor(1609));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The clean picture with the outline of every new piece ORed in, and nothing else.
  QImage expected = whole->picture();
  // Every new piece's outline ORed over the clean picture; a seam kept from the 1603 cut would
  // make the whole image differ from this.
  for (int k = 1; k <= game.model().PieceNum(); ++k) {
    const jigsaw::Piece& piece = record(game, k);
    jigsaw::orOutline(expected, piece, jigsaw::shapeRegion(piece.Shape, piece.Pts).boundingRect());
  }
  EXPECT_EQ(whole->image(), expected);
  EXPECT_NE(whole->image(), whole->picture());
  // The preview is converted to RGB32 so that only pixels are compared, not formats.
  EXPECT_EQ(game.previewPicture().toImage().convertToFormat(QImage::Format_RGB32), whole->image());
  // The old pieces are gone; only the new ones and the pictures are loaded.
  std::vector<int> expectedIndexes{0};
  // 1609 cuts 27 pieces; the four high indexes are the picture boxes, and nothing of the old
  // 16-piece cut may remain.
  for (int k = 1; k <= 27; ++k) expectedIndexes.push_back(k);
  for (int k : {990, 991, 992, 993}) expectedIndexes.push_back(k);
  EXPECT_EQ(game.Pic_show.indexes(), expectedIndexes);
}

TEST_F(PieceWindowsTest, BuiltPiecesStayHiddenWhereTheyWereLoaded) {
  Frm_EyesGame& game = open(settingsFor(1601));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The first game's windows are unloaded so that MakePieces builds new ones from the description
  // alone.
  for (int k = 1; k <= 16; ++k) game.Pic_show.unload(k);
  Peer::makePieces(game, "W200,H100,P2,VC5,0,0,100,0,100,100,0,100,0,0,VB2,100,0,200,100");
  ASSERT_EQ(game.model().PieceNum(), 2);
  const QSize whole = game.Pic_show[WholePictureBox]->size();
  for (int k : {1, 2}) {
    const PictureBox* piece = game.Pic_show[k];
    EXPECT_FALSE(piece->isVisible());
    // Newly built windows sit hidden at the drag shadow's position.
    EXPECT_EQ(piece->pos(), game.Pic_show[DragShadowBox]->pos());
    EXPECT_EQ(record(game, k).Angle, 0);
    const jigsaw::Piece& r = record(game, k);
    EXPECT_EQ(piece->windowRegion(), jigsaw::shapeRegion(r.Shape, r.Pts).translated(-r.Left, -r.Top));
    EXPECT_EQ(piece->size(), piece->windowRegion().boundingRect().size());
  }
  // 100 of 200 design units: half the width, halves to even.
  EXPECT_EQ(game.Pic_show[1]->size(), QSize(platform::wholeNumber(whole.width() / 2.0), whole.height()));
  EXPECT_EQ(record(game, 2).Shape, "B2");
}

class RotateTest : public PieceWindowsTest {
 protected:
  // Rotation is on, so the picture box for a 90° turn must exist before any test turns a piece.
  void SetUp() override {
    PieceWindowsTest::SetUp();
    game = &open(settingsFor(1601, true));
    ASSERT_EQ(game->model().PieceNum(), 16);
    ASSERT_TRUE(game->Pic_show[jigsaw::turnedPictureBox(90)]);
  }

  // A piece window shows the picture of its angle under its region.
  void expectShowsItsPicture(int k) {
    // The turned picture is passed as both clean and seamed, so no pixel is excused.
    const QImage& picture = game->Pic_show[jigsaw::turnedPictureBox(record(*game, k).Angle)]->image();
    EXPECT_EQ(wrongPixels(*game, k, picture, picture), 0) << k;
    // The mask starts at the window's corner and fills its size.
    EXPECT_EQ(game->Pic_show[k]->windowRegion().boundingRect(), QRect(QPoint(), game->Pic_show[k]->size()));
  }

  Frm_EyesGame* game = nullptr;
};

TEST_F(RotateTest, QuarterTurnsOfAPieceKeepItsCornerAndShowTheTurnedPicture) {
  PictureBox* piece = game->Pic_show[6];
  const QPoint corner = piece->pos();
  const QSize size = piece->size();
  const QImage image = piece->image();
  const QRegion region = piece->windowRegion();
  // A turn of 0 or 360 on piece 6, or a turn of 90 given to index 0, leaves the size, the image
  // and the angle unchanged.
  for (const auto& [angle, index] : std::vector<std::pair<int, int>>{{0, 6}, {360, 6}, {90, 0}}) {
    Peer::rotatePiece(*game, angle, index);
    EXPECT_EQ(piece->size(), size);
    EXPECT_EQ(piece->image(), image);
    EXPECT_EQ(record(*game, 6).Angle, 0);
  }
  for (int turn = 1; turn <= 4; ++turn) {
    Peer::rotatePiece(*game, 90, 6);
    // The angle wraps: the fourth turn gives 360 % 360 = 0.
    EXPECT_EQ(record(*game, 6).Angle, turn * 90 % 360);
    EXPECT_EQ(piece->pos(), corner);
    // Odd quarter turns swap width and height.
    EXPECT_EQ(piece->size(), turn % 2 ? size.transposed() : size);
    expectShowsItsPicture(6);
    // The drag shadow takes the shape, hidden, 50 twips right and down, just below.
    const PictureBox* shadow = game->Pic_show[DragShadowBox];
    EXPECT_FALSE(shadow->isVisible());
    EXPECT_EQ(shadow->windowRegion(), piece->windowRegion());
    // Its 50-twip offset shows here as (3, 3) pixels from the piece's corner.
    EXPECT_EQ(shadow->geometry(), QRect(corner + QPoint(3, 3), piece->size()));
    const QObjectList& order = game->children();
    // The shadow comes just before the piece among the children, so it stacks directly beneath it.
    EXPECT_EQ(order.indexOf(const_cast<PictureBox*>(shadow)) + 1, order.indexOf(piece));
  }
  // Four quarter turns bring back the original image and mask.
  EXPECT_EQ(piece->image(), image);
  EXPECT_EQ(piece->windowRegion(), region);
  Peer::rotatePiece(*game, 180, 6);
  EXPECT_EQ(piece->size(), size);
  expectShowsItsPicture(6);
  // From 180, a further 270 gives 450, stored as 90.
  Peer::rotatePiece(*game, 270, 6);
  EXPECT_EQ(record(*game, 6).Angle, 90);
  expectShowsItsPicture(6);
}

TEST_F(RotateTest, AGroupTurnsAsOneWindow) {
  // Pieces 1, 2 and 5 joined into window 1 by hand, as a join would leave them.
  jigsaw::PieceModel& model = Peer::model(*game);
  // Union of the members' shapes; its top-left is asserted at the origin so that window and
  // picture coordinates agree.
  QRegion group;
  for (int m : {1, 2, 5}) {
    const jigsaw::Piece& member = model.piece(m);
    group |= jigsaw::shapeRegion(member.Shape, member.Pts);
  }
  ASSERT_EQ(group.boundingRect().topLeft(), QPoint(0, 0));
  // The join is done by hand: name, model size, widget size, mask and picture are set, then the
  // members' windows are hidden.
  jigsaw::PieceModelPeer::piece(model, 1).Name = "P1P2P5";
  jigsaw::PieceModelPeer::window(model, 1).size = group.boundingRect().size();
  PictureBox* window = game->Pic_show[1];
  window->resize(group.boundingRect().size());
  window->setWindowRegion(group);
  window->paintPicture(game->Pic_show[WholePictureBox]->image(), QRect(QPoint(), window->size()), group.boundingRect());
  game->Pic_show[2]->hide();
  game->Pic_show[5]->hide();
  // A copy, so piece 2's angle and home can be compared after each turn.
  const jigsaw::Piece two = model.piece(2);

  // Turns add up: 90, then 270, then 540, which is stored as 180 and checked after the loop.
  for (int angle : {90, 180, 270}) {
    Peer::rotatePiece(*game, angle, 1);
    SCOPED_TRACE(angle);
    expectShowsItsPicture(1);
    QRegion members;
    for (int m : {1, 2, 5}) {
      const jigsaw::Piece& member = model.piece(m);
      members |= jigsaw::shapeRegion(member.Shape, member.Pts);
    }
    // The members' shapes, recomputed after the turn and moved by piece 1's home, must match the
    // group window's mask.
    EXPECT_EQ(members.translated(-record(*game, 1).Left, -record(*game, 1).Top), window->windowRegion());
    EXPECT_EQ(game->Pic_show[DragShadowBox]->windowRegion(), window->windowRegion());
    // Only the group's first piece records the turn; piece 2 keeps angle 0 and its home.
    EXPECT_EQ(model.piece(2).Angle, 0);
    EXPECT_EQ(QPoint(model.piece(2).Left, model.piece(2).Top), QPoint(two.Left, two.Top));
  }
  EXPECT_EQ(record(*game, 1).Angle, 180);
}

TEST_F(PieceWindowsTest, PiecesLandInsideAWindowTooSmallForTheirBands) {
  Frm_EyesGame& game = open(settingsFor(1603));
  // A client area too small to hold the scatter; every piece window must still land inside it, for
  // both codes, with rotation on.
  game.resize(260, 330);
  for (int code : {1603, 6409}) {
    Peer::startGame(game, settingsFor(code, true));
    for (int k = 1; k <= game.model().PieceNum(); ++k)
      EXPECT_TRUE(game.rect().contains(game.Pic_show[k]->geometry())) << code << " piece " << k;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
