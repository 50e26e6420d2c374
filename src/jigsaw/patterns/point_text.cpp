/*
 * Writes a closed ring of design points as text for the layout generators, each point as a comma,
 * x, a comma and y.
 */
#include <algorithm>
#include <stdexcept>

#include "jigsaw/patterns/generator_text.h"
#include "jigsaw/patterns/layout_generators.h"

std::string PtsToStr(std::span<const jigsaw::Point> pts, int n) {
  // Index 1 is read even for n < 1: the ring is closed with it.
  if (static_cast<long long>(pts.size()) <= std::max(n, 1))
    throw std::out_of_range("PtsToStr: point index out of range");
  std::string s;
  s.reserve(static_cast<std::size_t>(n + 1) * 8);
  auto append = [&s](const jigsaw::Point& p) {
    s += ',';
    jigsaw::detail::appendNumber(s, p.x);
    s += ',';
    jigsaw::detail::appendNumber(s, p.y);
  };
  for (int i = 1; i <= n; ++i) append(pts[static_cast<std::size_t>(i)]);
  append(pts[1]);
  return s;
}
