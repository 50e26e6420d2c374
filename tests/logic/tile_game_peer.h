#pragma once
// What tests arrange in a logic::TileGame that play cannot reach quickly: a board
// laid out by hand, the play area, the clock at a given second.
#include "logic/rules/tile_game.h"

namespace logic {

struct TileGamePeer {
  static TileBoard& board(TileGame& g) { return g.board_; }
  static shell::PlayState& play(TileGame& g) { return g.play_; }
  static void setPlayArea(TileGame& g, const PlayArea& area) { g.area_ = area; }
  // The clock ticked on to `seconds` (below 9999, not behind it).
  static void clockAt(TileGame& g, int seconds) {
    while (g.play_.seconds() < seconds) g.play_.tick();
  }
};

}  // namespace logic
