/*
 * Computes a won game's score in 64-bit arithmetic and builds the text of the score message.
 */
#include "logic/rules/score.h"

#include <algorithm>
#include <limits>

namespace logic {

std::int32_t gameScore(std::int64_t steps, std::int64_t seconds, int n) {
  // No real game comes near the 32-bit limits; a hand-set label must not overflow.
  constexpr std::int64_t Limit = std::int64_t{1} << 40;
  // With steps and seconds kept within 2^40, no product or sum below can overflow 64 bits, and the
  // last clamp pins the result to the int32 range.
  steps = std::clamp(steps, -Limit, Limit);
  seconds = std::clamp(seconds, -Limit, Limit);
  // Example: 42 steps, 73 seconds and N = 4 give 19999 - 420 - 5000 - 730 + 4000 = 17849.
  std::int64_t score = 19999 - 10 * steps;
  score -= 5000;
  score -= 10 * seconds;
  score += 1000 * std::int64_t{n};
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(score, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::string scoreText(std::int64_t steps, std::int64_t seconds, std::int32_t score) {
  return " Spend " + std::to_string(steps) + " steps" + " under " + std::to_string(seconds) + " sec." + ", Score " +
         std::to_string(score);
}

}  // namespace logic
