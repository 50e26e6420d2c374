/*
 * Shared drawing helpers for the built-in scenes. A Canvas owns an RGB image and a painter begun
 * on it; scenes draw with that painter through these helpers, and finish ends the painter before
 * adding grain and returning the picture, so nothing may be painted after finish. Every helper
 * that changes pen, brush, clip or transform wraps its work in save and restore, so the caller's
 * painter state is the same afterwards. Randomness comes only from the Rng the caller passes by
 * reference, so each helper advances that shared stream and a picture depends on its seed and on
 * the order of helper calls.
 */
#include "scene_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>

namespace assetgen {

// The white fill comes before begin because a new QImage's pixels are uninitialised; image is
// declared before p in the struct, so p is destroyed first.
Canvas::Canvas(int w, int h) : image(w, h, QImage::Format_RGB32) {
  image.fill(Qt::white);
  p.begin(&image);
  p.setRenderHint(QPainter::Antialiasing);
}

QImage Canvas::finish(std::uint32_t grainSeed, int grainAmount) {
  // end comes before addGrain so the painter no longer holds the image when its pixels are changed
  // directly.
  p.end();
  addGrain(image, grainAmount, grainSeed);
  return image;
}

void verticalGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
  // The gradient runs in logical coordinates from r's top to its bottom, so it fits r whatever its
  // height.
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

QLinearGradient threeStops(QPointF from, QPointF to, const QColor& first, double at, const QColor& middle, const QColor& last) {
  QLinearGradient g(from, to);
  g.setColorAt(0, first);
  // at should lie between 0 and 1 for the middle stop to fall between the two ends.
  g.setColorAt(at, middle);
  g.setColorAt(1, last);
  return g;
}

void cloud(QPainter& p, Rng& rng, QPointF centre, double width) {
  p.save();
  p.setPen(Qt::NoPen);
  const int puffs = 6 + rng.below(6);
  // Shadowed underside first, then the bright puffs offset upwards.
  for (int pass = 0; pass < 2; ++pass) {
    // Each pass seeds its own local stream from rng.next(), so both passes share the puff count
    // and the caller's stream moves by one below and two next calls whatever the count.
    Rng local(rng.next());
    for (int i = 0; i < puffs; ++i) {
      const double x = centre.x() + local.range(-0.5, 0.5) * width;
      // Puffs shrink toward the ends: with width 100 and a draw of 0.2, r is 20 at the centre and
      // 10 for a puff 50 px off it.
      const double r = width * local.range(0.14, 0.28) * (1 - std::fabs(x - centre.x()) / width);
      const double y = centre.y() - local.range(0, 0.6) * r;
      p.setBrush(pass == 0 ? QColor(196, 206, 222, 230) : QColor(255, 255, 255, 235));
      // Bright puffs are lifted by a quarter of their radius, and every puff is 1.3 times wider
      // than tall.
      p.drawEllipse(QPointF(x, y - pass * r * 0.25), r * 1.3, r);
    }
  }
  p.restore();
}

void cloudsAcross(QPainter& p, Rng& rng, const QRectF& band, int count, double minWidth, double maxWidth) {
  for (int i = 0; i < count; ++i) {
    // band is cut into count equal columns and each cloud lands 20 to 80 % across its own column;
    // with width 600 and count 3, cloud 1 falls between 240 and 360 px from the left.
    const double x = band.left() + (i + rng.range(0.2, 0.8)) * band.width() / count;
    const double half = band.height() / 2;
    // Even-numbered clouds go in the upper half of the band, odd ones in the lower half.
    const double y = band.top() + (i % 2) * half + rng.range(0.2, 0.9) * half;
    cloud(p, rng, QPointF(x, y), rng.range(minWidth, maxWidth));
  }
}

void birds(QPainter& p, Rng& rng, const QRectF& area, int count, const QColor& colour, double size) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, 1.4 * size, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
    const double s = rng.range(3, 7) * size;
    QPainterPath path;
    // Each bird is two quadratic arcs meeting at c, wing tips s to each side and 0.4s up, with
    // control points 0.7s up bowing the wings; s spans 3 to 7 px times size.
    path.moveTo(c.x() - s, c.y() - s * 0.4);
    path.quadTo(c.x() - s * 0.5, c.y() - s * 0.7, c.x(), c.y());
    path.quadTo(c.x() + s * 0.5, c.y() - s * 0.7, c.x() + s, c.y() - s * 0.4);
    p.drawPath(path);
  }
  p.restore();
}

