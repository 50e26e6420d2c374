#include "jigsaw/patterns/layout_reader.h"

#include <algorithm>

#include "jigsaw/patterns/shape_region.h"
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

}  // namespace

Layout readLayout(std::string_view desc, int pictureWidth, int pictureHeight) {
  Layout layout;
  std::string_view text = desc;
  layout.width = readAfter(text, 'W');
  layout.height = readAfter(text, 'H');
  layout.count = readAfter(text, 'P');
  if (layout.width <= 0 || layout.height <= 0 || layout.count <= 0) return layout;
  layout.records.reserve(static_cast<std::size_t>(layout.count));
  for (int k = 0; k < layout.count; ++k) {
    const auto v = text.find('V');
    if (v == std::string_view::npos) break;
    text = text.substr(v + 1);
    LayoutRecord record;
    record.shape = std::string(text.substr(0, text.find(',')));
    const int c = pointCount(record.shape);
    record.pts.resize(static_cast<std::size_t>(std::max(c, 0)) + 1);
    for (int i = 1; i <= c; ++i) {
      const double x = readCoordinate(text);
      const double y = readCoordinate(text);
      record.pts[static_cast<std::size_t>(i)] =
          QPoint(platform::wholeNumber(x / layout.width * pictureWidth),
                 platform::wholeNumber(y / layout.height * pictureHeight));
    }
    layout.records.push_back(std::move(record));
  }
  return layout;
}

}  // namespace jigsaw
