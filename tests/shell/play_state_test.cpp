// Where a game stands through starts, pauses, ticks, the end of its time and a
// whole picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/play_state.h"

using shell::PlayState;

namespace {

// "i" idle, "p" paused, "t" time up, "c" clock running; then the seconds.
std::string stateOf(const PlayState& s) {
  std::string out;
  if (s.idle()) out += 'i';
  if (s.paused()) out += 'p';
  if (s.timeUp()) out += 't';
  if (s.clockRunning()) out += 'c';
  return out + " " + std::to_string(s.seconds());
}

void ticks(PlayState& s, int n) {
  for (int i = 0; i < n; ++i) s.tick();
}

}  // namespace

// Each case builds a fresh PlayState, so no state carries over from one case to the next.
TEST(PlayState, EventsMoveTheGameAndItsClock) {
  const struct {
    const char* what;
    std::function<void(PlayState&)> events;
    const char* state;
  } cases[] = {
      {"loaded", [](PlayState&) {}, "i 0"},
      {"started", [](PlayState& s) { s.start(); }, "c 0"},
      {"ticking", [](PlayState& s) { s.start(); ticks(s, 42); }, "c 42"},
      {"paused", [](PlayState& s) { s.start(); ticks(s, 3); s.togglePause(); }, "p 3"},
      {"resumed", [](PlayState& s) { s.start(); s.togglePause(); s.togglePause(); ticks(s, 1); }, "c 1"},
      {"won", [](PlayState& s) { s.start(); ticks(s, 5); s.finish(); }, "i 5"},
      {"paused and resumed after a win: the clock stands",
       [](PlayState& s) { s.start(); s.finish(); s.togglePause(); s.togglePause(); }, "i 0"},
      {"paused before any game", [](PlayState& s) { s.togglePause(); }, "ip 0"},
      {"time up", [](PlayState& s) { s.start(); ticks(s, 9999); }, "t 9999"},
      {"resumed after the time is up: the clock stands",
       [](PlayState& s) { s.start(); ticks(s, 9999); s.togglePause(); s.togglePause(); }, "t 9999"},
      {"a new game clears the pause and the time",
       [](PlayState& s) { s.start(); ticks(s, 9999); s.togglePause(); s.start(); }, "c 0"},
      {"given up for a new one", [](PlayState& s) { s.start(); ticks(s, 7); s.stop(); }, "i 7"},
      {"clock stopped", [](PlayState& s) { s.start(); s.stopClock(); }, " 0"},
  };
  for (const auto& c : cases) {
    PlayState s;
    c.events(s);
    EXPECT_EQ(stateOf(s), c.state) << c.what;
  }
}

// tick returns true only on the tick that reaches 9999, giving a caller one signal that the time
// has run out.
TEST(PlayState, TheTimeIsUpOnTheTickThatShows9999AndOnlyThen) {
  PlayState s;
  s.start();
  ticks(s, 9998);
  EXPECT_FALSE(s.timeUp());
  EXPECT_TRUE(s.tick());
  EXPECT_EQ(s.seconds(), 9999);
  EXPECT_TRUE(s.timeUp());
  // Counting on past the end shows the first four digits of 10000, then goes on from there.
  EXPECT_FALSE(s.tick());
  EXPECT_EQ(s.seconds(), 1000);
  EXPECT_EQ(shell::clockText(s.seconds()), "Time 1 0 0 0");
  EXPECT_FALSE(s.tick());
  EXPECT_EQ(s.seconds(), 1001);
  EXPECT_TRUE(s.timeUp());
}

TEST(ClockText, FourDigitsWithBlanksBetween) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{0, "Time 0 0 0 0"}, {37, "Time 0 0 3 7"}, {1000, "Time 1 0 0 0"}, {9999, "Time 9 9 9 9"}};
  for (const auto& c : cases) EXPECT_EQ(shell::clockText(c.seconds), c.text) << c.seconds;
}
