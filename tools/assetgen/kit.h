#pragma once
// Small deterministic helpers shared by every asset maker: a seeded random
// stream, periodic noise (so textures tile) and a few colour tools.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen {

constexpr double Pi = 3.14159265358979323846;

// splitmix64: tiny, fast and the same on every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  int below(int n) { return int(uniform() * n); }
  bool chance(double p) { return uniform() < p; }
  template <typename T, std::size_t N>
  const T& pick(const T (&items)[N]) { return items[below(int(N))]; }

 private:
  std::uint64_t state_;
};

// A hash of integer lattice coordinates to [0, 1).
double latticeValue(int x, int y, std::uint32_t seed);

// Smooth value noise over a torus of periodX x periodY lattice cells:
// noise(u + periodX, v) == noise(u, v), so anything built from it tiles.
double periodicNoise(double u, double v, int periodX, int periodY, std::uint32_t seed);

// Sum of octaves of periodicNoise, normalised to roughly [0, 1).
double periodicFbm(double u, double v, int periodX, int periodY, int octaves, std::uint32_t seed);

// Distances to the nearest and second nearest of a set of points on a
// w x h torus (cellular patterns that tile), and the distance to the border
// between those two cells.
struct CellHit {
  double d1;
  double d2;
  double border;
  int index;
};
CellHit nearestCells(double x, double y, const std::vector<QPointF>& points, double w, double h);

// Colour with each channel moved by up to +-amount.
QColor jitter(const QColor& c, Rng& rng, int amount);
QColor mix(const QColor& a, const QColor& b, double t);
QColor shade(const QColor& c, double factor);  // < 1 darker, > 1 lighter

// Fine per-pixel grain so no area of a picture is perfectly flat.
void addGrain(QImage& image, int amount, std::uint32_t seed);

inline int clampByte(double v) { return v < 0 ? 0 : v > 255 ? 255 : int(v + 0.5); }

}  // namespace assetgen
