#pragma once
// How the logic window's settings keys shape a game: the grid size from key D,
// the tile numbers (key L) and frames (key K), and their texts and colours.
// Key values come in as read from the settings line, before any rounding.
#include <cstdint>
#include <string>

namespace logic {

// N = D + 3 to the nearest whole number (halves to even); outside 3..10, 4.
int gridSizeForLevel(double d);

// The cut draws numbers when L rounds to 1, frames unless K rounds to 0.
bool numbersWhenCut(double l);
bool framesWhenCut(double k);

// Applying the settings draws numbers only for L exactly 1, frames unless K is exactly 0.
bool numbersWhenApplied(double l);
bool framesWhenApplied(double k);

// The blank shows its number whenever L rounds to more than 0.
bool blankNumbered(double l);

// A tile's number: at least two digits, "01" to "99", and "100" whole.
std::string tileNumberText(int i);

// Frames are drawn in the complement of the window's background colour.
constexpr std::int32_t frameColourFor(std::int32_t backColour) { return 0xFFFFFF - backColour; }

}  // namespace logic
