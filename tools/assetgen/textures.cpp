// The sixteen grey background textures, the colour palette and the board canvas.
// Every texture is computed on a torus of its own size, so it tiles without seams.
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "assetgen.h"
#include "kit.h"

namespace assetgen {
namespace {

// A height field over a w x h torus.
class Field {
 public:
  // Heights are stored row by row, w * h doubles starting at zero.
  Field(int w, int h) : w_(w), h_(h), v_(std::size_t(w) * std::size_t(h), 0.0) {}
  int width() const { return w_; }
  int height() const { return h_; }
  // Both accessors wrap their coordinates onto the torus, so at(-1, y) reads the last column;
  // neighbour reads and stamps near an edge continue on the opposite side.
  double& at(int x, int y) { return v_[std::size_t(wrapY(y)) * std::size_t(w_) + std::size_t(wrapX(x))]; }
  double at(int x, int y) const { return v_[std::size_t(wrapY(y)) * std::size_t(w_) + std::size_t(wrapX(x))]; }

  void fill(const std::function<double(int, int)>& fn) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) at(x, y) = fn(x, y);
  }

  // Grey image: heights stretched to lo..hi, lit from the top left by
  // `relief` (0 = flat) so the surface reads as raised and sunken.
  QImage toGrey(int lo, int hi, double relief) const {
    // The lowest and highest heights set the stretch; span is floored at 1e-9, so a constant field
    // maps to lo instead of dividing by zero.
    auto [mn, mx] = std::minmax_element(v_.begin(), v_.end());
    const double span = std::max(1e-9, *mx - *mn);
    QImage img(w_, h_, QImage::Format_RGB32);
    for (int y = 0; y < h_; ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < w_; ++x) {
        const double n = (at(x, y) - *mn) / span;
        // A pixel brightens when its upper-left neighbour is higher than its lower-right one and
        // darkens in the opposite case, scaled by relief; both neighbours wrap.
        const double slope = ((at(x - 1, y - 1) - at(x + 1, y + 1)) / span) * relief;
        // The lit height is clamped to 0..1 and then mapped onto lo..hi; e.g. lo 50, hi 215 and a
        // value of 0.5 give 132.5 before clampByte.
        const int g = clampByte(lo + (hi - lo) * std::clamp(n + slope, 0.0, 1.0));
        line[x] = qRgb(g, g, g);
      }
    }
    return img;
  }

 private:
  // The double modulo maps negatives into range: x = -1 with w = 64 gives ((-1 % 64) + 64) % 64 =
  // 63.
  int wrapX(int x) const { return ((x % w_) + w_) % w_; }
  int wrapY(int y) const { return ((y % h_) + h_) % h_; }
  int w_, h_;
  std::vector<double> v_;
};

std::vector<QPointF> scatterPoints(int count, double w, double h, std::uint64_t seed) {
  Rng rng(seed);
  std::vector<QPointF> pts;
  for (int i = 0; i < count; ++i) pts.emplace_back(rng.range(0, w), rng.range(0, h));
  return pts;
}

// Fine noise on the torus at roughly `cell` pixels per lattice step.
double grain(int x, int y, int w, int h, int cell, std::uint32_t seed, int octaves = 3) {
  // The lattice count per axis is the whole number w / cell, at least 1, and x is scaled so 0..w
  // spans 0..px, matching the px passed as the period; e.g. w = 145 and cell 4 give 36 steps of
  // about 4.03 px.
  const int px = std::max(1, w / cell), py = std::max(1, h / cell);
  return periodicFbm(double(x) * px / w, double(y) * py / h, px, py, octaves, seed);
}

QImage marble(int w, int h) {
  Field f(w, h);
  f.fill([&](int x, int y) {
    const double u = double(x) / w, v = double(y) / h;
    const double t = periodicFbm(u * 4, v * 4, 4, 4, 5, 11);
    // The vein wave has whole frequencies (2 across, 1 down), so it joins up at the tile edges;
    // noise displaces it, and pow 0.35 widens the bright part so only thin dark veins remain near
    // the sine's zeros.
    const double vein = std::fabs(std::sin(2 * Pi * (2 * u + v) + 7 * t));
    return 0.6 * std::pow(vein, 0.35) + 0.4 * t;
  });
  return f.toGrey(95, 235, 0.3);
}

