/*
 * Wraps a TileBoard with the play clock and the play area. start cuts and shuffles a new board,
 * then starts the clock. click goes through only while a game is running, not paused and not out
 * of time, and a solving click becomes a Won move with its score kept. The random source is held
 * by reference and must outlive the game.
 */
#include "logic/rules/tile_game.h"

#include "logic/rules/score.h"
#include "logic/rules/tile_rules.h"

namespace logic {

TileGame::TileGame(platform::RandomSource& random) : random_(random) {}

void TileGame::setPlayArea(double clientWidth, double clientHeight) {
  area_ = playAreaFor(clientWidth, clientHeight);
}

void TileGame::start(double keyD, TwipsRect picture) {
  // gridSizeForLevel always gives 3..10, so this cut cannot be rejected.
  board_.cut(gridSizeForLevel(keyD), picture);
  board_.shuffle(random_);
  board_.clearPick();
  play_.start();
}

Move TileGame::click(int i) {
  Move move;
  if (play_.paused() || play_.timeUp() || play_.idle()) return move;
  const ClickResult result = board_.click(i);
  if (result.ignored) return move;
  move.tile = i;
  move.moved = result.moved;
  move.result = Move::Played;
  if (!result.solved) return move;
  play_.finish();
  move.result = Move::Won;
  move.steps = board_.stepCount();
  move.seconds = play_.seconds();
  score_ = gameScore(move.steps, move.seconds, board_.gridSize());
  move.score = score_;
  return move;
}

int TileGame::arrowTile(ArrowKey key) const {
  if (play_.paused() || play_.idle()) return 0;
  return board_.arrowTile(key);
}

}  // namespace logic
