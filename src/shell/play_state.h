#pragma once
// Where a game stands, alike in both games: no game running (before the first and
// once the picture is whole), running, paused or out of time; and its clock. The
// clock counts whole seconds as it shows them, four digits: at 9999 the time is up,
// and a clock started again after that shows only the first four digits of 10000.
#include "shell/clock_text.h"

namespace shell {

class PlayState {
 public:
  bool idle() const { return idle_; }
  bool paused() const { return paused_; }
  bool timeUp() const { return timeUp_; }
  bool clockRunning() const { return running_; }
  int seconds() const { return seconds_; }

  // A new game: running, not paused, the clock at 0 and counting.
  void start();

  // No game running any more (it is given up for a new one); the clock stops.
  void stop();
  void stopClock() { running_ = false; }

  // Pause on or off. Resuming starts the clock again only in a running game whose
  // time is not up.
  void togglePause();

  // One second. True on the tick that shows 9999: the time is up and the clock stops.
  bool tick();

  // The picture is whole: no game running, the clock stopped.
  void finish();

 private:
  bool idle_ = true;
  bool paused_ = false;
  bool timeUp_ = false;
  bool running_ = false;
  int seconds_ = 0;
};

}  // namespace shell
