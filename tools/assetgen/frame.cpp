// The eight pieces of the golden picture frame (ids 101..108): four edges and
// four corners mitred from the same moulding profile, lit from the top left.
#include <algorithm>
#include <array>
#include <functional>

#include "assetgen.h"
#include "kit.h"

namespace assetgen {
namespace {

enum class Side { Top, Right, Bottom, Left };

// Lighting of each side of the frame: the light comes from the top left.
double sideLight(Side s) {
  switch (s) {
    case Side::Top: return 1.12;
    case Side::Left: return 1.04;
    case Side::Right: return 0.86;
    case Side::Bottom: return 0.78;
  }
  return 1.0;
}

// Colour of the moulding at t (0 outer edge .. 1 inner edge), `along` pixels
// along the side.
QColor moulding(double t, double along, Side side, double noise) {
  const QColor dark(86, 52, 18), gold(205, 158, 62), light(255, 228, 148);
  QColor c;
  if (t < 0.10) {
    c = mix(dark, gold, t / 0.10 * 0.6);
  } else if (t < 0.44) {
    // Convex bead row: a rounded band with beads every 9 pixels.
    const double u = (t - 0.10) / 0.34;
    const double round = std::sin(Pi * u);
    const double bead = std::pow(std::fabs(std::sin(Pi * along / 9.0)), 0.6);
    c = mix(dark, light, 0.25 + 0.75 * round * (0.55 + 0.45 * bead));
  } else if (t < 0.56) {
    c = mix(dark, gold, 0.3 * std::sin(Pi * (t - 0.44) / 0.12));
  } else if (t < 0.90) {
    // Cove: falls away towards the picture.
    const double u = (t - 0.56) / 0.34;
    c = mix(light, gold, u * 0.9);
  } else {
    c = mix(gold, dark, (t - 0.90) / 0.10);
  }
  return shade(c, sideLight(side) + noise);
}

QImage paint(int w, int h, const std::function<void(int, int, double&, double&, Side&)>& where) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double t = 0, along = 0;
      Side side = Side::Top;
      where(x, y, t, along, side);
      const double noise = 0.06 * (latticeValue(x, y, 201) - 0.5);
      img.setPixel(x, y, moulding(std::clamp(t, 0.0, 1.0), along, side, noise).rgb());
    }
  return img;
}

}  // namespace

QSize frameBitmapSize(int id) {
  static const std::array<QSize, 8> sizes = {QSize(31, 26), QSize(357, 25), QSize(29, 26), QSize(28, 410),
                                             QSize(27, 28), QSize(353, 27), QSize(31, 27), QSize(30, 409)};
  return id >= 101 && id <= 108 ? sizes[std::size_t(id - 101)] : QSize();
}

QImage frameBitmap(int id) {
  const QSize s = frameBitmapSize(id);
  const int w = s.width(), h = s.height();
  // Distance inwards from each outer edge, as a fraction of the thickness.
  auto fromTop = [h](int y) { return (y + 0.5) / h; };
  auto fromBottom = [h](int y) { return (h - y - 0.5) / h; };
  auto fromLeft = [w](int x) { return (x + 0.5) / w; };
  auto fromRight = [w](int x) { return (w - x - 0.5) / w; };
  switch (id) {
    case 101:
      return paint(w, h, [&](int x, int y, double& t, double& a, Side& s) {
        const bool top = fromTop(y) < fromLeft(x);
        t = top ? fromTop(y) : fromLeft(x);
        a = top ? x : y;
        s = top ? Side::Top : Side::Left;
      });
    case 102:
      return paint(w, h, [&](int x, int y, double& t, double& a, Side& s) { t = fromTop(y); a = x; s = Side::Top; });
    case 103:
      return paint(w, h, [&](int x, int y, double& t, double& a, Side& s) {
        const bool top = fromTop(y) < fromRight(x);
        t = top ? fromTop(y) : fromRight(x);
        a = top ? x : y;
        s = top ? Side::Top : Side::Right;
      });
    case 104:
      return paint(w, h, [&](int x, int y, double& t, double& a, Side& s) { t = fromRight(x); a = y; s = Side::Right; });
    case 105:
      return paint(w, h, [&](int x, int y, double& t, double& a, Side& s) {
        const bool bottom = fromBottom(y) < fromRight(x);
        t = bottom ? fromBottom(y) : fromRight(x);
        a = bottom ? x : y;
        s = bottom ? Side::Bottom : Side::Right;
      });
    case 106:
      return paint(w, h, [&](int x, int y, double& t, double& a, Side& s) { t = fromBottom(y); a = x; s = Side::Bottom; });
    case 107:
      return paint(w, h, [&](int x, int y, double& t, double& a, Side& s) {
        const bool bottom = fromBottom(y) < fromLeft(x);
        t = bottom ? fromBottom(y) : fromLeft(x);
        a = bottom ? x : y;
        s = bottom ? Side::Bottom : Side::Left;
      });
    case 108:
      return paint(w, h, [&](int x, int y, double& t, double& a, Side& s) { t = fromLeft(x); a = y; s = Side::Left; });
    default:
      return {};
  }
}

}  // namespace assetgen
