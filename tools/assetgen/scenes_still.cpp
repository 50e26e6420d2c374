// Close-up scenes: a tile mosaic, a fruit still life and a coral reef.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>

#include "scene_kit.h"

namespace assetgen {
namespace {

// The design the mosaic tiles follow: a sun flower in a gold ring on waves.
QColor mosaicDesign(double x, double y, int w, int h) {
  // Picks the colour a tile at this point should take, from its distance r and angle a from the
  // canvas centre. The radii are fixed pixel sizes and do not scale with w or h.
  const double cx = w / 2.0, cy = h / 2.0;
  const double dx = x - cx, dy = y - cy, r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
  // The centre is yellow inside 20 px and orange from 20 to 38 px.
  if (r < 38) return r < 20 ? QColor(250, 210, 40) : QColor(240, 150, 30);
  // cos(8a) gives eight petals whose edge swings between 92 and 148 px. Petal tips (where cos(8a)
  // > 0.3 and r > 60) are red; the rest of each petal is orange.
  const double petal = 120 + 28 * std::cos(8 * a);
  if (r < petal) return std::cos(8 * a) > 0.3 && r > 60 ? QColor(230, 60, 50) : QColor(240, 110, 50);
  // The petal edge never passes 148 px, so navy always shows between the petals out to 165 px,
  // followed by a gold ring to 180.
  if (r < 165) return QColor(40, 50, 120);
  if (r < 180) return QColor(230, 190, 60);
  // Waves in the background, with darker stripes and corner fans.
  const double corner = std::min({std::hypot(x, y), std::hypot(w - x, y), std::hypot(x, h - y), std::hypot(w - x, h - y)});
  // Within 90 px of a corner, 18 px bands alternate between purple (even band index) and cream.
  // For example, corner = 40 gives band 2, which is purple.
  if (corner < 90) return int(corner / 18) % 2 ? QColor(250, 240, 220) : QColor(150, 60, 140);
  // A diagonal sine wave, with its phase bent by a slower sine in x, chooses one of four colours
  // by threshold.
  const double wave = std::sin((x + y) / 22.0 + 1.4 * std::sin(x / 40.0));
  if (wave > 0.55) return QColor(40, 150, 170);
  if (wave > -0.1) return QColor(70, 180, 140);
  if (wave > -0.6) return QColor(30, 110, 160);
  return QColor(240, 235, 215);
}

// The skin is shaded over an ellipse 5% wider than tall. Six faint streaks follow, then a stem
// from 0.85r to 1.25r above the centre, and a leaf to the right of the stem.
void apple(QPainter& p, Rng& rng, QPointF c, double r, const QColor& skin) {
  p.setPen(Qt::NoPen);
  p.setBrush(roundShade(c, r, skin));
  p.drawEllipse(c, r * 1.05, r);
  p.setPen(QPen(shade(skin, 0.75), 0.8));
  for (int k = 0; k < 6; ++k) {
    const double dx = rng.range(-0.6, 0.6) * r;
    p.drawLine(c + QPointF(dx, -r * 0.6), c + QPointF(dx * 1.2, r * 0.5));
  }
  p.setPen(QPen(QColor(90, 60, 30), 2));
  p.drawLine(c + QPointF(0, -r * 0.85), c + QPointF(r * 0.1, -r * 1.25));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 140, 50));
  p.drawEllipse(c + QPointF(r * 0.3, -r * 1.15), r * 0.28, r * 0.12);
}

void orange(QPainter& p, Rng& rng, QPointF c, double r) {
  p.setPen(Qt::NoPen);
  p.setBrush(roundShade(c, r, QColor(245, 140, 20)));
  p.drawEllipse(c, r, r);
  p.setBrush(QColor(200, 100, 10, 150));
  for (int k = 0; k < 60; ++k) {
    // Taking the square root of the uniform draw spreads the pores evenly over the disc's area
    // instead of bunching them at the centre. The 0.92r limit keeps them off the rim.
    const double a = rng.range(0, 2 * Pi), d = std::sqrt(rng.uniform()) * r * 0.92;
    p.drawEllipse(c + QPointF(std::cos(a) * d, std::sin(a) * d), 0.7, 0.7);
  }
  p.setBrush(QColor(120, 110, 40));
  p.drawEllipse(c + QPointF(r * 0.1, -r * 0.75), 2, 1.5);
}

