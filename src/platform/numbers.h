#pragma once
// Number reading and writing shared by every text format of the program.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The number a text begins with: blanks are skipped wherever they stand, then an
// optional "-", digits, optionally "." and more digits. Anything else ends it; a
// text that does not begin with a number reads as 0. No exponents, no locale.
double numericPrefix(std::string_view text);

// "Converted to a whole number": nearest, halves to the even neighbour.
double roundHalfEven(double v);

// roundHalfEven, clamped into the 32-bit range so hand-edited huge values cannot overflow.
std::int32_t wholeNumber(double v);

// "The whole part": the largest whole number not above v, clamped like wholeNumber.
std::int32_t wholePart(double v);

// Nearest multiple of 10^-places, halves to even.
double roundToPlaces(double v, int places);

// Plain decimal text with "." whatever the user's locale; no ".0" for whole values,
// the shortest text that reads back as the same double.
std::string decimalText(double v);
// The same for single precision: the shortest text that reads back as that float.
std::string decimalText(float v);

// Whole number as plain decimal text.
std::string decimalText(std::int64_t v);
inline std::string decimalText(int v) { return decimalText(static_cast<std::int64_t>(v)); }

}  // namespace platform
