/*
 * Turns shape descriptors into Qt regions. pointCount tells the layout reader how many points a
 * record holds. shapeRegion builds the first primitive from pts[first] on, then combines each
 * step's primitive, taken from the points right after the previous one's. Both step past a "P",
 * its mode digit and its letter to find each count.
 */
#include "jigsaw/patterns/shape_region.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/regions.h"

namespace jigsaw {
namespace {

int countAt(std::string_view text) { return platform::wholeNumber(platform::numericPrefix(text)); }

// The primitive with this letter and count from the points starting at idx.
QRegion primitive(char letter, int count, const std::vector<QPoint>& pts, int idx) {
  auto pt = [&pts](int i) {
    return i >= 0 && static_cast<std::size_t>(i) < pts.size() ? pts[static_cast<std::size_t>(i)]
                                                              : QPoint();
  };
  // A and B read two points whatever their count, while shapeRegion still moves idx on by the full
  // count.
  if (letter == 'A') {
    const QPoint a = pt(idx), b = pt(idx + 1);
    return platform::rectRegion(a.x(), a.y(), b.x(), b.y());
  }
  if (letter == 'B') {
    const QPoint a = pt(idx), b = pt(idx + 1);
    return platform::ellipseRegion(a.x(), a.y(), b.x(), b.y());
  }
  std::vector<QPoint> ring;
  ring.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) ring.push_back(pt(idx + i));
  return platform::polygonRegion(ring);
}

}  // namespace

int pointCount(std::string_view shape) {
  if (shape.empty()) return 0;
  std::string_view rest = shape.substr(1);
  double count = platform::numericPrefix(rest);
  // For "A2P3C12" the count is 2, then the step's 12, giving 14.
  for (auto p = rest.find('P'); p != std::string_view::npos; p = rest.find('P')) {
    rest = p + 3 <= rest.size() ? rest.substr(p + 3) : std::string_view{};
    count += platform::numericPrefix(rest);
  }
  return platform::wholeNumber(count);
}

QRegion shapeRegion(std::string_view shape, const std::vector<QPoint>& pts, int first) {
  if (shape.empty()) return QRegion();
  int idx = first;
  int count = countAt(shape.substr(1));
  QRegion region = primitive(shape[0], count, pts, idx);
  for (auto p = shape.find('P'); p != std::string_view::npos; p = shape.find('P', p + 1)) {
    // For "A2P3C12" from first 1: a rectangle on pts[1] and pts[2], then mode 3 with a polygon on
    // pts[3] to pts[14].
    idx += count;
    const int mode = p + 1 < shape.size() ? shape[p + 1] - '0' : 0;
    const char letter = p + 2 < shape.size() ? shape[p + 2] : '\0';
    count = p + 3 <= shape.size() ? countAt(shape.substr(p + 3)) : 0;
    region = platform::combineRegions(region, primitive(letter, count, pts, idx), mode);
  }
  return region;
}

}  // namespace jigsaw
