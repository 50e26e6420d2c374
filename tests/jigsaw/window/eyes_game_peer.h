#pragma once
// The jigsaw window's private form variables, as tests look at and arrange them.
#include <string>

#include "jigsaw/pieces/piece_model_peer.h"
#include "jigsaw/window/frm_eyes_game.h"

struct EyesGamePeer {
  static jigsaw::PieceModel& model(Frm_EyesGame& g) { return g.model_; }
  // The clock at `seconds` as it would show after that many ticks.
  static void clockAt(Frm_EyesGame& g, int seconds) {
    jigsaw::PieceModelPeer::clockAt(g.model_, seconds);
    g.showPlayState();
  }
  // The picture complete: no game running, the clock stands and a new game asks nothing.
  static void finish(Frm_EyesGame& g) {
    jigsaw::PieceModelPeer::play(g.model_).finish();
    g.showPlayState();
  }
  // A game on the model alone: `count` pieces of one pixel, cut as cutMode says.
  static void cutPieces(Frm_EyesGame& g, int cutMode, int count) {
    std::string desc = "W1,H1,P" + std::to_string(count) + ",";
    for (int k = 0; k < count; ++k) desc += "VA2,0,0,1,1,";
    g.model_.startGame(g.Pic_show[jigsaw::WholePictureBox]->size(), cutMode, false);
    g.model_.addLayout(desc);
  }
  static void drawBackground(Frm_EyesGame& g) { g.DrawBackground(); }
};
