// Square grids: fixed texts, n x n squares of 100 units, row by row.
#include "jigsaw/patterns/generator_text.h"
#include "jigsaw/patterns/layout_generators.h"

namespace {

using jigsaw::detail::appendNumber;

std::string squareGrid(int n) {
  std::string desc = "W" + platform::decimalText(100 * n) + ",H" + platform::decimalText(100 * n) +
                     ",P" + platform::decimalText(n * n) + ",";
  for (int k = 0; k < n * n; ++k) {
    const int x0 = 100 * (k % n), y0 = 100 * (k / n);
    if (k > 0) desc += ',';
    desc += "VC5";
    const int xs[5] = {x0, x0 + 100, x0 + 100, x0, x0};
    const int ys[5] = {y0, y0, y0 + 100, y0 + 100, y0};
    for (int i = 0; i < 5; ++i) {
      desc += ',';
      appendNumber(desc, xs[i]);
      desc += ',';
      appendNumber(desc, ys[i]);
    }
  }
  return desc;
}

}  // namespace

// The texts never change, so each is built once.
void CutSquares16(std::string& desc, platform::RandomSource&) {
  static const std::string text = squareGrid(4);
  desc = text;
}

void CutSquares36(std::string& desc, platform::RandomSource&) {
  static const std::string text = squareGrid(6);
  desc = text;
}

void CutSquares64(std::string& desc, platform::RandomSource&) {
  static const std::string text = squareGrid(8);
  desc = text;
}
