/*
 * Parses the leading number of a text by hand and writes numbers back as decimal text that ignores
 * the locale. The rounding helpers turn doubles into whole numbers, clamping NaN and out-of-range
 * values instead of letting int32 overflow.
 */
#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

double numericPrefix(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  // Blanks are skipped before every character as well, so " -1 2.5x" collects "12.5" and reads as
  // -12.5.
  auto skipBlanks = [&] {
    while (i < n && text[i] == ' ') ++i;
  };
  skipBlanks();
  bool negative = false;
  if (i < n && text[i] == '-') {
    negative = true;
    ++i;
  }
  // Collect the digits without blanks, then let from_chars do the exact conversion.
  std::string digits;
  bool point = false;
  for (;;) {
    skipBlanks();
    if (i >= n) break;
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c == '.' && !point) {
      point = true;
      digits += c;
    } else {
      break;
    }
    ++i;
  }
  if (digits.empty() || digits == ".") return 0.0;
  // from_chars needs a digit before the point, so ".5" becomes "0.5"; "7." loses its point.
  if (digits.front() == '.') digits.insert(digits.begin(), '0');
  if (digits.back() == '.') digits.pop_back();
  double value = 0.0;
  auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Too many digits for a double read as infinity, signed like the text.
  if (res.ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
  return negative ? -value : value;
}

double roundHalfEven(double v) {
  // nearbyint honours the current rounding mode, which is round-to-nearest-even.
  return std::nearbyint(v);
}

static std::int32_t clampToInt32(double v) {
  // NaN gives 0; 3e9 gives 2147483647 and -3e9 gives -2147483648.
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

std::int32_t wholeNumber(double v) { return clampToInt32(roundHalfEven(v)); }

// Floor, not truncation: -2.5 gives -3.
std::int32_t wholePart(double v) { return clampToInt32(std::floor(v)); }

double roundToPlaces(double v, int places) {
  const double scale = std::pow(10.0, places);
  // Example: 0.125 with 2 places scales to 12.5, which rounds to the even 12, so the result is
  // 0.12.
  return roundHalfEven(v * scale) / scale;
}

template <typename Real>
static std::string shortestDecimal(Real v) {
  if (v == 0) return "0";  // also folds -0
  char buf[64];
  // With no precision given, fixed to_chars writes the shortest digits that read back without an
  // exponent: 0.1 gives "0.1" and 100.0 gives "100".
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, res.ptr);
}

std::string decimalText(double v) { return shortestDecimal(v); }
std::string decimalText(float v) { return shortestDecimal(v); }

std::string decimalText(std::int64_t v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

}  // namespace platform
