/*
 * Moves a game between its states so that running_ is true only in a game that is not idle, not
 * paused and not out of time.
 */
#include "shell/play_state.h"

namespace shell {

void PlayState::start() {
  idle_ = false;
  paused_ = false;
  timeUp_ = false;
  running_ = true;
  seconds_ = 0;
}

void PlayState::stop() {
  idle_ = true;
  running_ = false;
}

void PlayState::togglePause() {
  paused_ = !paused_;
  // Resuming while idle or after time-up leaves the clock stopped.
  running_ = !paused_ && !idle_ && !timeUp_;
}

bool PlayState::tick() {
  const int t = seconds_ + 1;
  // Only four digits show: 10000 reads back as 1000.
  seconds_ = t > TimeUpSeconds ? t / 10 : t;
  if (t != TimeUpSeconds) return false;
  timeUp_ = true;
  running_ = false;
  return true;
}

void PlayState::finish() {
  idle_ = true;
  running_ = false;
}

}  // namespace shell