QPainterPath ridge(int w, int h, double base, double amplitude, int bumps, std::uint32_t seed) {
  QPainterPath path;
  // Starting at bottom-left and closing at bottom-right makes the path the fillable area under the
  // ridge line.
  path.moveTo(0, h);
  // Sampled every 3 px; when w is not a multiple of 3 the last sample falls short of w and
  // lineTo(w, h) closes the gap.
  for (int x = 0; x <= w; x += 3) {
    const double n = periodicFbm(double(x) / w * bumps, 0.5, bumps, 1, 4, seed);
    // Larger noise raises the ridge, since y grows downward.
    path.lineTo(x, base - amplitude * n);
  }
  path.lineTo(w, h);
  path.closeSubpath();
  return path;
}

void grassStrokes(QPainter& p, Rng& rng, const QPainterPath& area, const QColor& green, int count, double length) {
  p.save();
  // IntersectClip keeps any clip the caller set; blades start anywhere in the bounding box and the
  // clip hides those outside area.
  p.setClipPath(area, Qt::IntersectClip);
  const QRectF box = area.boundingRect();
  for (int i = 0; i < count; ++i) {
    const QPointF a(rng.range(box.left(), box.right()), rng.range(box.top(), box.bottom()));
    const double lean = rng.range(-0.5, 0.5);
    const double len = length * rng.range(0.5, 1.2);
    p.setPen(QPen(jitter(shade(green, rng.range(0.7, 1.3)), rng, 12), rng.range(0.8, 1.8), Qt::SolidLine, Qt::RoundCap));
    // Blades point up; a lean of up to 0.5 tips them sideways by as much as half their length.
    p.drawLine(a, a + QPointF(lean * len, -len));
  }
  p.restore();
}

void deciduousTree(QPainter& p, Rng& rng, QPointF ground, double size, const QColor& leaves) {
  p.save();
  p.setPen(Qt::NoPen);
  const QColor bark(95, 64, 38);
  p.setBrush(bark);
  QPainterPath trunk;
  // The trunk narrows from 0.14 size wide at the ground to 0.08 size at 0.55 size up.
  trunk.moveTo(ground.x() - size * 0.07, ground.y());
  trunk.lineTo(ground.x() - size * 0.04, ground.y() - size * 0.55);
  trunk.lineTo(ground.x() + size * 0.04, ground.y() - size * 0.55);
  trunk.lineTo(ground.x() + size * 0.07, ground.y());
  p.drawPath(trunk);
  const QPointF crown(ground.x(), ground.y() - size * 0.68);
  const int blobs = 14 + rng.below(8);
  for (int i = 0; i < blobs; ++i) {
    const double a = rng.range(0, 2 * Pi), d = rng.range(0, size * 0.3);
    // Offsets spread 1.1 times sideways but 0.8 times vertically, giving a crown wider than tall;
    // later blobs paint over earlier ones.
    const QPointF c = crown + QPointF(std::cos(a) * d * 1.1, std::sin(a) * d * 0.8);
    const double r = size * rng.range(0.12, 0.2);
    // Darker below and to the right, where the light does not reach.
    const double light = 1.0 + 0.35 * (crown.y() - c.y()) / size - 0.2 * (c.x() - crown.x()) / size;
    p.setBrush(jitter(shade(leaves, std::clamp(light * rng.range(0.85, 1.1), 0.55, 1.35)), rng, 10));
    p.drawEllipse(c, r, r * 0.9);
  }
  p.restore();
}

void pineTree(QPainter& p, Rng& rng, QPointF ground, double size, const QColor& needles) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(80, 55, 35));
  p.drawRect(QRectF(ground.x() - size * 0.04, ground.y() - size * 0.18, size * 0.08, size * 0.18));
  const int tiers = 4 + rng.below(2);
  for (int i = 0; i < tiers; ++i) {
    const double t = double(i) / tiers;
    // Bottoms rise and half-widths shrink with t; with 4 tiers, tier 3 has t 0.75, bottom 0.72
    // size up, half width about 0.13 size and apex 1.04 size above ground. Lower tiers are drawn
    // first so upper ones overlap them.
    const double bottom = ground.y() - size * (0.12 + 0.8 * t);
    const double half = size * 0.3 * (1 - t * 0.75);
    QPainterPath tier;
    tier.moveTo(ground.x() - half, bottom);
    tier.lineTo(ground.x(), bottom - size * 0.32);
    tier.lineTo(ground.x() + half, bottom);
    tier.closeSubpath();
    p.setBrush(jitter(shade(needles, 0.8 + 0.3 * t), rng, 8));
    p.drawPath(tier);
    // Lit left flank.
    QPainterPath lit;
    lit.moveTo(ground.x() - half, bottom);
    lit.lineTo(ground.x(), bottom - size * 0.32);
    // The lit triangle runs from the left tip to 0.2 of the half width left of centre.
    lit.lineTo(ground.x() - half * 0.2, bottom);
    lit.closeSubpath();
    p.setBrush(shade(needles, 1.15 + 0.2 * t));
    p.drawPath(lit);
  }
  p.restore();
}

