#pragma once
// A game clock shows "Time " and four digits with blanks between them.
#include <string>

namespace shell {

inline constexpr int TimeUpSeconds = 9999;

// The clock text of a number of seconds ("Time 0 0 3 7" for 37).
std::string clockText(int seconds);

}  // namespace shell
