#pragma once
// The logic window's game and form variables, as tests look at and arrange them.
#include "logic/tile_game_peer.h"
#include "logic/window/frm_logic_game.h"

struct LogicGamePeer {
  using Game = logic::TileGamePeer;
  static bool idle(const Frm_LogicGame& g) { return g.model().play().idle(); }
  static bool pause(const Frm_LogicGame& g) { return g.model().play().paused(); }
  static bool timeUp(const Frm_LogicGame& g) { return g.model().play().timeUp(); }
  static const QString& setStr(const Frm_LogicGame& g) { return g.settings().line; }
  static int gridSize(const Frm_LogicGame& g) { return g.model().GridSize(); }
  static logic::PlayArea area(const Frm_LogicGame& g) { return g.model().playArea(); }
  static void setArea(Frm_LogicGame& g, const logic::PlayArea& a) { Game::setPlayArea(g.game_, a); }
  static logic::TileBoard& board(Frm_LogicGame& g) { return Game::board(g.game_); }
  // Moves tile i on the board and on the window.
  static void put(Frm_LogicGame& g, int i, int homeOf) {
    board(g).setPlace(i, {board(g).homeX(homeOf), board(g).homeY(homeOf)});
    g.placeTile(i);
  }
  static void newGame(Frm_LogicGame& g) { g.NewGame(); }
  // No game running, as after a win: the clock stands and a new game asks nothing.
  static void endGame(Frm_LogicGame& g) {
    Game::play(g.game_).finish();
    g.showPlayState();
  }
  // The clock at `seconds` (below 9999), shown.
  static void setClock(Frm_LogicGame& g, int seconds) {
    Game::clockAt(g.game_, seconds);
    g.showPlayState();
  }
};

