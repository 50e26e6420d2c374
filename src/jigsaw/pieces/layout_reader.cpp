#include "jigsaw/pieces/layout_reader.h"

#include <algorithm>

#include "jigsaw/pieces/shape_region.h"
#include "platform/numbers.h"

namespace jigsaw {
namespace {

// Moves text past the first c and returns the whole number that follows it;
// without a c the text runs out and reads as 0.
int readAfter(std::string_view& text, char c) {
  const auto at = text.find(c);
  text = at == std::string_view::npos ? std::string_view{} : text.substr(at + 1);
  return platform::wholeNumber(platform::numericPrefix(text));
}

// Moves text past its next comma and returns the number there.
double readCoordinate(std::string_view& text) {
  const auto comma = text.find(',');
  text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  return platform::numericPrefix(text);
}

// Every primitive of the descriptor names at least one point.
bool primitivesHavePoints(std::string_view shape) {
  const auto steps = shapeSteps(shape);
  return std::all_of(steps.begin(), steps.end(), [](const ShapeStep& s) { return s.primitive.count >= 1; });
}

int scaled(double v, int design, int picture) {
  const int pixel = platform::wholeNumber(v / design * picture);
  return std::clamp(pixel, -picture, 2 * picture);
}

}  // namespace

Layout readLayout(std::string_view desc, int pictureWidth, int pictureHeight, int maxRecords) {
  Layout layout;
  std::string_view text = desc;
  layout.width = readAfter(text, 'W');
  layout.height = readAfter(text, 'H');
  layout.count = std::min(readAfter(text, 'P'), maxRecords);
  if (layout.width <= 0 || layout.height <= 0 || layout.count <= 0) return layout;
  for (int k = 0; k < layout.count; ++k) {
    const auto v = text.find('V');
    if (v == std::string_view::npos) break;
    // The record reaches to the next "V"; its coordinates must all lie inside it.
    std::string_view record = text.substr(v + 1);
    record = record.substr(0, record.find('V'));
    text = text.substr(v + 1 + record.size());
    const auto comma = record.find(',');
    if (comma == std::string_view::npos) break;
    LayoutRecord built;
    built.shape = std::string(record.substr(0, comma));
    const int c = pointCount(built.shape);
    const auto commas = std::count(record.begin(), record.end(), ',');
    if (c < 1 || 2 * static_cast<long long>(c) > commas || !primitivesHavePoints(built.shape)) break;
    built.pts.resize(static_cast<std::size_t>(c) + 1);
    for (int i = 1; i <= c; ++i) {
      const double x = readCoordinate(record);
      const double y = readCoordinate(record);
      built.pts[static_cast<std::size_t>(i)] =
          QPoint(scaled(x, layout.width, pictureWidth), scaled(y, layout.height, pictureHeight));
    }
    layout.records.push_back(std::move(built));
  }
  return layout;
}

}  // namespace jigsaw