QImage bricks(int w, int h, int cols, int rows) {
  // Texture 1 is 64 x 64 with 2 columns and 4 rows, giving 32 x 16 bricks.
  const double bw = double(w) / cols, bh = double(h) / rows;
  Field f(w, h);
  f.fill([&](int x, int y) {
    const int row = int(y / bh);
    // Odd rows shift by half a brick, a running bond.
    const double shift = (row % 2) * bw / 2;
    const double bx = std::fmod(x + shift, bw), by = std::fmod(double(y), bh);
    // The % cols folds a shifted brick that crosses the right edge into the first column, so both
    // halves share one tone.
    const int col = int((x + shift) / bw) % cols;
    // Pixels under 1.5 px from a brick edge are dark mortar, and those under 3 px form a bevel 0.1
    // lower.
    const double edge = std::min({bx, bw - 1 - bx, by, bh - 1 - by});
    const double face = 0.7 + 0.15 * latticeValue(col, row, 5) + 0.2 * grain(x, y, w, h, 4, 6);
    return edge < 1.5 ? 0.15 + 0.1 * grain(x, y, w, h, 2, 8) : face - (edge < 3 ? 0.1 : 0.0);
  });
  return f.toGrey(50, 215, 0.6);
}

QImage cells(int w, int h, int count, std::uint64_t seed, double rim, double bulge) {
  // Seeds are scattered once and reused for every pixel; pixels are sampled at their centres
  // (+0.5).
  const auto pts = scatterPoints(count, w, h, seed);
  Field f(w, h);
  f.fill([&](int x, int y) {
    const CellHit c = nearestCells(x + 0.5, y + 0.5, pts, w, h);
    // 0 at the cell's centre, 1 on its border.
    const double r = c.d1 / (c.d1 + c.border + 1e-9);
    // The dome's profile is sqrt(1 - r²), 1 at the centre and 0 on the border.
    const double dome = std::sqrt(std::max(0.0, 1.0 - r * r));
    // The tone is keyed by cell index, so each cell has a single shade.
    const double tone = 0.25 * latticeValue(c.index, 0, unsigned(seed));
    // Within `rim` of the border lies a dark groove rising from 0 to 0.1; inside it, `bulge`
    // scales the dome, so texture 11's bulge of 0.2 gives nearly flat cells.
    const double base = c.border < rim ? 0.1 * c.border / rim : 0.45 + tone + 0.35 * bulge * dome;
    return base + 0.12 * grain(x, y, w, h, 3, unsigned(seed) + 3);
  });
  return f.toGrey(45, 225, 0.35);
}

QImage basketWeave(int w, int h, int cols, int rows) {
  const double cw = double(w) / cols, ch = double(h) / rows;
  Field f(w, h);
  f.fill([&](int x, int y) {
    const int i = int(x / cw), j = int(y / ch);
    const double lx = std::fmod(double(x), cw) / cw, ly = std::fmod(double(y), ch) / ch;
    // Cells alternate like a checkerboard: strands vary with ly (running across) in even cells and
    // with lx (running down) in odd cells.
    const bool across = (i + j) % 2 == 0;
    const int strands = 3;
    const double s = across ? ly * strands : lx * strands;
    const double along = across ? lx : ly;
    // Each cell holds three strands, each a sine hump; the sag bows a strand along its length so
    // it dips at the cell ends.
    const double strand = std::sin(Pi * (s - std::floor(s)));
    const double sag = std::sin(Pi * along);
    return 0.55 * strand + 0.3 * sag + 0.15 * grain(x, y, w, h, 3, 21);
  });
  return f.toGrey(55, 225, 0.5);
}

