#pragma once
// The jigsaw's game without a window: the piece records, the number of piece
// windows, the join count and the play flags, and the rules that change them. The
// game window keeps one model and shows the piece windows as views of it: a rule
// goes in, an answer for the view comes out.
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "jigsaw/pieces/piece.h"
#include "jigsaw/pieces/scatter.h"

namespace jigsaw {

// Uniform numbers in [0, 1): the game's shared generator, or a script in tests.
using RandomSource = std::function<double()>;

// A piece window as the model sees it: its place on the game window (twips) and
// its size (pixels).
struct PieceWindow {
  QPoint place;
  QSize size;
};

// A piece made from a shape record, for the view to build its window: its box in
// the whole picture and its window region in window pixels.
struct BuiltPiece {
  int index = 0;
  QRect box;
  QRegion region;
};

// A turned piece window for the view to show: the picture of its new angle
// (Pic_show index), the part of that picture it shows (its new home and size) and
// its new window region in window pixels. The window keeps its top-left corner.
struct Turn {
  int piece = 0;
  int picture = 990;
  QRect source;
  QRegion region;
};

// One piece of the scatter: its turn, if it drew one that turned it, then its new
// place (twips).
struct ScatterStep {
  int piece = 0;
  std::optional<Turn> turn;
  QPoint place;
};

// Piece indexes stay below the whole picture's 990, with room for the board
// shadow after the last piece.
inline constexpr int MaxPieceNum = 988;

class PieceModel {
 public:
  explicit PieceModel(RandomSource random);

  // The game window's form variables, under their names there.
  std::vector<Piece> Pieces{1};  // record 0 holds only the all-pieces list
  int PieceNum = 0;
  int JoinCount = 0;
  int CutMode = 0;  // 1 shape cut (its last piece is the board), else pattern cut
  bool blnIdle = true;
  bool blnPause = false;
  bool blnTimeUp = false;
  bool blnRotate = false;
  bool blnDrag = false;
  int GrabX = 0;
  int GrabY = 0;

  // The piece windows as the rules see them, by the records' indexes.
  std::vector<PieceWindow> windows{1};

  // A new cut of a whole picture of this size (pixels, unturned): no pieces.
  void newCut(QSize picture);
  QSize picture() const { return picture_; }

  // Pieces PieceNum + 1 onward from the complete shape records of a layout
  // descriptor scaled to the picture, each record filled (home, angle 0, points,
  // shape, name), its window sized to its box at place (0, 0).
  std::vector<BuiltPiece> addLayout(std::string_view desc);

  // The neighbour lists after a cut: the code's fixed lists, or for a code without
  // them (the shape cut's 9999 among them) the all-pieces list in record 0.
  void setNearLists(int code);

  // Turns piece window `piece` clockwise by 90, 180 or 270 degrees about its
  // top-left corner: its record's angle and home, the points of all its members
  // and its size. Nothing for other angles or indexes.
  std::optional<Turn> turn(int angle, int piece);

  // Random places for pieces 1 to PieceNum, and with rotation on a random quarter
  // turn first (never for the board). Draws two numbers per piece, three when the
  // piece may turn.
  std::vector<ScatterStep> scatter(const ScatterArea& area);

  bool isBoard(int piece) const { return CutMode == 1 && piece == PieceNum; }

 private:
  // Records and windows for every index up to PieceNum, whoever set it.
  void fitToPieceNum();

  RandomSource random_;
  QSize picture_;
};

}  // namespace jigsaw
