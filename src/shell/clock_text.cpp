/*
 * Formats a count of seconds as the game clock: padded to at least four digits with leading zeros,
 * then the first four characters spaced one per slot.
 */
#include "shell/clock_text.h"

#include "platform/numbers.h"

namespace shell {
namespace {

// At least four digits, leading zeros added.
std::string fourDigits(std::int64_t n) {
  std::string digits = platform::decimalText(static_cast<std::int64_t>(n < 0 ? -n : n));
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return n < 0 ? "-" + digits : digits;
}

std::string spaced(const std::string& s) {
  std::string out = "Time ";
  for (std::size_t i = 0; i < 4; ++i) {
    if (i > 0) out += ' ';
    // Only four characters are placed: 12345 gives "Time 1 2 3 4", and -5 gives "Time - 0 0 0".
    if (i < s.size()) out += s[i];
  }
  return out;
}

}  // namespace

std::string clockText(int seconds) { return spaced(fourDigits(seconds)); }

}  // namespace shell