QImage woodGrain(int w, int h) {
  Field f(w, h);
  f.fill([&](int x, int y) {
    const double u = double(x) / w, v = double(y) / h;
    const double warp = periodicFbm(u * 3, v * 2, 3, 2, 4, 31);
    // Seven ring bands run down the tile, bent by noise; pow 3 narrows them into bright lines.
    const double rings = 0.5 + 0.5 * std::sin(2 * Pi * (7 * v + 2.5 * warp));
    // Forty periods across and two down make the streak noise change quickly in x and slowly in y,
    // giving vertical streaks.
    const double streak = periodicNoise(u * 40, v * 2, 40, 2, 33);
    return 0.6 * std::pow(rings, 3) + 0.25 * streak + 0.15 * grain(x, y, w, h, 2, 34);
  });
  return f.toGrey(70, 220, 0.25);
}

QImage granite(int w, int h) {
  Rng rng(41);
  Field f(w, h);
  f.fill([&](int x, int y) { return 0.5 * grain(x, y, w, h, 16, 42, 4) + 0.3 * grain(x, y, w, h, 2, 43, 2); });
  // About one speck per 18 pixels, dark (-0.45) or light (+0.35); 40% also spill 0.6 of it onto
  // the right neighbour, which wraps at the edge. Repeated positions stack.
  for (int k = 0; k < w * h / 18; ++k) {
    const int x = rng.below(w), y = rng.below(h);
    const double d = rng.chance(0.5) ? -0.45 : 0.35;
    f.at(x, y) += d;
    if (rng.chance(0.4)) f.at(x + 1, y) += d * 0.6;
  }
  return f.toGrey(60, 225, 0.2);
}

QImage linen(int w, int h, int period) {
  Field f(w, h);
  f.fill([&](int x, int y) {
    // Texture 6 uses a period of 4, so each crossing is 4 x 4 px.
    const int i = x / period, j = y / period;
    const double lx = double(x % period) / period, ly = double(y % period) / period;
    const bool warpOver = (i + j) % 2 == 0;
    // The half-pixel offset samples each hump at pixel centres, so no pixel of a thread sits at
    // zero.
    const double warp = std::sin(Pi * (lx + 0.5 / period)), weft = std::sin(Pi * (ly + 0.5 / period));
    const double top = warpOver ? warp : weft;
    // Thread tone is keyed by column for the warp and by row for the weft, with different second
    // keys for each.
    const double thread = 0.1 * latticeValue(warpOver ? i : j, warpOver ? 1 : 2, 51);
    return 0.7 * top + thread + 0.2 * grain(x, y, w, h, 2, 52);
  });
  return f.toGrey(90, 230, 0.4);
}

QImage treadPlate(int w, int h, int cells) {
  const double cw = double(w) / cells;
  Field f(w, h);
  f.fill([&](int x, int y) {
    const int i = int(x / cw), j = int(y / cw);
    const double lx = std::fmod(double(x), cw) / cw - 0.5, ly = std::fmod(double(y), cw) / cw - 0.5;
    // Alternate cells turn the bump by +45° and -45°.
    const double a = (i + j) % 2 == 0 ? Pi / 4 : -Pi / 4;
    const double ru = lx * std::cos(a) + ly * std::sin(a), rv = -lx * std::sin(a) + ly * std::cos(a);
    // The bump is an ellipse with semi-axes 0.4 and about 0.09 of a cell, positive only inside it;
    // the square root rounds its profile.
    const double bump = std::max(0.0, 1.0 - (ru * ru / 0.16 + rv * rv / 0.008));
    return 0.7 * std::sqrt(bump) + 0.3 * grain(x, y, w, h, 8, 61, 4);
  });
  return f.toGrey(70, 225, 0.9);
}

QImage herringbone(int w, int h, int period) {
  Field f(w, h);
  f.fill([&](int x, int y) {
    const int half = period / 2;
    const int band = x / half;
    const bool up = band % 2 == 0;
    const double lx = x % half;
    // Adding period * 4 keeps fmod's argument positive in the down-slanting bands, where y - lx
    // can reach -(half - 1).
    const double along = up ? std::fmod(y + lx + period * 4.0, double(period)) : std::fmod(y - lx + period * 4.0, double(period));
    const double plank = along / period;
    // Plank ids wrap at h / period (4 for texture 8), so tones repeat down the tile.
    const int plankId = int((up ? y + lx : y - lx + period * 8) / period) % (h / period);
    // The seam factor is zero within 1 px of a plank's end and in each band's first column, and
    // one elsewhere.
    const double seam = std::min(plank, 1 - plank) * period < 1.0 || lx < 1.0 ? 0.0 : 1.0;
    const double tone = 0.2 * latticeValue(band, plankId, 71);
    return seam * (0.55 + tone + 0.25 * grain(x, y, w, h, 3, 72));
  });
  return f.toGrey(55, 220, 0.5);
}

