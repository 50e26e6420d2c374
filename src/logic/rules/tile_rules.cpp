/*
 * Turns raw settings key values into game choices and the padded tile number text.
 */
#include "logic/rules/tile_rules.h"

#include <cmath>

namespace logic {

int gridSizeForLevel(double d) {
  // Example: D = 1.5 gives 4.5, which rounds to 4; D = 8 gives 11, outside the range, so 4.
  const double n = std::nearbyint(d + 3);
  return (n > 10 || n < 3) ? 4 : static_cast<int>(n);
}

bool numbersWhenCut(double l) { return std::nearbyint(l) == 1; }
bool framesWhenCut(double k) { return std::nearbyint(k) != 0; }
bool numbersWhenApplied(double l) { return l == 1; }
bool framesWhenApplied(double k) { return k != 0; }
bool blankNumbered(double l) { return std::nearbyint(l) > 0; }

std::string tileNumberText(int i) {
  std::string text = std::to_string(i);
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return text;
}

}  // namespace logic