void grapes(QPainter& p, Rng& rng, QPointF top, double size, const QColor& colour) {
  p.setPen(QPen(QColor(90, 70, 40), 2));
  p.drawLine(top, top + QPointF(-4, -10));
  p.setPen(Qt::NoPen);
  for (int row = 0; row < 6; ++row) {
    // Integer division gives rows of 5, 5, 4, 3, 2 and 1 grapes (20 in all), so the bunch tapers
    // to a point.
    const int n = 5 - row * 4 / 5;
    for (int k = 0; k < n; ++k) {
      // Subtracting (n − 1)/2 centres each row on top.x. Grapes are 1.7 sizes apart across and 1.5
      // sizes apart down, so neighbours overlap.
      const QPointF c = top + QPointF((k - (n - 1) / 2.0) * size * 1.7 + rng.range(-1, 1), row * size * 1.5 + size);
      p.setBrush(roundShade(c, size, jitter(colour, rng, 15)));
      p.drawEllipse(c, size, size * 1.1);
    }
  }
}

void banana(QPainter& p, QPointF from, QPointF to, double bulge) {
  // mid is the chord midpoint pushed down by bulge. The outer edge bends toward mid + 0.6·bulge
  // and the inner edge back toward mid − 0.1·bulge, so the crescent's thickness comes from the
  // 0.7·bulge gap between the two controls.
  const QPointF mid = (from + to) / 2 + QPointF(0, bulge);
  QPainterPath b;
  b.moveTo(from);
  b.quadTo(mid + QPointF(0, bulge * 0.6), to);
  b.quadTo(mid - QPointF(0, bulge * 0.1), from);
  QLinearGradient g(mid - QPointF(0, 10), mid + QPointF(0, bulge));
  g.setColorAt(0, QColor(255, 240, 120));
  g.setColorAt(1, QColor(210, 170, 30));
  p.setPen(QPen(QColor(140, 110, 30), 1));
  p.setBrush(g);
  p.drawPath(b);
  // 3 px round points darken both tips.
  p.setPen(QPen(QColor(90, 60, 20), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPoint(from);
  p.drawPoint(to);
}

void pear(QPainter& p, QPointF base, double r) {
  QPainterPath body;
  body.addEllipse(base, r, r * 1.05);
  QPainterPath neck;
  neck.addEllipse(base + QPointF(r * 0.1, -r * 1.05), r * 0.6, r * 0.75);
  p.setPen(Qt::NoPen);
  p.setBrush(roundShade(base + QPointF(0, -r * 0.4), r * 1.5, QColor(170, 200, 60)));
  // Uniting body and neck gives one outline with no seam where the ellipses overlap. A single
  // gradient centred 0.4r up spans both.
  p.drawPath(body.united(neck));
  p.setPen(QPen(QColor(90, 60, 30), 2));
  p.drawLine(base + QPointF(r * 0.1, -r * 1.75), base + QPointF(r * 0.3, -r * 2.1));
}

// Draws one segment and then recurses from its tip. Only depth 0 stops the recursion, so depth
// must not start negative. At depth 0 the tip gets a lighter bulb instead of children.
void coralBranch(QPainter& p, Rng& rng, QPointF base, double length, double angle, double width, const QColor& c, int depth) {
  const QPointF tip = base + QPointF(std::cos(angle), std::sin(angle)) * length;
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(base, tip);
  if (depth == 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(shade(c, 1.3));
    p.drawEllipse(tip, width * 0.7, width * 0.7);
    return;
  }
  // Each child is 55–80% as long, turns by up to ±0.7 rad, is 0.72 times as wide and a shade
  // lighter. Starting from width 7 at depth 3, the levels are 7, 5.04, 3.63 and 2.61 px wide, so
  // the bulbs are about 1.8 px in radius.
  const int n = 2 + rng.below(2);
  for (int i = 0; i < n; ++i)
    coralBranch(p, rng, tip, length * rng.range(0.55, 0.8), angle + rng.range(-0.7, 0.7), width * 0.72, shade(c, 1.06), depth - 1);
}

}  // namespace

QImage sceneMosaic(int w, int h) {
  Canvas cv(w, h);
  // The painter is ended while pixels are written straight into the image through scanLine, and
  // begun again before finish. The cast to QRgb needs a 32-bit pixel format.
  cv.p.end();
  // Jittered grid of tile centres; each pixel takes the nearest one.
  const int cell = 12, gx = w / cell + 2, gy = h / cell + 2;
  Rng rng(4000);
  std::vector<QPointF> sites(std::size_t(gx * gy));
  std::vector<QColor> colours(sites.size());
  for (int j = 0; j < gy; ++j)
    for (int i = 0; i < gx; ++i) {
      // Each site lies within ±0.35 cell (4.2 px) of its grid point (i·12, j·12).
      const QPointF s((i - 0.5 + rng.range(0.15, 0.85)) * cell, (j - 0.5 + rng.range(0.15, 0.85)) * cell);
      sites[std::size_t(j * gx + i)] = s;
      // Each tile takes a single colour, sampled from the design at its site and jittered, so
      // every tile is flat.
      colours[std::size_t(j * gx + i)] = jitter(mosaicDesign(s.x(), s.y(), w, h), rng, 18);
    }
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(cv.image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // ci and cj round to the nearest grid point; for example, x = 30 gives (30 + 6)/12 = 3.
      // Sites stay within 4.2 px of their grid points, so the 3 × 3 block around that point is
      // searched for the nearest one.
      const int ci = int((x + cell * 0.5) / cell), cj = int((y + cell * 0.5) / cell);
      double d1 = 1e9, d2 = 1e9;
      int best = 0;
      for (int j = std::max(0, cj - 1); j <= std::min(gy - 1, cj + 1); ++j)
        for (int i = std::max(0, ci - 1); i <= std::min(gx - 1, ci + 1); ++i) {
          const QPointF s = sites[std::size_t(j * gx + i)];
          const double d = std::hypot(s.x() - x, s.y() - y);
          // Tracks the nearest site (d1, best) and the second-nearest distance (d2).
          if (d < d1) {
            d2 = d1;
            d1 = d;
            best = j * gx + i;
          } else if (d < d2) {
            d2 = d;
          }
        }
      // A pixel almost equidistant from two sites lies on a tile border and becomes dark grout,
      // which gives joints about 1.8 px wide.
      if (d2 - d1 < 1.8) {
        line[x] = qRgb(70, 64, 58);
        continue;
      }
      // Each tile is glazed: lighter towards its upper left.
      const QPointF s = sites[std::size_t(best)];
      // lift exceeds 1 where the pixel is above and to the left of its site. A pixel 6 px left and
      // 6 px up gives 1 + 0.025 × 12 / 3 = 1.1.
      const double lift = 1.0 + 0.025 * ((s.x() - x) + (s.y() - y)) / 3.0;
      line[x] = shade(colours[std::size_t(best)], lift).rgb();
    }
  }
  cv.p.begin(&cv.image);
  return cv.finish(4, 5);
}

