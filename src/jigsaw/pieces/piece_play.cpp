// Piece play on the model: lifting, dragging and dropping piece windows, and the
// join test that merges a dropped window into the first candidate that fits.
#include <algorithm>

#include "jigsaw/pieces/join_rules.h"
#include "jigsaw/pieces/neighbour_lists.h"
#include "jigsaw/pieces/piece_model.h"
#include "platform/numbers.h"
#include "platform/regions.h"
#include "platform/units.h"

namespace jigsaw {

bool PieceModel::accepts(int index) const {
  // Every play call passes this gate first. Index 0 is never accepted, and nothing moves while the
  // game is paused or out of time.
  return index >= 1 && index <= PieceNum() && !play_.paused() && !play_.timeUp();
}

Press PieceModel::press(int index, int button, double X, double Y) {
  Press press;
  // The board can be neither lifted nor turned, so it gets an empty Press.
  if (!accepts(index) || isBoard(index)) return press;
  if (button == LeftButton) {
    drag_ = true;
    lifted_ = index;
    // The grab point is stored in whole units. Move and release measure the pointer's offset from
    // it.
    grabX_ = platform::wholeNumber(X);
    grabY_ = platform::wholeNumber(Y);
    press.pickUp = true;
  } else if (button == RightButton && rotate_) {
    press.turn = turn(90, index);
  }
  return press;
}

std::optional<QPoint> PieceModel::move(int index, double X, double Y) {
  if (!accepts(index) || !drag_) return std::nullopt;
  QPoint& place = windows_[static_cast<std::size_t>(index)].place;
  // The grab point stays as it was pressed. For a grab at (300, 200) and a pointer at (345, 190),
  // the place moves by (45, -10).
  place += QPoint(platform::wholeNumber(X) - grabX_, platform::wholeNumber(Y) - grabY_);
  return place;
}

Release PieceModel::release(int index, int button, double X, double Y, QSize frame) {
  Release release;
  if (!accepts(index)) return release;
  // Accepted is set even when the release ends up doing nothing else.
  release.accepted = true;
  if (button == LeftButton && drag_) {
    drag_ = false;
    lifted_ = 0;
    PieceWindow& window = windows_[static_cast<std::size_t>(index)];
    const QPoint place =
        window.place + QPoint(platform::wholeNumber(X) - grabX_, platform::wholeNumber(Y) - grabY_);
    // The window size is in pixels and the place in twips, so the size is converted before the
    // drop is kept inside the frame.
    window.place = keptInside(place, window.size * platform::TwipsPerPixel, frame);
    release.drop = window.place;
  } else if (drag_) {
    // Another button let go while a piece is held: the piece is still in the hand.
    return release;
  }
  // Any release that is not holding a piece reaches the join test too, for example after a
  // right-button turn.
  release.joinTested = true;
  release.join = TestJoin(index);
  return release;
}

std::optional<HeldDrop> PieceModel::dropHeld(QSize frame) {
  // Nothing is held, so there is nothing to drop.
  if (!drag_) return std::nullopt;
  drag_ = false;
  const int piece = lifted_;
  lifted_ = 0;
  // The drag is already cleared when the held index turns out invalid, so a stale hold is still
  // released.
  if (piece < 1 || piece > PieceNum()) return std::nullopt;
  PieceWindow& window = windows_[static_cast<std::size_t>(piece)];
  window.place = keptInside(window.place, window.size * platform::TwipsPerPixel, frame);
  return HeldDrop{piece, window.place};
}

std::optional<HeldDrop> PieceModel::togglePause(QSize frame) {
  std::optional<HeldDrop> held;
  // A held piece is dropped only when the game pauses, not when it resumes.
  if (!play_.paused()) held = dropHeld(frame);
  play_.togglePause();
  return held;
}

Tick PieceModel::tick(QSize frame) {
  Tick tick;
  tick.timeUp = play_.tick();
  // A held piece is dropped only on the tick where time runs out.
  if (tick.timeUp) tick.dropped = dropHeld(frame);
  return tick;
}

bool PieceModel::fits(int k, int piece) const {
  // A piece never fits itself, and candidates outside 1 to PieceNum are skipped.
  if (k == piece || k < 1 || k > PieceNum()) return false;
  const Piece& K = pieces_[static_cast<std::size_t>(k)];
  const Piece& P = pieces_[static_cast<std::size_t>(piece)];
  const PieceWindow& wk = windows_[static_cast<std::size_t>(k)];
  const PieceWindow& wp = windows_[static_cast<std::size_t>(piece)];
  // The candidate must still be shown and turned the same way. homeOffsetsFit then compares the
  // two window places against their home offsets.
  return wk.Visible && K.Angle == P.Angle &&
         homeOffsetsFit(wk.place, {K.Left, K.Top}, wp.place, {P.Left, P.Top});
}

Join PieceModel::TestJoin(int piece) {
  if (piece < 1 || piece > PieceNum() || !windows_[static_cast<std::size_t>(piece)].Visible) return {};
  // A non-empty list on entry 0 serves every piece. Otherwise each piece walks its own neighbour
  // list.
  const bool allPieces = !pieces_[0].Near.empty();
  const std::string candidates = allPieces ? pieces_[0].Near : pieces_[static_cast<std::size_t>(piece)].Near;
  for (int k : walkList(candidates)) {
    if (!fits(k, piece)) continue;
    // The board never leaves its frame: it absorbs whatever it meets.
    Join join = isBoard(piece) ? merge(piece, k) : merge(k, piece);
    // The count reaches PieceNum only when the last join is made, and the finish is recorded only
    // while play is running.
    if (!play_.idle() && joinCount_ == PieceNum()) {
      play_.finish();
      join.result = Join::Completed;
      join.seconds = play_.seconds();
      join.score = gameScore(cutMode_, join.seconds, PieceNum(), rotate_);
    }
    // At most one join is made per test: the first candidate that fits.
    return join;
  }
  return {};
}

Join PieceModel::merge(int into, int absorbed) {
  Piece& K = pieces_[static_cast<std::size_t>(into)];
  Piece& P = pieces_[static_cast<std::size_t>(absorbed)];
  PieceWindow& wk = windows_[static_cast<std::size_t>(into)];
  PieceWindow& wp = windows_[static_cast<std::size_t>(absorbed)];

  // Both shapes in whole-picture pixels, their union back in the window's.
  const int L = std::min(K.Left, P.Left);
  // L and T are the group's top-left corner in the whole picture. Both regions are moved there and
  // their union is shifted back so it starts at (0, 0).
  const int T = std::min(K.Top, P.Top);
  const QRegion region =
      (wk.region.translated(K.Left, K.Top) | wp.region.translated(P.Left, P.Top)).translated(-L, -T);
  const platform::RegionBox box = platform::regionBox(region);
  // The absorbing window keeps its home offset: only its corner moves, by as much
  // as the group's box grew up and left.
  wk.place += QPoint(L - K.Left, T - K.Top) * platform::TwipsPerPixel;
  // The region starts at the origin, so its box's right and bottom edges are the new window size.
  wk.size = QSize(box.right, box.bottom);
  wk.region = region;
  wp.Visible = false;
  K.Left = L;
  K.Top = T;
  K.Name += P.Name;
  // Lists are merged only when each piece has its own, since a shared list on entry 0 needs no
  // change.
  if (pieces_[0].Near.empty()) mergeNearLists(pieces_, into, absorbed);
  ++joinCount_;

  Join join;
  join.result = Join::Joined;
  join.into = into;
  join.absorbed = absorbed;
  join.place = wk.place;
  join.size = wk.size;
  join.region = region;
  join.angle = K.Angle;
  join.source = QRect(QPoint(L, T), wk.size);
  join.groupShadow = !isBoard(into);
  // If the absorbed piece was the one in hand, it has vanished into the group, so the drag ends
  // here.
  if (drag_ && absorbed == lifted_) {
    drag_ = false;
    lifted_ = 0;
    join.dragEnded = true;
  }
  return join;
}

}  // namespace jigsaw