QImage clouds(int w, int h) {
  Field f(w, h);
  f.fill([&](int x, int y) { return grain(x, y, w, h, 32, 81, 6); });
  return f.toGrey(80, 235, 0.1);
}

QImage squareTiles(int w, int h, int cells) {
  const double cw = double(w) / cells;
  Field f(w, h);
  f.fill([&](int x, int y) {
    const int i = int(x / cw), j = int(y / cw);
    const double lx = std::fmod(double(x), cw), ly = std::fmod(double(y), cw);
    // Pixels under 1 px from a tile edge are grout, and those under 2.5 px form a glaze rim 0.1
    // brighter.
    const double edge = std::min({lx, cw - 1 - lx, ly, cw - 1 - ly});
    if (edge < 1) return 0.2 + 0.05 * grain(x, y, w, h, 2, 91);
    const double glaze = 0.75 + 0.15 * latticeValue(i, j, 92) + 0.08 * grain(x, y, w, h, 4, 93);
    return edge < 2.5 ? glaze + 0.1 : glaze;
  });
  return f.toGrey(60, 230, 0.5);
}

QImage plaster(int w, int h) {
  Field f(w, h);
  f.fill([&](int x, int y) {
    const double coarse = grain(x, y, w, h, 10, 101, 5);
    // Values above 0.55 jump by 0.15, giving blobs with a hard edge that the strong relief of 1.6
    // turns into bright and dark rims.
    return coarse > 0.55 ? coarse + 0.15 : coarse;
  });
  return f.toGrey(90, 220, 1.6);
}

QImage ripples(int w, int h) {
  Field f(w, h);
  f.fill([&](int x, int y) {
    const double u = double(x) / w, v = double(y) / h;
    const double warp = 0.6 * periodicFbm(u * 2, v * 2, 2, 2, 3, 111);
    // Both crossing waves use whole frequencies, (3, 1) and (-2, 3), so they tile, and the shared
    // warp bends them.
    return std::sin(2 * Pi * (3 * u + v) + 4 * warp) + 0.7 * std::sin(2 * Pi * (-2 * u + 3 * v) + 3 * warp) +
           0.3 * grain(x, y, w, h, 4, 112);
  });
  return f.toGrey(70, 225, 0.6);
}

QImage stoneBlocks(int w, int h, int rows) {
  Rng rng(121);
  const double bh = double(h) / rows;
  // Each row cuts the width into blocks of varied length, starting at its own offset.
  std::vector<std::vector<double>> cuts(static_cast<std::size_t>(rows));
  for (auto& row : cuts) {
    double x = rng.range(0, w / 3.0);
    const double start = x;
    // Cuts stop once within 30 px of a full turn, so the block that wraps back to row.front() + w
    // is always more than 30 px long.
    while (x < start + w - 30) {
      row.push_back(x);
      x += rng.range(34, 62);
    }
  }
  Field f(w, h);
  f.fill([&](int x, int y) {
    const int r = int(y / bh);
    const auto& row = cuts[std::size_t(r)];
    // Pixels left of the row's first cut belong to the wrapping block, so they are compared
    // against the cuts after shifting by w.
    const double xx = x < row.front() ? double(x) + w : double(x);
    std::size_t id = 0;
    while (id + 1 < row.size() && xx >= row[id + 1]) ++id;
    // The final block ends at the first cut one turn later.
    const double left = row[id], right = id + 1 < row.size() ? row[id + 1] : row.front() + w;
    const double ly = std::fmod(double(y), bh);
    const double edge = std::min({xx - left, right - 1 - xx, ly, bh - 1 - ly});
    // Joints are under 1.5 px; up to 4 px the face darkens linearly, e.g. an edge of 2 lowers it
    // by 0.06.
    if (edge < 1.5) return 0.1;
    const double face = 0.6 + 0.2 * latticeValue(int(id), r, 122) + 0.3 * grain(x, y, w, h, 5, 123, 4);
    return edge < 4 ? face - 0.12 * (4 - edge) / 4 : face;
  });
  return f.toGrey(45, 220, 0.7);
}

}  // namespace