QImage sceneFruitStillLife(int w, int h) {
  Canvas cv(w, h);
  QPainter& p = cv.p;
  Rng rng(8000);
  // Everything above table is wall; everything below is cloth.
  const double table = h * 0.56;
  // Striped damask wallpaper.
  p.fillRect(QRectF(0, 0, w, table), QColor(110, 130, 100));
  // Lighter 20 px stripes are laid every 40 px over the darker ground.
  for (double x = 0; x < w; x += 40) p.fillRect(QRectF(x, 0, 20, table), QColor(120, 142, 108));
  p.setPen(Qt::NoPen);
  // Motif rows are 36 px apart, and odd rows shift 20 px right, so the motifs follow a half-drop
  // pattern.
  for (double y = 14, row = 0; y < table; y += 36, ++row)
    for (double x = 10 + (int(row) % 2) * 20; x < w; x += 40) {
      p.setBrush(QColor(175, 185, 140));
      p.drawEllipse(QPointF(x, y), 4, 7);
      p.drawEllipse(QPointF(x - 6, y + 5), 4, 2.5);
      p.drawEllipse(QPointF(x + 6, y + 5), 4, 2.5);
      QPolygonF diamond;
      diamond << QPointF(x, y + 8) << QPointF(x + 3, y + 12) << QPointF(x, y + 16) << QPointF(x - 3, y + 12);
      p.setBrush(QColor(200, 170, 110));
      p.drawPolygon(diamond);
    }
  // A framed picture on the wall.
  p.setPen(QPen(QColor(120, 80, 30), 6));
  p.setBrush(QColor(110, 160, 200));
  p.drawRect(QRectF(w * 0.08, h * 0.08, 110, 80));
  p.save();
  // The picture's landscape is clipped to the frame rectangle, so the hills and sun stay inside
  // it.
  p.setClipRect(QRectF(w * 0.08, h * 0.08, 110, 80));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(80, 140, 60));
  p.drawEllipse(QPointF(w * 0.08 + 40, h * 0.08 + 80), 60, 30);
  p.setBrush(QColor(60, 120, 50));
  p.drawEllipse(QPointF(w * 0.08 + 100, h * 0.08 + 85), 40, 28);
  p.setBrush(QColor(250, 230, 120));
  p.drawEllipse(QPointF(w * 0.08 + 85, h * 0.08 + 22), 9, 9);
  p.restore();
  // Gingham table cloth: translucent red bands both ways over white.
  p.fillRect(QRectF(0, table, w, h - table), QColor(245, 240, 235));
  // Red bands at alpha 120 run both ways. Where they cross, the two layers stack to a deeper red,
  // which gives the gingham checks.
  for (double x = 0; x < w; x += 24) p.fillRect(QRectF(x, table, 12, h - table), QColor(200, 30, 40, 120));
  for (double y = table; y < h; y += 24) p.fillRect(QRectF(0, y, w, 12), QColor(200, 30, 40, 120));
  for (int k = 0; k < 9; ++k) {
    // Nine columns along the bottom tenth, each darkest at its middle and clear at both sides,
    // suggest folds in the cloth.
    p.fillRect(QRectF(k * w / 9.0, h * 0.9, w / 9.0, h * 0.1),
               threeStops(QPointF(k * w / 9.0, 0), QPointF((k + 1) * w / 9.0, 0), QColor(0, 0, 0, 0), 0.5, QColor(0, 0, 0, 40),
                          QColor(0, 0, 0, 0)));
  }
  // A 6 px shadow lies under the edge of the table.
  p.fillRect(QRectF(0, table, w, 6), QColor(0, 0, 0, 50));
  // Pitcher on the right.
  const QPointF jug(w * 0.82, h * 0.62);
  QPainterPath body;
  // The body runs from ±40 px at the base to a 58 px mouth 170 px up, bulging out to the sides on
  // the way.
  body.moveTo(jug + QPointF(-40, 0));
  body.cubicTo(jug + QPointF(-60, -90), jug + QPointF(-25, -120), jug + QPointF(-28, -170));
  body.lineTo(jug + QPointF(30, -170));
  body.cubicTo(jug + QPointF(25, -120), jug + QPointF(60, -90), jug + QPointF(40, 0));
  body.closeSubpath();
  p.setPen(QPen(QColor(20, 30, 70), 1.5));
  p.setBrush(threeStops(jug + QPointF(-60, 0), jug + QPointF(60, 0), QColor(60, 90, 170), 0.35, QColor(140, 170, 240),
                        QColor(30, 40, 100)));
  p.drawPath(body);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 60, 140), 8));
  // The arc starts at 6 o'clock (−90°) and sweeps 180° counter-clockwise through 3 o'clock, so the
  // handle bulges to the right.
  p.drawArc(QRectF(jug.x() + 28, jug.y() - 150, 50, 90), -90 * 16, 180 * 16);
  p.setPen(QPen(QColor(250, 250, 250), 2));
  for (int k = 0; k < 5; ++k) {
    const double y = jug.y() - 30 - k * 25;
    p.drawLine(QPointF(jug.x() - 30, y), QPointF(jug.x() + 30, y));
    for (double x = -25; x <= 25; x += 10) p.drawEllipse(QPointF(jug.x() + x, y - 8), 2, 2);
  }
  // Shadow and bowl.
  const QPointF bowl(w * 0.42, h * 0.78);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  // The shadow is drawn first so the bowl and fruit cover it.
  p.drawEllipse(bowl + QPointF(12, 58), 150, 22);
  // Fruit piled in the bowl, back to front.
  grapes(p, rng, bowl + QPointF(-110, -110), 6.5, QColor(110, 40, 110));
  banana(p, bowl + QPointF(-120, -55), bowl + QPointF(30, -120), 40);
  banana(p, bowl + QPointF(-100, -45), bowl + QPointF(50, -100), 36);
  pear(p, bowl + QPointF(80, -70), 26);
  orange(p, rng, bowl + QPointF(-60, -40), 30);
  apple(p, rng, bowl + QPointF(0, -45), 30, QColor(200, 30, 30));
  apple(p, rng, bowl + QPointF(55, -30), 28, QColor(130, 190, 50));
  orange(p, rng, bowl + QPointF(-105, -15), 26);
  apple(p, rng, bowl + QPointF(105, -10), 26, QColor(220, 60, 30));
  grapes(p, rng, bowl + QPointF(130, -50), 6, QColor(150, 200, 80));
  QPainterPath bowlPath;
  bowlPath.moveTo(bowl + QPointF(-150, -10));
  // The curve's lowest point is 42.5 px below the bowl centre (Bézier at t = 0.5). closeSubpath
  // draws the straight rim across at −10.
  bowlPath.cubicTo(bowl + QPointF(-140, 60), bowl + QPointF(140, 60), bowl + QPointF(150, -10));
  bowlPath.closeSubpath();
  p.setPen(QPen(QColor(120, 100, 70), 1.5));
  p.setBrush(threeStops(bowl + QPointF(-150, 0), bowl + QPointF(150, 0), QColor(230, 220, 190), 0.3, QColor(255, 250, 235),
                        QColor(150, 130, 100)));
  p.drawPath(bowlPath);
  p.setPen(QPen(QColor(40, 80, 160), 3));
  p.setBrush(Qt::NoBrush);
  QPainterPath band;
  band.moveTo(bowl + QPointF(-142, 6));
  band.cubicTo(bowl + QPointF(-120, 40), bowl + QPointF(120, 40), bowl + QPointF(142, 6));
  p.drawPath(band);
  for (int k = 0; k < 9; ++k) {
    // Nine dots sit at 6%, 17%, … 94% of the band, each 12 px below it.
    const QPointF c = band.pointAtPercent(0.06 + k * 0.11) + QPointF(0, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 80, 160));
    p.drawEllipse(c, 4, 4);
    p.setBrush(QColor(220, 160, 40));
    p.drawEllipse(c, 1.8, 1.8);
  }
  // Loose fruit on the cloth.
  apple(p, rng, QPointF(w * 0.12, h * 0.86), 24, QColor(190, 40, 40));
  // Two cherries 14 px apart, whose stems meet at one point above them.
  for (int k = 0; k < 2; ++k) {
    const QPointF c(w * 0.63 + k * 14, h * 0.93);
    p.setPen(QPen(QColor(60, 110, 40), 1.5));
    p.drawLine(c, QPointF(w * 0.64 + 7, h * 0.84));
    p.setPen(Qt::NoPen);
    p.setBrush(roundShade(c, 8, QColor(170, 10, 30)));
    p.drawEllipse(c, 8, 8);
  }
  p.setBrush(roundShade(QPointF(w * 0.72, h * 0.9), 22, QColor(250, 230, 60)));
  p.drawEllipse(QPointF(w * 0.72, h * 0.9), 24, 17);
  // Five loose grapes lie in a jittered row, 11 px apart.
  for (int k = 0; k < 5; ++k) {
    const QPointF c(w * 0.25 + k * 11 + rng.range(-2, 2), h * 0.95 + rng.range(-3, 3));
    p.setBrush(roundShade(c, 6, QColor(110, 40, 110)));
    p.drawEllipse(c, 6, 6.6);
  }
  return cv.finish(8);
}

