/*
 * Deterministic noise and colour helpers. An integer hash gives each lattice point a fixed value;
 * periodicNoise interpolates those values smoothly, with wrapped indices so it repeats, and
 * periodicFbm sums octaves of it. nearestCells measures cell distances on a torus, and the colour
 * functions pass each channel through clampByte.
 */
#include "kit.h"

#include <algorithm>

namespace assetgen {

double latticeValue(int x, int y, std::uint32_t seed) {
  // Unsigned arithmetic wraps modulo 2^32, so any x, y and seed mix without overflow.
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps the low 24 bits and divides by 2^24 = 16777216, so the result lies in [0, 1) in steps of
  // 1/16777216.
  return double(h & 0xFFFFFFu) / double(0x1000000);
}

// Quintic fade: 0 at 0, 1 at 1 and 0.5 at 0.5, with flat first and second derivatives at both
// ends, so lattice edges show no crease.
static double smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

static int wrap(int i, int n) {
  // C++ % keeps the sign of i, so -1 % 4 is -1; adding n turns it into 3.
  const int m = i % n;
  return m < 0 ? m + n : m;
}

double periodicNoise(double u, double v, int periodX, int periodY, std::uint32_t seed) {
  const double fu = std::floor(u), fv = std::floor(v);
  // Wrapping the corner indices makes u and u + periodX read the same lattice values.
  const int x0 = wrap(int(fu), periodX), y0 = wrap(int(fv), periodY);
  const int x1 = wrap(x0 + 1, periodX), y1 = wrap(y0 + 1, periodY);
  const double tx = smooth(u - fu), ty = smooth(v - fv);
  const double a = latticeValue(x0, y0, seed), b = latticeValue(x1, y0, seed);
  const double c = latticeValue(x0, y1, seed), d = latticeValue(x1, y1, seed);
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double periodicFbm(double u, double v, int periodX, int periodY, int octaves, std::uint32_t seed) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    // Each octave uses its own seed and doubles frequency and period, so it tiles over the same
    // span; its weight halves.
    sum += amp * periodicNoise(u, v, periodX, periodY, seed + std::uint32_t(o) * 101u);
    norm += amp;
    amp *= 0.5;
    u *= 2;
    v *= 2;
    periodX *= 2;
    periodY *= 2;
  }
  // Divides by the total weight; with three octaves that weight is 0.5 + 0.25 + 0.125 = 0.875.
  return sum / norm;
}

CellHit nearestCells(double x, double y, const std::vector<QPointF>& points, double w, double h) {
  // Offsets from (x, y) to the nearest copy of each point on the torus.
  auto offset = [&](const QPointF& pt) {
    double dx = pt.x() - x, dy = pt.y() - y;
    // A difference larger than half the width is shifted by a whole width, giving the shortest
    // offset across the wrap: with w = 100, a point at x 95 seen from x 5 gives dx 90, which
    // becomes -10.
    if (dx > w / 2) dx -= w;
    if (dx < -w / 2) dx += w;
    if (dy > h / 2) dy -= h;
    if (dy < -h / 2) dy += h;
    return QPointF(dx, dy);
  };
  auto length = [](const QPointF& v) { return std::sqrt(v.x() * v.x() + v.y() * v.y()); };
  // Starting at 1e18 lets the first point always win; with no points, the hit returns these values
  // and index -1.
  CellHit hit{1e18, 1e18, 1e18, -1};
  QPointF v1;
  for (int i = 0; i < int(points.size()); ++i) {
    const QPointF v = offset(points[i]);
    const double d = length(v);
    if (d < hit.d1) {
      // The previous nearest becomes the second nearest.
      hit.d2 = hit.d1;
      hit.d1 = d;
      v1 = v;
      hit.index = i;
    } else if (d < hit.d2) {
      hit.d2 = d;
    }
  }
  // The border is the nearest of the bisectors between this cell's point and the others.
  for (int i = 0; i < int(points.size()); ++i) {
    if (i == hit.index) continue;
    const QPointF v = offset(points[i]);
    const double span = length(v - v1);
    // (|v|^2 - |v1|^2) / (2|v - v1|) is the distance from (x, y) to the bisector of the two
    // points. A point lying on the nearest one gives span 0 and is skipped.
    if (span > 0) hit.border = std::min(hit.border, (QPointF::dotProduct(v, v) - hit.d1 * hit.d1) / (2 * span));
  }
  return hit;
}

QColor jitter(const QColor& c, Rng& rng, int amount) {
  // range gives a double in [-amount, amount), and clampByte rounds the sum and clamps it to
  // 0..255.
  auto j = [&](int v) { return clampByte(v + rng.range(-amount, amount)); };
  return QColor(j(c.red()), j(c.green()), j(c.blue()), c.alpha());
}

QColor mix(const QColor& a, const QColor& b, double t) {
  // Interpolates all four channels, alpha included; a t outside 0..1 extrapolates and is clamped
  // per channel.
  return QColor(clampByte(a.red() + (b.red() - a.red()) * t), clampByte(a.green() + (b.green() - a.green()) * t),
                clampByte(a.blue() + (b.blue() - a.blue()) * t), clampByte(a.alpha() + (b.alpha() - a.alpha()) * t));
}

QColor shade(const QColor& c, double factor) {
  // Factors up to 1 scale toward black; above 1 the colour is mixed toward white, reaching white
  // at a factor of 2.
  if (factor <= 1) return QColor(clampByte(c.red() * factor), clampByte(c.green() * factor), clampByte(c.blue() * factor), c.alpha());
  return mix(c, QColor(255, 255, 255, c.alpha()), std::min(1.0, factor - 1));
}

void addGrain(QImage& image, int amount, std::uint32_t seed) {
  // Other formats are converted first, because the loop reads each scan line as 32-bit QRgb
  // values.
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
    image = image.convertToFormat(QImage::Format_RGB32);
  Rng rng(seed);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // One offset in -amount..amount per pixel, added equally to red, green and blue, so the
      // grain changes brightness but not hue; alpha is kept.
      const int d = int(rng.next() % std::uint64_t(2 * amount + 1)) - amount;
      const QRgb p = line[x];
      line[x] = qRgba(clampByte(qRed(p) + d), clampByte(qGreen(p) + d), clampByte(qBlue(p) + d), qAlpha(p));
    }
  }
}

}  // namespace assetgen
