/*
 * Reads shape descriptors and builds their regions. shapeSteps splits a descriptor into its first
 * primitive and each "P" step, giving each primitive the index of its first point. primitivePoints
 * fetches those points from the record, clamped, with missing corners as (0, 0). shapeRegion
 * combines the primitive regions in order. pointCount adds up the same counts, and the outliner
 * uses shapeSteps and primitivePoints too.
 */
#include "jigsaw/pieces/shape_region.h"

#include <algorithm>
#include <cstdint>

#include "platform/numbers.h"
#include "platform/regions.h"

namespace jigsaw {
namespace {

int countAt(std::string_view text) { return platform::wholeNumber(platform::numericPrefix(text)); }

QPoint clamped(QPoint p) {
  // The clamp keeps every coordinate within the PointLimit bound before any region is built.
  return {std::clamp(p.x(), -PointLimit, PointLimit), std::clamp(p.y(), -PointLimit, PointLimit)};
}

QRegion primitiveRegion(const Primitive& primitive, const std::vector<QPoint>& pts) {
  const std::vector<QPoint> points = primitivePoints(primitive, pts);
  if (primitive.letter == 'A')
    return platform::rectRegion(points[0].x(), points[0].y(), points[1].x(), points[1].y());
  if (primitive.letter == 'B')
    return platform::ellipseRegion(points[0].x(), points[0].y(), points[1].x(), points[1].y());
  return platform::polygonRegion(points);
}

}  // namespace

int pointCount(std::string_view shape) {
  if (shape.empty()) return 0;
  // The first character is the letter, and its count follows.
  std::string_view rest = shape.substr(1);
  std::int64_t count = countAt(rest);
  for (auto p = rest.find('P'); p != std::string_view::npos; p = rest.find('P')) {
    // This skips "P", the mode digit and the letter. For "A2P3C12", rest is "2P3C12", the step
    // starts at "12", and the total is 2 + 12 = 14.
    rest = p + 3 <= rest.size() ? rest.substr(p + 3) : std::string_view{};
    count += countAt(rest);
    // Past the 32-bit range no record can hold the points anyway.
    count = std::clamp<std::int64_t>(count, INT32_MIN, INT32_MAX);
  }
  return static_cast<int>(count);
}

std::vector<ShapeStep> shapeSteps(std::string_view shape, int first) {
  std::vector<ShapeStep> steps;
  if (shape.empty()) return steps;
  long long idx = first;
  int count = countAt(shape.substr(1));
  steps.push_back({0, {shape[0], count, idx}});
  // Each step's first point follows the previous primitive's points. For "A2P3C12" with first 1, A
  // uses points 1 and 2, and C starts at 3.
  for (auto p = shape.find('P'); p != std::string_view::npos; p = shape.find('P', p + 1)) {
    idx += count;
    const int mode = p + 1 < shape.size() ? shape[p + 1] - '0' : 0;
    const char letter = p + 2 < shape.size() ? shape[p + 2] : '\0';
    count = p + 3 <= shape.size() ? countAt(shape.substr(p + 3)) : 0;
    steps.push_back({mode, {letter, count, idx}});
  }
  return steps;
}

std::vector<QPoint> primitivePoints(const Primitive& primitive, const std::vector<QPoint>& pts) {
  const auto size = static_cast<long long>(pts.size());
  // An index outside pts gives (0, 0).
  auto pt = [&](long long i) {
    return i >= 0 && i < size ? clamped(pts[static_cast<std::size_t>(i)]) : QPoint();
  };
  if (primitive.letter == 'A' || primitive.letter == 'B')
    return {pt(primitive.first), pt(primitive.first + 1)};
  std::vector<QPoint> ring;
  const long long from = std::max(primitive.first, 0LL);
  // The polygon takes only indices that lie inside pts, so a count past the end shortens the ring.
  const long long to = std::min(primitive.first + std::max(primitive.count, 0), size);
  if (to > from) ring.reserve(static_cast<std::size_t>(to - from));
  for (long long i = from; i < to; ++i) ring.push_back(clamped(pts[static_cast<std::size_t>(i)]));
  return ring;
}

QRegion shapeRegion(std::string_view shape, const std::vector<QPoint>& pts, int first) {
  QRegion region;
  for (const ShapeStep& step : shapeSteps(shape, first)) {
    const QRegion part = primitiveRegion(step.primitive, pts);
    // Mode 0 appears only on the first step, which starts the region. Each later step combines its
    // primitive into the region built so far.
    region = step.mode == 0 ? part : platform::combineRegions(region, part, step.mode);
  }
  return region;
}

}  // namespace jigsaw
