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
    if (i < s.size()) out += s[i];
  }
  return out;
}

void removeAll(std::string& s, std::string_view what) {
  for (auto p = s.find(what); p != std::string::npos; p = s.find(what, p)) s.erase(p, what.size());
}

}  // namespace

std::string clockText(int seconds) { return spaced(fourDigits(seconds)); }

ClockTick nextClock(std::string_view caption) {
  std::string s(caption);
  removeAll(s, "Time");
  removeAll(s, " ");
  const std::int64_t t = static_cast<std::int64_t>(platform::wholeNumber(platform::numericPrefix(s))) + 1;
  const std::string digits = fourDigits(t);
  return {spaced(digits), t == TimeUpSeconds};
}

}  // namespace shell
