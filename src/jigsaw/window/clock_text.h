#pragma once
// The jigsaw's clock follows the rule both games share.
#include "shell/clock_text.h"

namespace jigsaw {

using shell::ClockTick;
using shell::clockText;
using shell::nextClock;
using shell::TimeUpSeconds;

}  // namespace jigsaw
