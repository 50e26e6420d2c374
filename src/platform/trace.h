#pragma once
// Progress lines for the program's own measuring, screenshot and real-display
// test tools, which watch the game from outside: written to standard error when
// the environment variable QUORVA_TRACE is set, and nothing otherwise.
#include <string_view>

namespace platform {

bool tracing();

// One line, prefixed with the milliseconds since the program started.
void trace(std::string_view line);

}  // namespace platform