void house(QPainter& p, Rng& rng, QRectF walls, const QColor& wall, const QColor& roof) {
  p.save();
  p.setPen(QPen(shade(wall, 0.55), 1));
  p.setBrush(wall);
  p.drawRect(walls);
  // Side wall in shade gives some depth.
  p.setBrush(shade(wall, 0.8));
  // The side wall recedes up and right: depth is a quarter of the wall width and rises by 0.35 of
  // it.
  const double depth = walls.width() * 0.25;
  QPolygonF side;
  side << walls.topRight() << walls.topRight() + QPointF(depth, -depth * 0.35)
       << walls.bottomRight() + QPointF(depth, -depth * 0.35) << walls.bottomRight();
  p.drawPolygon(side);
  // Roof.
  const double rise = walls.height() * rng.range(0.5, 0.8);
  QPolygonF front;
  front << walls.topLeft() + QPointF(-3, 0) << QPointF(walls.center().x(), walls.top() - rise)
        << walls.topRight() + QPointF(3, 0);
  // The receding slope is drawn before the front gable so the gable covers their shared edge; both
  // overhang the walls by 3 px.
  QPolygonF top;
  top << QPointF(walls.center().x(), walls.top() - rise) << QPointF(walls.center().x() + depth, walls.top() - rise - depth * 0.35)
      << walls.topRight() + QPointF(depth + 3, -depth * 0.35) << walls.topRight() + QPointF(3, 0);
  p.setPen(QPen(shade(roof, 0.5), 1));
  p.setBrush(shade(roof, 0.85));
  p.drawPolygon(top);
  p.setBrush(roof);
  p.drawPolygon(front);
  // Roof tiles as rows of short lines.
  p.setPen(QPen(shade(roof, 0.7), 0.8));
  // Rows start 4 px below the ridge every 3.5 px; half grows with f, the share of the way down the
  // gable, reaching width / 2 + 3 at the eave to match the overhang.
  for (double y = walls.top() - rise + 4; y < walls.top(); y += 3.5) {
    const double f = (y - (walls.top() - rise)) / rise;
    const double half = walls.width() / 2 * f + 3 * f;
    p.drawLine(QPointF(walls.center().x() - half, y), QPointF(walls.center().x() + half, y));
  }
  // Chimney.
  if (rng.chance(0.6)) {
    p.setPen(QPen(QColor(70, 40, 30), 1));
    p.setBrush(QColor(150, 80, 60));
    const double cx = walls.center().x() + walls.width() * rng.range(0.1, 0.3);
    p.drawRect(QRectF(cx, walls.top() - rise * 0.85, walls.width() * 0.1, rise * 0.45));
  }
  // Door and windows.
  const double cell = walls.width() / 4;
  p.setPen(QPen(QColor(60, 40, 30), 0.8));
  p.setBrush(QColor(110, 60, 35));
  const double dx = walls.left() + cell * (rng.chance(0.5) ? 0.5 : 2.5);
  p.drawRect(QRectF(dx, walls.bottom() - walls.height() * 0.45, cell, walls.height() * 0.45));
  for (int i = 0; i < 4; ++i) {
    const QRectF win(walls.left() + cell * i + cell * 0.2, walls.top() + walls.height() * 0.18, cell * 0.6, walls.height() * 0.28);
    if (win.right() > dx && win.left() < dx + cell && win.bottom() > walls.bottom() - walls.height() * 0.45) continue;
    // Three in ten windows are lit yellow, the rest sky blue, each split by a vertical bar.
    p.setBrush(rng.chance(0.3) ? QColor(250, 230, 150) : QColor(120, 160, 200));
    p.drawRect(win);
    p.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
  }
  p.restore();
}