QImage sceneReef(int w, int h) {
  Canvas cv(w, h);
  QPainter& p = cv.p;
  Rng rng(10000);
  // The water colour has three vertical stops: light at the surface, mid blue at 60% of the depth
  // and dark at the bottom.
  p.fillRect(QRectF(0, 0, w, h), threeStops(QPointF(0, 0), QPointF(0, h), QColor(90, 200, 230), 0.6, QColor(20, 110, 170),
                                            QColor(10, 60, 110)));
  // Light rays from the surface and the rippled surface itself.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 9; ++i) {
    const double x = rng.range(0, w);
    QPolygonF ray;
    // Each ray is a quad from a 15–35 px slit at the top to an 80 px wide base at 0.8h, shifted
    // 40–120 px right. Where rays overlap, their alpha stacks.
    ray << QPointF(x, 0) << QPointF(x + rng.range(15, 35), 0) << QPointF(x + 120, h * 0.8) << QPointF(x + 40, h * 0.8);
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawPolygon(ray);
  }
  waveStrokes(p, rng, QRectF(0, 2, w, 30), QColor(140, 220, 240), 300);
  // Distant rocks, then sand.
  p.setBrush(QColor(30, 90, 130));
  p.drawPath(ridge(w, h, h * 0.72, h * 0.14, 5, 81));
  // The sand gradient starts at 0.78h, above this ridge's 0.86h base line, so its colours cover
  // the crests as well.
  const QPainterPath sand = ridge(w, h, h * 0.86, h * 0.06, 4, 82);
  QLinearGradient sg(0, h * 0.78, 0, h);
  sg.setColorAt(0, QColor(200, 190, 140));
  sg.setColorAt(1, QColor(230, 215, 160));
  p.setBrush(sg);
  p.drawPath(sand);
  for (int i = 0; i < 500; ++i) {
    const QPointF c(rng.range(0, w), rng.range(h * 0.82, h));
    // Grains that fall outside the sand outline are skipped, so fewer than 500 are drawn.
    if (!sand.contains(c)) continue;
    p.setBrush(jitter(QColor(170, 160, 120), rng, 30));
    p.drawEllipse(c, rng.range(0.8, 2.5), rng.range(0.6, 1.8));
  }
  // Seaweed strands swaying.
  for (int i = 0; i < 26; ++i) {
    const QPointF root(rng.range(0, w), rng.range(h * 0.85, h));
    const double height = rng.range(60, 160);
    QPainterPath weed;
    weed.moveTo(root);
    const double sway = rng.range(-30, 30);
    // The two control points sway to opposite sides, which bends each strand into an S; the tip
    // ends at half the sway.
    weed.cubicTo(root + QPointF(sway, -height * 0.3), root + QPointF(-sway, -height * 0.7), root + QPointF(sway * 0.5, -height));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(jitter(QColor(50, 140, 70), rng, 25), rng.range(3, 6), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(weed);
  }
  // Corals: branching, brain and fan corals, and sponges.
  static const QColor corals[] = {QColor(240, 110, 130), QColor(250, 150, 60), QColor(190, 90, 200), QColor(250, 200, 80),
                                  QColor(230, 80, 80)};
  // Nine branching corals grow upward (−π/2 ± 0.4 rad), three levels deep.
  for (int i = 0; i < 9; ++i)
    coralBranch(p, rng, QPointF(rng.range(0, w), rng.range(h * 0.86, h * 0.98)), rng.range(25, 40), -Pi / 2 + rng.range(-0.4, 0.4), 7,
                rng.pick(corals), 3);
  for (int i = 0; i < 6; ++i) {
    const QPointF c(rng.range(0, w), rng.range(h * 0.88, h));
    const double r = rng.range(20, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(roundShade(c, r, QColor(200, 170, 90)));
    // Each brain coral is the upper half of a shaded disc.
    p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    p.setPen(QPen(QColor(140, 110, 50), 1.2));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 9; ++k) {
      QPainterPath maze;
      const double y = c.y() - r * (0.1 + 0.1 * k);
      // half is 0.9 of the circle's half-chord at that height. max(0, …) keeps sqrt from getting a
      // negative argument.
      const double half = std::sqrt(std::max(0.0, r * r - (c.y() - y) * (c.y() - y))) * 0.9;
      maze.moveTo(c.x() - half, y);
      // Nine wavy lines lie from 0.1r to 0.9r above the centre, sampled every 4 px.
      for (double x = -half; x < half; x += 4) maze.lineTo(c.x() + x, y + 2 * std::sin(x * 0.8 + k));
      p.drawPath(maze);
    }
  }
  for (int i = 0; i < 4; ++i) {
    const QPointF base(rng.range(0, w), rng.range(h * 0.86, h * 0.95));
    const QColor fan = rng.pick(corals);
    p.setPen(QPen(fan, 1.2));
    for (int k = 0; k < 28; ++k) {
      // Twenty-eight rays span from 0.70 rad left to 0.65 rad right of straight up.
      const double a = -Pi / 2 + (k - 14) * 0.05;
      const double len = rng.range(50, 75);
      p.drawLine(base, base + QPointF(std::cos(a) * len, std::sin(a) * len));
    }
    p.setPen(QPen(shade(fan, 0.7), 0.8));
    // Seven arcs (radius 15 to 69 in 9 px steps) over 45°–135° cover the upper wedge the rays fill
    // and cross them as the fan's mesh.
    for (double r = 15; r < 70; r += 9) p.drawArc(QRectF(base.x() - r, base.y() - r, 2 * r, 2 * r), int(16 * 45), int(16 * 90));
  }
  for (int i = 0; i < 5; ++i) {
    const QPointF base(rng.range(0, w), rng.range(h * 0.9, h));
    for (int k = 0; k < 3; ++k) {
      const double tall = rng.range(20, 45);
      // Three tubes 10 px wide stand 11 px apart, each with a dark mouth 3 px below its top.
      const QRectF tube(base.x() + k * 11, base.y() - tall, 10, tall);
      QLinearGradient tg(tube.topLeft(), tube.topRight());
      tg.setColorAt(0, QColor(250, 230, 90));
      tg.setColorAt(1, QColor(200, 150, 30));
      p.setPen(Qt::NoPen);
      p.setBrush(tg);
      p.drawRoundedRect(tube, 5, 5);
      p.setBrush(QColor(120, 80, 20));
      p.drawEllipse(QPointF(tube.center().x(), tube.top() + 3), 3.5, 2);
    }
  }
  // Fish of many kinds, a small school and rising bubbles.
  static const QColor scales[] = {QColor(250, 140, 30), QColor(250, 220, 40), QColor(40, 120, 230), QColor(230, 60, 150),
                                  QColor(60, 200, 150), QColor(240, 70, 50), QColor(160, 90, 220)};
  // One fish in each cell of a loose grid, so the open water is never empty.
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 5; ++i)
      fish(p, rng, QPointF(w * (i + rng.range(0.2, 0.8)) / 5, h * (0.08 + 0.18 * (j + rng.range(0.1, 0.9)))), rng.range(22, 56),
           rng.pick(scales), rng.chance(0.5));
  // A school of 24 small fish fills a 140 × 60 px box around (0.7w, 0.25h).
  const QPointF school(w * 0.7, h * 0.25);
  for (int i = 0; i < 24; ++i)
    fish(p, rng, school + QPointF(rng.range(-70, 70), rng.range(-30, 30)), 12, QColor(180, 200, 220), true);
  // Bubbles have a faint white fill and a brighter outline, and are kept above 0.85h.
  p.setBrush(QColor(255, 255, 255, 40));
  for (int i = 0; i < 70; ++i) {
    const QPointF c(rng.range(0, w), rng.range(0, h * 0.85));
    const double r = rng.range(1.5, 5);
    p.setPen(QPen(QColor(230, 250, 255, 200), 0.8));
    p.drawEllipse(c, r, r);
  }
  return cv.finish(10);
}

}  // namespace assetgen
