/*
 * Builds pixel regions for rectangles, ellipses and polygons by testing pixel centres row by row,
 * and combines or measures existing regions. The shape builders hand each row's half-open x spans
 * to RegionBuilder. It merges them, stacks identical consecutive rows into one band, and emits the
 * bands' rectangles in y-then-x order in a single setRects call at finish.
 */
#include "platform/regions.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Spans per row, coalesced into bands of equal rows, make a valid y-x banded region
// in one step instead of thousands of unions.
class RegionBuilder {
 public:
  // Rows must come in increasing y; each span is half-open [first, second).
  void addRow(int y, std::vector<std::pair<int, int>> spans) {
    spans.erase(std::remove_if(spans.begin(), spans.end(),
                               [](const auto& s) { return s.second <= s.first; }),
                spans.end());
    std::sort(spans.begin(), spans.end());
    // Merge touching or overlapping spans.
    std::vector<std::pair<int, int>> merged;
    for (const auto& s : spans) {
      // Touching spans merge too: [0,3) and [3,5) become [0,5).
      if (!merged.empty() && s.first <= merged.back().second)
        merged.back().second = std::max(merged.back().second, s.second);
      else
        merged.push_back(s);
    }
    // An empty row ends the current band, so rows on either side of a gap never share a band.
    if (merged.empty()) {
      flush();
      return;
    }
    // The same spans on the very next row only grow the band's height.
    if (!bandSpans_.empty() && merged == bandSpans_ && y == bandTop_ + bandHeight_) {
      ++bandHeight_;
      return;
    }
    flush();
    bandSpans_ = std::move(merged);
    bandTop_ = y;
    bandHeight_ = 1;
  }

  QRegion finish() {
    flush();
    QRegion r;
    if (!rects_.empty()) r.setRects(rects_.data(), static_cast<int>(rects_.size()));
    return r;
  }

 private:
  void flush() {
    for (const auto& s : bandSpans_)
      rects_.emplace_back(s.first, bandTop_, s.second - s.first, bandHeight_);
    bandSpans_.clear();
    bandHeight_ = 0;
  }

  std::vector<QRect> rects_;
  std::vector<std::pair<int, int>> bandSpans_;
  int bandTop_ = 0;
  int bandHeight_ = 0;
};

}  // namespace

QRegion rectRegion(int x1, int y1, int x2, int y2) {
  const int l = std::min(x1, x2), r = std::max(x1, x2);
  const int t = std::min(y1, y2), b = std::max(y1, y2);
  // Zero width or height gives an empty region; rectRegion(5,8,2,3) gives 3 x 5 pixels at (2,3).
  if (l == r || t == b) return QRegion();
  return QRegion(l, t, r - l, b - t);
}

QRegion ellipseRegion(int x1, int y1, int x2, int y2) {
  const int l = std::min(x1, x2), r = std::max(x1, x2);
  const int t = std::min(y1, y2), b = std::max(y1, y2);
  if (l == r || t == b) return QRegion();
  const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
  const double rx = (r - l) / 2.0, ry = (b - t) / 2.0;
  RegionBuilder builder;
  for (int y = t; y < b; ++y) {
    const double dy = (y + 0.5 - cy) / ry;
    const double k = 1.0 - dy * dy;
    // Rows whose centre lies outside the ellipse's height add nothing and close the band.
    if (k <= 0) {
      builder.addRow(y, {});
      continue;
    }
    const double half = rx * std::sqrt(k);
    // Pixel x is inside when cx - half <= x + 0.5 < cx + half.
    const int from = static_cast<int>(std::ceil(cx - half - 0.5));
    const int to = static_cast<int>(std::ceil(cx + half - 0.5));
    // Box (0,0)-(4,4), row 0: half is about 1.32, so from = ceil(0.18) = 1 and to = ceil(2.82) =
    // 3, giving pixels 1 and 2. The clamp keeps rounding inside the box.
    builder.addRow(y, {{std::max(from, l), std::min(to, r)}});
  }
  return builder.finish();
}

QRegion polygonRegion(const std::vector<QPoint>& points) {
  if (points.size() < 3) return QRegion();
  int top = points[0].y(), bottom = points[0].y();
  for (const auto& p : points) {
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
  }
  RegionBuilder builder;
  std::vector<double> xs;
  const std::size_t n = points.size();
  for (int y = top; y < bottom; ++y) {
    // Centres sit at half pixels, vertices on whole ones: no centre row meets a vertex.
    const double yc = y + 0.5;
    xs.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const QPoint& a = points[i];
      const QPoint& b = points[(i + 1) % n];
      // Only edges that cross the centre row count; horizontal edges never do.
      if ((a.y() < yc) == (b.y() < yc)) continue;
      xs.push_back(a.x() + (yc - a.y()) * double(b.x() - a.x()) / double(b.y() - a.y()));
    }
    std::sort(xs.begin(), xs.end());
    std::vector<std::pair<int, int>> spans;
    // The sorted crossings pair up into inside spans, which is the odd-even rule. Triangle
    // (0,0),(4,0),(0,4), row 0: crossings 0 and 3.5 give span [0,3).
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Centre x + 0.5 in [xs[i], xs[i+1]): shared edges go to exactly one side.
      const int from = static_cast<int>(std::ceil(xs[i] - 0.5));
      const int to = static_cast<int>(std::ceil(xs[i + 1] - 0.5));
      spans.emplace_back(from, to);
    }
    builder.addRow(y, std::move(spans));
  }
  return builder.finish();
}

QRegion combineRegions(const QRegion& a, const QRegion& b, int mode) {
  switch (mode) {
    case 1: return a & b;
    case 2: return a | b;
    case 3: return a ^ b;
    case 4: return a - b;
    case 5: return a;
    default: return a;
  }
}

RegionBox regionBox(const QRegion& r) {
  if (r.isEmpty()) return {};
  // QRect::right() is inclusive, hence left plus width for the exclusive edge; an empty region
  // gives all zeros.
  const QRect b = r.boundingRect();
  return {b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
}

}  // namespace platform