void flower(QPainter& p, Rng& rng, QPointF centre, double radius, const QColor& petals) {
  p.save();
  p.setPen(QPen(QColor(40, 110, 40), std::max(0.8, radius * 0.25)));
  // The stem runs three radii down with up to 1 px lean and is drawn first so the petals cover its
  // top.
  p.drawLine(centre, centre + QPointF(rng.range(-1, 1), radius * 3));
  p.setPen(Qt::NoPen);
  const int n = 5 + rng.below(3);
  // Petals are evenly spaced from a random start angle, centres 0.6 radius out, each 0.55 radius;
  // the yellow centre drawn last sits over them.
  const double turn = rng.range(0, Pi);
  for (int i = 0; i < n; ++i) {
    const double a = turn + 2 * Pi * i / n;
    p.setBrush(jitter(petals, rng, 18));
    p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.6, radius * 0.55, radius * 0.55);
  }
  p.setBrush(QColor(250, 200, 40));
  p.drawEllipse(centre, radius * 0.35, radius * 0.35);
  p.restore();
}

void sailBoat(QPainter& p, Rng& rng, QPointF waterline, double size, const QColor& hull, const QColor& sail) {
  p.save();
  p.setPen(QPen(shade(hull, 0.4), 1));
  p.setBrush(hull);
  QPainterPath body;
  // Hull: deck 0.12 size above the waterline, keel 0.04 below, narrowing more at the front end
  // (0.36) than the back (0.4).
  body.moveTo(waterline + QPointF(-size * 0.5, -size * 0.12));
  body.lineTo(waterline + QPointF(size * 0.5, -size * 0.12));
  body.lineTo(waterline + QPointF(size * 0.36, size * 0.04));
  body.lineTo(waterline + QPointF(-size * 0.4, size * 0.04));
  body.closeSubpath();
  p.drawPath(body);
  p.setPen(QPen(QColor(250, 250, 250), 1.2));
  p.drawLine(waterline + QPointF(-size * 0.46, -size * 0.07), waterline + QPointF(size * 0.46, -size * 0.07));
  // Mast and two sails, the main one striped.
  p.setPen(QPen(QColor(90, 60, 40), 1.5));
  const QPointF mastFoot = waterline + QPointF(0, -size * 0.12);
  const QPointF mastTop = mastFoot + QPointF(0, -size * 0.95);
  p.drawLine(mastFoot, mastTop);
  QPolygonF main;
  main << mastTop + QPointF(2, 4) << mastFoot + QPointF(size * 0.42, -size * 0.06) << mastFoot + QPointF(2, -size * 0.06);
  p.setPen(QPen(shade(sail, 0.6), 0.8));
  p.setBrush(sail);
  p.drawPolygon(main);
  p.save();
  // Stripes are clipped to the main sail; toPolygon rounds its corners to whole pixels, and the
  // inner restore drops the clip before the jib.
  p.setClipRegion(QRegion(main.toPolygon()));
  p.setPen(QPen(shade(sail, 0.75), size * 0.05));
  // Stripes every 0.18 size from 0.2 below the mast top; each line runs a full size wide and the
  // clip trims it.
  for (double y = mastTop.y() + size * 0.2; y < mastFoot.y(); y += size * 0.18) p.drawLine(QPointF(mastFoot.x(), y), QPointF(mastFoot.x() + size, y));
  p.restore();
  QPolygonF jib;
  jib << mastTop + QPointF(-2, 8) << mastFoot + QPointF(-2, -size * 0.06) << mastFoot + QPointF(-size * 0.35, -size * 0.06);
  p.setBrush(QColor(250, 248, 240));
  p.drawPolygon(jib);
  if (rng.chance(0.7)) {
    p.setPen(Qt::NoPen);
    p.setBrush(jitter(QColor(220, 40, 40), rng, 30));
    QPolygonF flag;
    flag << mastTop << mastTop + QPointF(size * 0.12, size * 0.03) << mastTop + QPointF(0, size * 0.06);
    p.drawPolygon(flag);
  }
  p.restore();
}

