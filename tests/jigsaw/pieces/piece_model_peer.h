#pragma once
// The piece model's own state, for tests and benchmarks that lay out a game no
// short run of moves reaches: groups joined and neighbour lists written by hand,
// a clock far on, a game already won.
#include "jigsaw/pieces/piece_model.h"

namespace jigsaw {

struct PieceModelPeer {
  static Piece& piece(PieceModel& m, int k) { return m.pieces_[static_cast<std::size_t>(k)]; }
  static PieceWindow& window(PieceModel& m, int k) { return m.windows_[static_cast<std::size_t>(k)]; }
  static int& joinCount(PieceModel& m) { return m.joinCount_; }
  static bool& drag(PieceModel& m) { return m.drag_; }
  static shell::PlayState& play(PieceModel& m) { return m.play_; }

  // The clock of a running game counted on to `seconds`, 9998 at most so that
  // the time is not up.
  static void clockAt(PieceModel& m, int seconds) {
    while (m.play_.seconds() < seconds && m.play_.seconds() < shell::TimeUpSeconds - 1) m.play_.tick();
  }
};

}  // namespace jigsaw