// Sizes of the textures as the background dialog expects them.
QSize textureSize(int index) {
  static const std::array<QSize, 16> sizes = {
      QSize(145, 146), QSize(64, 64),   QSize(120, 95),  QSize(160, 144), QSize(120, 98),  QSize(128, 128),
      QSize(128, 128), QSize(128, 128), QSize(128, 128), QSize(128, 128), QSize(64, 64),   QSize(129, 130),
      QSize(100, 126), QSize(128, 128), QSize(128, 128), QSize(160, 120)};
  // Indices outside 0..15 give a null QSize, and texture() then falls to its default case.
  return index >= 0 && index < 16 ? sizes[std::size_t(index)] : QSize();
}

QImage texture(int index) {
  const QSize s = textureSize(index);
  const int w = s.width(), h = s.height();
  switch (index) {
    case 0: return marble(w, h);
    case 1: return bricks(w, h, 2, 4);
    case 2: return cells(w, h, 26, 2, 1.2, 0.9);
    case 3: return basketWeave(w, h, 8, 8);
    case 4: return woodGrain(w, h);
    case 5: return granite(w, h);
    case 6: return linen(w, h, 4);
    case 7: return treadPlate(w, h, 8);
    case 8: return herringbone(w, h, 32);
    case 9: return clouds(w, h);
    case 10: return squareTiles(w, h, 4);
    case 11: return cells(w, h, 18, 11, 0.8, 0.2);
    case 12: return plaster(w, h);
    case 13: return ripples(w, h);
    case 14: return cells(w, h, 90, 14, 0.5, 1.0);
    case 15: return stoneBlocks(w, h, 4);
    default: return {};
  }
}

QImage palette() {
  // The image holds 236 hue columns and then 16 grey columns; lightness runs from 0.97 at the top
  // to 0.03 at the bottom.
  const int w = 252, h = 118, hues = 236;
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    const double light = 0.97 - 0.94 * y / (h - 1);
    for (int x = 0; x < w; ++x) {
      QColor c;
      if (x < hues)
        c = QColor::fromHslF(float(double(x) / hues), 1.0f, float(light));
      else
        c = QColor::fromHslF(0.0f, 0.0f, float(1.0 - double(y) / (h - 1)));
      img.setPixel(x, y, c.rgb());
    }
  }
  return img;
}

QImage boardCanvas() {
  const int w = 1024, h = 768, period = 6;
  // The indexed image gets a linear grey table, so each byte equals its grey level.
  QImage img(w, h, QImage::Format_Indexed8);
  img.setColorCount(256);
  for (int i = 0; i < 256; ++i) img.setColor(i, qRgb(i, i, i));
  for (int y = 0; y < h; ++y) {
    uchar* line = img.scanLine(y);
    for (int x = 0; x < w; ++x) {
      const int i = x / period, j = y / period;
      // As in linen, samples sit at pixel centres on a 6 px weave period.
      const double lx = double(x % period + 0.5) / period, ly = double(y % period + 0.5) / period;
      const bool warpOver = (i + j) % 2 == 0;
      const double across = std::sin(Pi * (warpOver ? lx : ly));
      const double thread = latticeValue(warpOver ? i : j, warpOver ? 7 : 9, 131);
      const double fibre = latticeValue(x, y, 132);
      const double slub = periodicNoise(x / 40.0, y / 40.0, w / 40 + 1, h / 40 + 1, 133);
      const double v = 172 + 48 * across + 12 * thread + 8 * fibre + 10 * slub;
      line[x] = uchar(clampByte(v));
    }
  }
  return img;
}

}  // namespace assetgen