void waveStrokes(QPainter& p, Rng& rng, const QRectF& area, const QColor& water, int count) {
  p.save();
  for (int i = 0; i < count; ++i) {
    const double y = rng.range(area.top(), area.bottom());
    // depth is 0 at the top of area and 1 at the bottom, and max(1, height) keeps a flat area from
    // dividing by zero; at depth 1 strokes are 1.6 times the base length and 2.2 px wide, at depth
    // 0 0.6 times and 0.8 px.
    const double depth = (y - area.top()) / std::max(1.0, area.height());
    const double len = rng.range(6, 18) * (0.6 + depth);
    // x may start 10 px left of area so strokes can enter from the edge.
    const double x = rng.range(area.left() - 10, area.right());
    const bool crest = rng.chance(0.55);
    p.setPen(QPen(crest ? shade(water, rng.range(1.15, 1.45)) : shade(water, rng.range(0.6, 0.85)), 0.8 + depth * 1.4,
                  Qt::SolidLine, Qt::RoundCap));
    QPainterPath path;
    path.moveTo(x, y);
    path.quadTo(x + len / 2, y - 1.5 - depth * 2, x + len, y);
    p.drawPath(path);
  }
  p.restore();
}

void fish(QPainter& p, Rng& rng, QPointF centre, double length, const QColor& body, bool facingLeft) {
  p.save();
  // Everything below is in coordinates centred on the fish; scale(-1, 1) mirrors them, so the
  // head, on positive x, then faces left.
  p.translate(centre);
  if (facingLeft) p.scale(-1, 1);
  p.setPen(QPen(shade(body, 0.45), 1));
  // The tail is drawn first so the body covers its root.
  QPainterPath tail;
  tail.moveTo(-length * 0.35, 0);
  tail.lineTo(-length * 0.6, -length * 0.2);
  tail.lineTo(-length * 0.55, 0);
  tail.lineTo(-length * 0.6, length * 0.2);
  tail.closeSubpath();
  p.setBrush(shade(body, 0.85));
  p.drawPath(tail);
  QLinearGradient g(0, -length * 0.2, 0, length * 0.2);
  g.setColorAt(0, shade(body, 1.25));
  g.setColorAt(1, shade(body, 0.75));
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), length * 0.42, length * 0.2);
  // Stripes in a second colour.
  p.save();
  QPainterPath clip;
  clip.addEllipse(QPointF(0, 0), length * 0.42, length * 0.2);
  // The inner save and restore confine the stripe clip to the body and drop it before the eye is
  // drawn.
  p.setClipPath(clip);
  p.setPen(QPen(rng.chance(0.5) ? QColor(250, 250, 250) : QColor(30, 30, 40), length * 0.06));
  const int stripes = 1 + rng.below(3);
  for (int i = 0; i < stripes; ++i) {
    // One to three slanted stripes 0.18 length apart from -0.2 length; each overshoots the body
    // and the clip trims it.
    const double x = -length * 0.2 + i * length * 0.18;
    p.drawLine(QPointF(x, -length), QPointF(x + length * 0.03, length));
  }
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(length * 0.25, -length * 0.04), length * 0.05, length * 0.05);
  p.setBrush(Qt::black);
  // The pupil sits 0.01 length ahead of the eye's white.
  p.drawEllipse(QPointF(length * 0.26, -length * 0.04), length * 0.025, length * 0.025);
  p.restore();
}

void windowsGrid(QPainter& p, Rng& rng, const QRectF& r, double cell, const QColor& lit, const QColor& dark, double litShare) {
  p.save();
  p.setPen(Qt::NoPen);
  // Rows every cell, columns every 0.8 cell, each window 0.45 by 0.55 cell and placed only while
  // it ends inside r; width 100 and cell 20 give x = 6, 22, 38, 54, 70, 86, six columns.
  for (double y = r.top() + cell * 0.4; y + cell * 0.6 < r.bottom(); y += cell)
    for (double x = r.left() + cell * 0.3; x + cell * 0.5 < r.right(); x += cell * 0.8) {
      p.setBrush(rng.chance(litShare) ? jitter(lit, rng, 25) : jitter(dark, rng, 10));
      p.drawRect(QRectF(x, y, cell * 0.45, cell * 0.55));
    }
  p.restore();
}

QBrush roundShade(QPointF centre, double radius, const QColor& c) {
  // The focal point sits up-left by 0.4 and 0.45 radius, putting the highlight top-left: bright
  // there, plain colour at 35 %, dark at the rim.
  QRadialGradient g(centre, radius, centre + QPointF(-radius * 0.4, -radius * 0.45));
  g.setColorAt(0, shade(c, 1.45));
  g.setColorAt(0.35, c);
  g.setColorAt(1, shade(c, 0.5));
  return QBrush(g);
}

}  // namespace assetgen
