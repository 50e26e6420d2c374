#pragma once
// Progress lines for the program's own measuring, screenshot and real-display
// test tools, which watch the game from outside: info messages of the logging
// category "quorva.trace", off unless the environment variable QUORVA_TRACE is
// set or the logging rules switch it on (QT_LOGGING_RULES=quorva.trace.info=true).
// Qt writes them to standard error, after its own prefix for the category.
#include <string_view>

namespace platform {

// Whether progress lines are written; cheap enough to guard building one.
bool tracing();

// One line, "quorva <milliseconds since the program started> <line>".
void trace(std::string_view line);

}  // namespace platform
