#pragma once
// The piece model's own state, for tests and benchmarks that lay out a game no
// short run of moves reaches: a clock far on, a game already won.
#include "jigsaw/pieces/piece_model.h"

namespace jigsaw {

struct PieceModelPeer {
  static shell::PlayState& play(PieceModel& m) { return m.play_; }

  // The clock of a running game counted on to `seconds`, 9998 at most so that
  // the time is not up.
  static void clockAt(PieceModel& m, int seconds) {
    while (m.play_.seconds() < seconds && m.play_.seconds() < shell::TimeUpSeconds - 1) m.play_.tick();
  }
};

}  // namespace jigsaw
