#pragma once
// The score of a won game: steps and seconds cost ten points each, every tile
// per side is worth a thousand. It can come out negative.
#include <cstdint>
#include <string>

namespace logic {

// 19999 - 10 steps - 5000 - 10 seconds + 1000 N, in that order; kept within
// 32 bits.
std::int32_t gameScore(std::int64_t steps, std::int64_t seconds, int n);

// A score of exactly 0 shows no message.
constexpr bool scoreShown(std::int32_t score) { return score != 0; }

// What follows the congratulation in the score message:
// " Spend 42 steps under 73 sec., Score 17849".
std::string scoreText(std::int64_t steps, std::int64_t seconds, std::int32_t score);

}  // namespace logic
