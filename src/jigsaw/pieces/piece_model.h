#pragma once
// The jigsaw's game without a window: the piece records, the number of piece
// windows, the join count, where the game stands and its clock, and the rules
// that change them. The game window keeps one model and shows the piece windows
// as views of it: a rule goes in, an answer for the view comes out.
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <optional>
#include <string_view>
#include <vector>

#include "jigsaw/pieces/piece.h"
#include "jigsaw/pieces/picture_boxes.h"
#include "jigsaw/pieces/scatter.h"
#include "platform/random.h"
#include "shell/play_state.h"

namespace jigsaw {

// A piece window as the model sees it: its place on the game window (twips), its
// size and window region (pixels), and whether it still shows (an absorbed window
// is hidden for the rest of the game).
struct PieceWindow {
  QPoint place;
  QSize size;
  QRegion region;
  bool Visible = true;
};

// A piece made by a cut, for the view to build its window: its box in the whole
// picture and its window region in window pixels.
struct BuiltPiece {
  int index = 0;
  QRect box;
  QRegion region;
};

// A turned piece window for the view to show: its new angle, the part of the
// picture turned by that angle it shows (its new home and size) and its new
// window region in window pixels. The window keeps its top-left corner.
struct Turn {
  int piece = 0;
  int angle = 0;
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

// Mouse buttons as the piece handlers number them.
inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;

// What a press on a piece window does: lifts it (the view shows the drag shadow,
// the drag frame and the grasping hand) or turns it (the view shows the turn and
// plays its sound).
struct Press {
  bool pickUp = false;
  std::optional<Turn> turn;
};

// What the join test found. Joined and Completed: window `into` absorbed window
// `absorbed`, which hides; `into` takes its new place (twips), size and region
// (pixels) and repaints from `source` of the picture turned by `angle`. With
// groupShadow the drag shadow follows the group, otherwise it stays hidden.
// dragEnded: the absorbed window was the lifted one, so its drag frame goes.
// Completed: the picture is whole after `seconds`, scoring `score`.
struct Join {
  enum Result { Nothing, Joined, Completed };
  Result result = Nothing;
  int into = 0;
  int absorbed = 0;
  QPoint place;
  QSize size;
  QRegion region;
  int angle = 0;
  QRect source;
  bool groupShadow = false;
  bool dragEnded = false;
  int seconds = 0;
  int score = 0;
};

// What a release does. Not accepted: nothing at all. drop: the lifted window was
// dropped at this place (twips), kept inside the game window; the drag frame goes
// and the shadow shows beside it. joinTested: the open hand is back and `join`
// says what the join test did.
struct Release {
  bool accepted = false;
  std::optional<QPoint> drop;
  bool joinTested = false;
  Join join;
};

// A lifted window put down by a pause or the time-up: where it lies, kept inside.
struct HeldDrop {
  int piece = 0;
  QPoint place;
};

// What a second of the clock did. timeUp: it showed 9999, the time is up and the
// clock stopped; a lifted window was put down (`dropped`).
struct Tick {
  bool timeUp = false;
  std::optional<HeldDrop> dropped;
};

class PieceModel {
 public:
  // The scatter and the shape cut draw from `random`, which outlives the model.
  explicit PieceModel(platform::RandomSource& random);

  // The game window's form variables, under their names there.
  int PieceNum() const { return static_cast<int>(pieces_.size()) - 1; }
  int JoinCount() const { return joinCount_; }
  int CutMode() const { return cutMode_; }  // 1 shape cut (its last piece is the board), else pattern cut
  bool blnRotate() const { return rotate_; }
  bool blnDrag() const { return drag_; }
  int GrabX() const { return grabX_; }
  int GrabY() const { return grabY_; }

  // The piece records, 0 to PieceNum; record 0 holds only the all-pieces list.
  const std::vector<Piece>& Pieces() const { return pieces_; }
  const Piece& piece(int k) const { return pieces_[static_cast<std::size_t>(k)]; }

  // The piece windows as the rules see them, by the records' indexes.
  const std::vector<PieceWindow>& windows() const { return windows_; }
  const PieceWindow& window(int k) const { return windows_[static_cast<std::size_t>(k)]; }

