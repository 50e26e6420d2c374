// Digit tiles: upright tiles of 20 x 30 units, each cut along a block digit into
// the tile with the digit cut out and the digit itself. Nothing is random.
#include <array>
#include <string_view>

#include "jigsaw/patterns/generator_text.h"
#include "jigsaw/patterns/layout_generators.h"

namespace {

// Two shape records per digit in the coordinates of a tile at (0, 0). Digit 0
// has its filler first. Some end with a comma and some do not; DigitTile
// evens that out. Zero's filler stops short of its hole and four's last point
// differs from its hole's: both are part of the layouts as they have always been.
constexpr std::array<std::string_view, 10> Templates = {
    "VA2,6,6,14,24,VA2P3A2,0,0,20,30,6,6,14,26",
    "VA2P3C4,0,0,20,30,14,6,18,2,18,28,14,24,VC4,14,6,18,2,18,28,14,24,",
    "VA2P3C12,0,0,20,30,2,2,18,2,18,17,6,17,6,24,14,24,18,28,2,28,2,13,14,13,14,6,6,6,VC12,2,2,18,"
    "2,18,17,6,17,6,24,14,24,18,28,2,28,2,13,14,13,14,6,6,6,",
    "VA2P3C12,0,0,20,30,2,2,18,2,18,28,2,28,6,24,14,24,14,17,6,17,6,13,14,13,14,6,6,6,VC12,2,2,18,"
    "2,18,28,2,28,6,24,14,24,14,17,6,17,6,13,14,13,14,6,6,6",
    "VA2P3C10,0,0,20,30,2,2,2,17,14,17,14,24,18,28,18,2,14,6,14,13,6,13,6,6,VC10,2,2,2,17,14,17,14,"
    "24,18,28,18,2,14,6,14,13,6,13,6,4",
    "VA2P3C12,0,0,20,30,18,2,2,2,2,17,14,17,14,24,6,24,2,28,18,28,18,13,6,13,6,6,14,6,VC12,18,2,2,"
    "2,2,17,14,17,14,24,6,24,2,28,18,28,18,13,6,13,6,6,14,6",
    "VA2P3C6P2A2,0,0,20,30,2,2,2,28,18,28,18,13,6,13,6,6,6,17,14,24,VC6P3A2,2,2,2,28,18,28,18,13,6,"
    "13,6,6,6,17,14,24",
    "VA2P3C6,0,0,20,30,2,2,18,2,18,28,14,24,14,6,6,6,VC6,2,2,18,2,18,28,14,24,14,6,6,6",
    "VA2P3A2P2A2P2A2,0,0,20,30,2,2,18,28,6,6,14,13,6,17,14,26,VA2P3A2P3A2,2,2,18,28,6,6,14,13,6,17,"
    "14,26",
    "VA2P3C6P2A2,0,0,20,30,2,2,18,2,18,28,14,24,14,17,2,17,6,6,14,13,VC6P3A2,2,2,18,2,18,28,14,24,"
    "14,17,2,17,6,6,14,13",
};

struct DigitGrid {
  const char* header;
  int rows;
  int columns;
};

DigitGrid gridOf(int level) {
  if (level == 2) return {"W100,H120,P40,", 4, 5};
  if (level == 3) return {"W120,H150,P60,", 5, 6};
  // Level 1, and any other: the layout must stay readable whatever comes in.
  return {"W80,H90,P24,", 3, 4};
}

// The text after the next comma; empty when there is none.
std::string_view pastComma(std::string_view text) {
  const auto comma = text.find(',');
  return comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
}

}  // namespace

void DigitTile(std::string& out, int digit, int dx, int dy) {
  const std::string_view tmpl = Templates[static_cast<std::size_t>(((digit % 10) + 10) % 10)];
  const auto first = tmpl.find(',');
  std::string result(tmpl.substr(0, first + 1));
  std::string_view rest = tmpl.substr(first + 1);
  while (rest.find(',') != std::string_view::npos) {
    if (rest.front() == 'V') {
      const auto comma = rest.find(',');
      result += rest.substr(0, comma + 1);
      rest = rest.substr(comma + 1);
      continue;
    }
    const int x = platform::wholeNumber(platform::numericPrefix(rest)) + dx;
    rest = pastComma(rest);
    const int y = platform::wholeNumber(platform::numericPrefix(rest)) + dy;
    if (rest.find(',') != std::string_view::npos) rest = pastComma(rest);
    jigsaw::detail::appendNumber(result, x);
    result += ',';
    jigsaw::detail::appendNumber(result, y);
    result += ',';
  }
  out = std::move(result);
}

void CutDigits(std::string& desc, int level, platform::RandomSource&) {
  const DigitGrid g = gridOf(level);
  desc = g.header;
  desc.reserve(desc.size() + static_cast<std::size_t>(g.rows * g.columns) * 140);
  std::string tile;
  for (int r = 1; r <= g.rows; ++r) {
    for (int c = 1; c <= g.columns; ++c) {
      // Three per row whatever the width, so rows repeat each other's digits.
      DigitTile(tile, ((r - 1) * 3 + c) % 10, (c - 1) * 20, (r - 1) * 30);
      desc += tile;
    }
  }
}
