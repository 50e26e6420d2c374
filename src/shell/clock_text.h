#pragma once
// A game clock lives in its label's text: "Time " and four digits with
// blanks between them. Each tick reads the number back and writes it plus one.
#include <string>
#include <string_view>

namespace shell {

inline constexpr int TimeUpSeconds = 9999;

// The clock text of a number of seconds ("Time 0 0 3 7" for 37).
std::string clockText(int seconds);

struct ClockTick {
  std::string caption;
  bool timeUp = false;  // the count has just reached 9999
};

// One tick: the caption that follows caption. Only the first four digits of the
// count are shown, so 10000 reads "Time 1 0 0 0".
ClockTick nextClock(std::string_view caption);

}  // namespace shell
