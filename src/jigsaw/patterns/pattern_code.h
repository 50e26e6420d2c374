#pragma once
// The pattern code names a cut layout: two level digits (16, 36, 64) followed by
// the two-digit pattern index (01 to 11), for example 3604.
#include <string>

#include "platform/random.h"

namespace jigsaw {

// Level key D (0 gives 16, 1 gives 36, 2 gives 64, anything else 16) and cut style
// key P (1 the triangle fan 02, 2 the square grid 01, 3 to 11 themselves, anything
// else a random index 01 to 06 from one draw of `random`, no reseed).
int patternCode(int level, int cutStyle, platform::RandomSource& random);

// The same from the keys' values as read from the settings line. Each is converted
// to a whole number, halves to even; a value beyond the 32-bit range cannot be
// converted and leaves the working number as it was (0 before D, D's before P).
int patternCodeFromKeys(double keyD, double keyP, platform::RandomSource& random);

// Replaces desc with the layout descriptor of the code's generator. Returns false,
// leaving desc alone, for a value that is no pattern code.
bool cutByCode(int code, std::string& desc, platform::RandomSource& random);

}  // namespace jigsaw