  // Where the game stands and its clock; the form's flags read from it.
  const shell::PlayState& play() const { return play_; }
  bool blnIdle() const { return play_.idle(); }
  bool blnPause() const { return play_.paused(); }
  bool blnTimeUp() const { return play_.timeUp(); }

  // A new game on a whole picture of this size (pixels, unturned), cut as
  // cutMode says, turned pieces with rotate: no pieces yet, one window for the
  // first join to count, and the clock at 0 and running.
  void startGame(QSize picture, int cutMode, bool rotate);
  QSize picture() const { return picture_; }

  // The clock stops; the game goes on.
  void stopClock() { play_.stopClock(); }

  // The running game is given up for a new one: no game runs, the clock stops.
  void giveUp() { play_.stop(); }

  // Pause on or off. Pausing puts a lifted window down where it lies, kept inside
  // the game window (`frame`, twips), without a join; the resume starts the clock
  // only in a running game whose time is not up.
  std::optional<HeldDrop> togglePause(QSize frame);

  // One second. On the second that shows 9999 the time is up: the clock stops
  // and a lifted window is put down as by a pause.
  Tick tick(QSize frame);

  // Pieces PieceNum + 1 onward from the complete shape records of a layout
  // descriptor scaled to the picture, each record filled (home, angle 0, points,
  // shape, name), its window sized to its box at place (0, 0).
  std::vector<BuiltPiece> addLayout(std::string_view desc);

  // The shape cut: a centred grid of cells of the size that key D chooses, one
  // shape of the kind that key P names cut out of each cell, column by column,
  // then the board: the whole picture with a hole per shape, the last piece, its
  // record left empty (home 0, 0). Returns the pieces in order, the board last.
  std::vector<BuiltPiece> cutShapes(int keyD, int keyP);

  // The neighbour lists after a cut: the code's fixed lists, or for a code without
  // them (the shape cut's 9999 among them) the all-pieces list in record 0.
  void setNearLists(int code);

  // Turns piece window `piece` clockwise by 90, 180 or 270 degrees about its
  // top-left corner: its record's angle and home, the points of all its members,
  // its size and region. Nothing for other angles or indexes.
  std::optional<Turn> turn(int angle, int piece);

  // Random places for pieces 1 to PieceNum, and with rotation on a random quarter
  // turn first (never for the board). Draws two numbers per piece, three when the
  // piece may turn.
  std::vector<ScatterStep> scatter(const ScatterArea& area);

  // The mouse on piece window `index`; X, Y in twips inside it. Events on other
  // indexes, while paused or after the time-up are not accepted. A left press
  // lifts the window (never the board), a right press turns it when rotation is
  // on; moves drag the lifted window; the left release drops it inside the game
  // window (`frame`, twips) and every other accepted release tests a join, except
  // a release of another button while a window is lifted.
  Press press(int index, int button, double X, double Y);
  std::optional<QPoint> move(int index, double X, double Y);
  Release release(int index, int button, double X, double Y, QSize frame);

  // The join test for released window `piece`: the first candidate whose home
  // offset agrees with the piece's within 10 pixels on both axes at the same angle
  // absorbs it (the board always absorbs). When one window is left the running
  // game is over: no game runs, the clock stops and its seconds make the score.
  Join TestJoin(int piece);

  // Window `piece` now stands at `place` (twips): the board put in its frame.
  void placeWindow(int piece, QPoint place);

  bool isBoard(int piece) const { return cutMode_ == 1 && piece == PieceNum(); }

 private:
  BuiltPiece addPiece(std::string shape, std::vector<QPoint> pts);
  // Puts a lifted window down where it lies, kept inside; no join.
  std::optional<HeldDrop> dropHeld(QSize frame);
  bool accepts(int index) const;
  bool fits(int k, int piece) const;
  Join merge(int into, int absorbed);

  friend struct PieceModelPeer;  // tests

  platform::RandomSource& random_;
  QSize picture_;
  // A record and a window for every piece: pieces are only ever added, to both.
  std::vector<Piece> pieces_{1};
  std::vector<PieceWindow> windows_{1};
  int joinCount_ = 0;
  int cutMode_ = 0;
  bool rotate_ = false;
  bool drag_ = false;
  int grabX_ = 0;
  int grabY_ = 0;
  int lifted_ = 0;  // the window a left press lifted
  shell::PlayState play_;
};

}  // namespace jigsaw
