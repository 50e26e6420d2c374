#pragma once
// Number text and draws shared by the layout generators.
#include <cstdint>
#include <string>

#include "platform/numbers.h"
#include "platform/random.h"

namespace jigsaw::detail {

inline void appendNumber(std::string& text, int v) { text += platform::decimalText(v); }

// A value of tenths >= 0 as plain decimal: "76" for 760, "28.8" for 288.
inline void appendTenths(std::string& text, std::int64_t tenths) {
  text += platform::decimalText(tenths / 10);
  if (const std::int64_t digit = tenths % 10; digit != 0) {
    text += '.';
    text += static_cast<char>('0' + digit);
  }
}

// The whole part of span * r + low for the next draw r. For r a hair below 1 the
// double sum can round up to low + span, outside the range the layouts are drawn
// for; that value is held at the top.
inline int drawWhole(platform::RandomSource& random, int span, int low) {
  const int v = platform::wholePart(random.next() * span + low);
  return v < low + span ? v : low + span - 1;
}

// Degrees to radians with the program's own value of pi, divided first.
inline double radians(int degrees) { return degrees / 180.0 * 3.14159265358979; }

}  // namespace jigsaw::detail
