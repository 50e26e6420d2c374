#pragma once
// The sliding-tile game without a window: its board, where the game stands, its
// clock, its play area and the score of a won game. The logic window keeps one and
// shows its tiles as views of it: a click, an arrow key, a right release, a tick or
// the pause go in; an answer for the view comes out.
#include <cstdint>
#include <optional>

#include "logic/rules/picture_fit.h"
#include "logic/rules/tile_board.h"
#include "platform/random.h"
#include "shell/play_state.h"

namespace logic {

// What a click on a tile did. Ignored: nothing at all (paused, out of time, no
// game running, or a tile picked for a swap). Played: `moved` slides of `tile`
// into the blank (0 or 1), the picture not whole. Won: the picture is whole; the
// game has ended with `score` for `steps` and `seconds`.
struct Move {
  enum Result { Ignored, Played, Won };
  Result result = Ignored;
  int tile = 0;
  int moved = 0;
  std::int64_t steps = 0;
  std::int64_t seconds = 0;
  std::int32_t score = 0;
};

class TileGame {
 public:
  explicit TileGame(platform::RandomSource& random);

  // The play area of a client area in twips: fixed at load, and again once the
  // window manager's frame is known.
  void setPlayArea(double clientWidth, double clientHeight);
  const PlayArea& playArea() const { return area_; }

  // Where a picture of sw x sh twips shows in the play area; nothing when it or
  // the area is empty.
  std::optional<TwipsRect> fit(float sw, float sh) const { return fitPicture(sw, sh, area_); }

  // A new game on the picture's rectangle: N from key D as read (D + 3 to the
  // nearest whole number; outside 3..10, 4), every tile cut at home, then the
  // scramble with one draw for the blank; steps and clock at 0, running.
  void start(double keyD, TwipsRect picture);

  // A new game was asked for: the clock stops while it is made.
  void stopClock() { play_.stopClock(); }

  // A click on tile i; the solved test follows every click that is not ignored.
  // Once the picture is whole no click answers until the next game.
  Move click(int i);

  // The tile an arrow key moves into the blank: 0 while paused, with no game
  // running, or with no tile on that side of the blank.
  int arrowTile(ArrowKey key) const;

  // A right-button release on tile i: picks it, or swaps the picked tile with it.
  // swapAllowed is key M not 0. Neither pause nor time nor idleness stops it.
  RightRelease rightRelease(int i, bool swapAllowed) { return board_.rightRelease(i, swapAllowed); }

  // One second of the clock; true when the time has just run out.
  bool tick() { return play_.tick(); }
  void togglePause() { play_.togglePause(); }

  int GridSize() const { return board_.gridSize(); }
  std::int32_t Score() const { return score_; }
  const TileBoard& board() const { return board_; }
  const shell::PlayState& play() const { return play_; }

 private:
  friend struct TileGamePeer;  // tests arrange boards and clocks

  platform::RandomSource& random_;
  TileBoard board_;
  shell::PlayState play_;
  PlayArea area_;
  std::int32_t score_ = 0;
};

}  // namespace logic
