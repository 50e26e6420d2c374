// Open-air scenes: countryside, mountain lake, beach and balloons over fields.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>

#include "scene_kit.h"

namespace assetgen {
namespace {

// Draws a soft halo of radius 3r behind a solid disc of radius r. The halo's alpha falls from 160
// at the centre to 0 at its rim, so for r = 18 the glow reaches 54 px out. save/restore leave the
// caller's pen and brush as they were.
void sun(QPainter& p, QPointF c, double r, const QColor& core) {
  p.save();
  p.setPen(Qt::NoPen);
  QRadialGradient glow(c, r * 3);
  glow.setColorAt(0, QColor(core.red(), core.green(), core.blue(), 160));
  glow.setColorAt(1, QColor(core.red(), core.green(), core.blue(), 0));
  p.setBrush(glow);
  p.drawEllipse(c, r * 3, r * 3);
  p.setBrush(core);
  p.drawEllipse(c, r, r);
  p.restore();
}

// Patchwork of fields inside `area`: stripes of crops in many colours.
void fields(QPainter& p, Rng& rng, const QPainterPath& area, double top, double bottom, int w) {
  // rng.pick chooses from this palette and jitter varies each pick, so neighbouring fields rarely
  // match exactly.
  static const QColor crops[] = {QColor(150, 190, 60), QColor(220, 190, 70), QColor(110, 160, 50), QColor(190, 150, 80),
                                 QColor(90, 140, 60),  QColor(230, 210, 110), QColor(170, 120, 160), QColor(130, 170, 90)};
  p.save();
  // IntersectClip narrows any clip already in force instead of replacing it, and the restore at
  // the end drops it again.
  p.setClipPath(area, Qt::IntersectClip);
  double y = top;
  int row = 0;
  while (y < bottom) {
    // Rows grow from about 10 px at `top` to about 50 px at `bottom`, plus up to 8 px of noise,
    // which gives perspective. With top = 100 and bottom = 300, a row starting at y = 200 is 10 +
    // 0.5 × 40 = 30 to 38 px tall. Every row is at least 10 px, so the loop always ends. When
    // bottom ≤ top the body never runs, so the division never sees a zero span.
    const double rowH = 10 + (y - top) / (bottom - top) * 40 + rng.range(0, 8);
    // Each row starts up to 60 px left of the canvas, so field edges don't line up in a column at
    // x = 0.
    double x = -rng.range(0, 60);
    while (x < w) {
      // Widths are scaled by 0.6 at the top up to 1.6 at the bottom, in step with the row heights.
      const double fw = rng.range(50, 140) * (0.6 + (y - top) / (bottom - top));
      const QColor c = jitter(rng.pick(crops), rng, 14);
      QPolygonF field;
      // Only the lower corners are shifted by skew, so each field becomes a parallelogram and its
      // sides lean.
      const double skew = rng.range(-8, 8);
      field << QPointF(x, y) << QPointF(x + fw, y) << QPointF(x + fw + skew, y + rowH) << QPointF(x + skew, y + rowH);
      p.setPen(QPen(QColor(70, 100, 40), 1.2));
      p.setBrush(c);
      p.drawPolygon(field);
      // Crop rows.
      p.setPen(QPen(shade(c, 0.82), 0.8));
      const double slant = rng.range(-0.6, 0.6);
      // Furrows run every 4 px from 3 px in, each leaning by slant × rowH across the row.
      for (double k = 3; k < fw; k += 4) p.drawLine(QPointF(x + k, y + 1), QPointF(x + k + slant * rowH, y + rowH - 1));
      x += fw;
    }
    y += rowH;
    ++row;
  }
  p.restore();
}

}  // namespace

// Layers are painted back to front: sky, sun, clouds, birds, sky streaks, far hills, mid hills
// with fields, trees and houses, meadow, road, grass, fence and flowers. Each layer covers those
// before it. All random values come from one seeded rng in call order, so adding or removing a
// draw shifts every later value.
QImage sceneCountryside(int w, int h) {
  Canvas cv(w, h);
  QPainter& p = cv.p;
  Rng rng(1000);
  verticalGradient(p, QRectF(0, 0, w, h * 0.5), QColor(70, 130, 210), QColor(190, 220, 245));
  sun(p, QPointF(w * 0.82, h * 0.12), 18, QColor(255, 240, 170));
  cloudsAcross(p, rng, QRectF(0, h * 0.04, w, h * 0.26), 8, 70, 130);
  birds(p, rng, QRectF(w * 0.2, h * 0.08, w * 0.4, h * 0.15), 7);
  // Forty faint white streaks high in the sky, each 20–60 px long and nearly level.
  p.setPen(QPen(QColor(255, 255, 255, 90), 2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 40; ++i) {
    const QPointF a(rng.range(0, w), rng.range(h * 0.02, h * 0.3));
    p.drawLine(a, a + QPointF(rng.range(20, 60), rng.range(-3, 3)));
  }
  // Far blue hills, then green hills with fields, then the meadow.
  p.setPen(Qt::NoPen);
  const QPainterPath far = ridge(w, h, h * 0.42, h * 0.14, 3, 1);
  p.setBrush(QColor(120, 150, 190));
  p.drawPath(far);
  // Woods and rock on the far hills, bluish with distance.
  p.save();
  // Clipping to the far ridge keeps the 700 woodland dots on the hills, even though their y range
  // spans 0.26h–0.5h.
  p.setClipPath(far);
  for (int i = 0; i < 700; ++i) {
    const QPointF c(rng.range(0, w), rng.range(h * 0.26, h * 0.5));
    p.setBrush(jitter(rng.chance(0.6) ? QColor(95, 130, 160) : QColor(150, 175, 205), rng, 10));
    p.drawEllipse(c, rng.range(2, 5), rng.range(1.5, 3));
  }
  p.restore();
  const QPainterPath mid = ridge(w, h, h * 0.52, h * 0.12, 4, 2);
  p.setBrush(QColor(110, 160, 70));
  p.drawPath(mid);
  // The fields are clipped to the mid ridge, so only the parts of the 0.36h–0.75h band that lie
  // inside that hill get patches.
  fields(p, rng, mid, h * 0.36, h * 0.75, w);
  for (int i = 0; i < 14; ++i) {
    const double x = rng.range(0, w), y = rng.range(h * 0.5, h * 0.66);
    // A tree is planted only when the point 6 px above its base lies on the mid hill, so fewer
    // than 14 trees may appear.
    if (mid.contains(QPointF(x, y - 6))) deciduousTree(p, rng, QPointF(x, y), rng.range(22, 34), QColor(60, 120, 45));
  }
  static const QColor walls[] = {QColor(240, 230, 210), QColor(230, 200, 160), QColor(250, 245, 235), QColor(215, 190, 170)};
  static const QColor roofs[] = {QColor(180, 60, 40), QColor(150, 70, 50), QColor(90, 80, 90), QColor(200, 100, 50)};
  for (int i = 0; i < 5; ++i) {
    // Five houses sit 0.19w apart from 0.08w (at 0.08, 0.27, 0.46, 0.65 and 0.84 of the width),
    // each jittered by up to 15 px. The rect's bottom edge is at y and its height is 0.6 of its
    // width.
    const double x = w * (0.08 + 0.19 * i) + rng.range(-15, 15), y = h * 0.6 + rng.range(-10, 20);
    const double hw = rng.range(34, 50);
    house(p, rng, QRectF(x, y - hw * 0.6, hw, hw * 0.6), rng.pick(walls), rng.pick(roofs));
  }
  // A winding road through the meadow.
  QPainterPath meadow = ridge(w, h, h * 0.74, h * 0.06, 5, 3);
  // The meadow is painted after the houses, so it covers any part of the hills and houses that
  // lies below its edge.
  p.setBrush(QColor(90, 150, 50));
  p.drawPath(meadow);
  QPainterPath road;
  road.moveTo(w * 0.45, h * 0.7);
  road.cubicTo(w * 0.3, h * 0.8, w * 0.7, h * 0.88, w * 0.52, h);
  // The brush is cleared so the open road curve is only stroked; with a brush, the area between
  // the curve and its chord would be filled.
  p.setBrush(Qt::NoBrush);
  // The road is stroked twice along the same curve: first a 26 px flat-capped band, then a thin
  // dashed centre line on top.
  p.setPen(QPen(QColor(190, 160, 110), 26, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(road);
  p.setPen(QPen(QColor(160, 130, 90), 2, Qt::DashLine));
  p.drawPath(road);
  grassStrokes(p, rng, meadow, QColor(80, 150, 45), 2600, 9);
  // A fence along the meadow and flowers in the foreground.
  p.setPen(QPen(QColor(120, 85, 50), 2.5));
  // Posts stand every 22 px from x = 8 to 0.38w, and each is 20 px tall. Each post's base drops
  // 0.05 px per px of x, so the fence slopes down to the right.
  for (double x = 8; x < w * 0.38; x += 22) p.drawLine(QPointF(x, h * 0.8 + x * 0.05), QPointF(x, h * 0.8 + x * 0.05 - 20));
  // The rails end at x = 0.38w, where the post slope gives a drop of 0.05 × 0.38w = 0.019w. The
  // two rails sit 14 and 6 px above the post bases.
  p.drawLine(QPointF(8, h * 0.8 - 14), QPointF(w * 0.38, h * 0.8 + w * 0.019 - 14));
  p.drawLine(QPointF(8, h * 0.8 - 6), QPointF(w * 0.38, h * 0.8 + w * 0.019 - 6));
  static const QColor petals[] = {QColor(230, 40, 50), QColor(250, 220, 40), QColor(250, 250, 250), QColor(160, 80, 200),
                                  QColor(250, 130, 170), QColor(250, 140, 30)};
  for (int i = 0; i < 160; ++i) {
    const double y = rng.range(h * 0.78, h);
    // Flower size grows from 1.5 at y = 0.78h to 5.5 at the bottom edge, because (y −
    // 0.78h)/(0.22h) runs from 0 to 1. Nearer flowers are therefore bigger.
    flower(p, rng, QPointF(rng.range(0, w), y), 1.5 + (y - h * 0.78) / (h * 0.22) * 4, rng.pick(petals));
  }
  return cv.finish(1);
}

QImage sceneMountainLake(int w, int h) {
  Canvas cv(w, h);
  QPainter& p = cv.p;
  Rng rng(5000);
  // Everything above the shore is drawn first and then mirrored into the lake below it. The mirror
  // copy reads from y = 2·shore − h, which stays inside the image only while shore ≥ h/2; at 0.58h
  // the source strip starts at 0.16h.
  const double shore = h * 0.58;
  verticalGradient(p, QRectF(0, 0, w, shore), QColor(40, 90, 170), QColor(200, 215, 235));
  cloudsAcross(p, rng, QRectF(0, h * 0.03, w, h * 0.2), 9, 50, 110);
  // Mountains: rock faces with snow caps and ridge lines.
  for (int m = 0; m < 5; ++m) {
    // Five peaks stand at 0.05, 0.28, 0.51, 0.74 and 0.97 of the width, each shifted by up to 20
    // px, with tops between 0.12h and 0.26h.
    const double peakX = w * (0.05 + 0.23 * m) + rng.range(-20, 20), peakY = h * rng.range(0.12, 0.26);
    // Bases sit 5 px below the shore, so the forest strip drawn later hides the foot of every
    // mountain.
    const double base = shore + 5, spread = rng.range(140, 210);
    QPolygonF rock;
    rock << QPointF(peakX - spread, base) << QPointF(peakX, peakY) << QPointF(peakX + spread, base);
    const QColor stone = jitter(QColor(110, 110, 130), rng, 15);
    p.setPen(Qt::NoPen);
    // The brush runs horizontally across the base, with shade(stone, 1.2), stone at the midpoint
    // and shade(stone, 0.6) as its stops. This gives each peak two flanks of different tone.
    p.setBrush(threeStops(QPointF(peakX - spread, 0), QPointF(peakX + spread, 0), shade(stone, 1.2), 0.5, stone, shade(stone, 0.6)));
    p.drawPolygon(rock);
    // Rock strata and scree streaks across the face.
    p.save();
    QPainterPath face;
    face.addPolygon(rock);
    // The 260 strata strokes are clipped to the triangle, so they never spill onto the sky or onto
    // neighbouring peaks.
    p.setClipPath(face);
    for (int k = 0; k < 260; ++k) {
      const QPointF a(rng.range(peakX - spread, peakX + spread), rng.range(peakY, base));
      p.setPen(QPen(shade(stone, rng.range(0.6, 1.35)), rng.range(0.8, 2.2), Qt::SolidLine, Qt::RoundCap));
      p.drawLine(a, a + QPointF(rng.range(-14, 14), rng.range(2, 10)));
    }
    p.restore();
    QPolygonF snow;
    // The snow line lies 30% of the way down from the peak to the base.
    const double capY = peakY + (base - peakY) * 0.3;
    snow << QPointF(peakX, peakY);
    // Nine points with f running from −1 to 1 in steps of 0.25 span ±0.3 of the spread. Each gets
    // −12 to +10 px of vertical jitter for a ragged edge, and the polygon closes back to the peak.
    for (int k = 0; k <= 8; ++k) {
      const double f = -1 + k / 4.0;
      snow << QPointF(peakX + f * spread * 0.3, capY + rng.range(-12, 10));
    }
    p.setBrush(QColor(245, 248, 255));
    p.drawPolygon(snow);
    p.setPen(QPen(QColor(80, 80, 100, 160), 1));
    for (int k = 0; k < 14; ++k) {
      const double f = rng.range(-0.8, 0.8);
      // The further a ridge line lies from the centre, the lower it starts (|f| × 0.25 of the
      // height), and it fans outward by f × 30 px.
      const QPointF a(peakX + f * spread * 0.2, peakY + (base - peakY) * std::fabs(f) * 0.25);
      p.drawLine(a, a + QPointF(f * 30, rng.range(20, 60)));
    }
  }
  // Forest band along the far shore.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 80, 50));
  // A dark strip from shore − 12 to shore + 2 lies under the pines and covers the mountain bases.
  p.drawRect(QRectF(0, shore - 12, w, 14));
  for (int i = 0; i < 90; ++i) pineTree(p, rng, QPointF(rng.range(-10, w + 10), shore + rng.range(-4, 3)), rng.range(26, 52), QColor(35, 95, 55));
  house(p, rng, QRectF(w * 0.66, shore - 20, 36, 20), QColor(150, 95, 60), QColor(120, 40, 35));
  // The lake mirrors everything above the shore, darker and broken by ripples.
  const QImage above = cv.image.copy(0, int(shore - (h - shore)), w, int(h - shore)).mirrored(false, true);
  p.drawImage(QPointF(0, shore), above);
  // A translucent dark blue over the reflection makes the water darker than what it mirrors.
  p.fillRect(QRectF(0, shore, w, h - shore), QColor(20, 50, 90, 110));
  waveStrokes(p, rng, QRectF(0, shore + 2, w, h - shore), QColor(80, 120, 160), 900);
  // Foreground: rocky bank, flowers and a red canoe.
  QPainterPath bank = ridge(w, h, h * 0.93, h * 0.08, 5, 55);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 120, 60));
  p.drawPath(bank);
  grassStrokes(p, rng, bank, QColor(90, 140, 50), 900, 8);
  for (int i = 0; i < 18; ++i) {
    const QPointF c(rng.range(0, w), rng.range(h * 0.9, h));
    const double r = rng.range(6, 16);
    p.setBrush(roundShade(c, r, jitter(QColor(130, 125, 120), rng, 20)));
    // Each rock is drawn 1.4 times wider than it is tall.
    p.drawEllipse(c, r * 1.4, r);
  }
  static const QColor wild[] = {QColor(250, 250, 120), QColor(240, 120, 200), QColor(250, 250, 250), QColor(120, 120, 240)};
  for (int i = 0; i < 60; ++i) flower(p, rng, QPointF(rng.range(0, w), rng.range(h * 0.91, h)), rng.range(2, 4), rng.pick(wild));
  p.setPen(QPen(QColor(110, 30, 20), 1));
  p.setBrush(QColor(200, 50, 40));
  // Two quadratic curves between the same ends form a closed hull. The lower edge sags to 0.78h
  // (halfway between the endpoints and its 0.8h control point) and the upper edge to about
  // 0.7675h.
  QPainterPath canoe;
  canoe.moveTo(w * 0.3, h * 0.76);
  canoe.quadTo(w * 0.38, h * 0.8, w * 0.46, h * 0.76);
  canoe.quadTo(w * 0.38, h * 0.775, w * 0.3, h * 0.76);
  p.drawPath(canoe);
  return cv.finish(5);
}

QImage sceneBeach(int w, int h) {
  Canvas cv(w, h);
  QPainter& p = cv.p;
  Rng rng(6000);
  // horizon (0.4h) is where the sky ends and surf (0.6h) is where the sea ends; the sand and foam
  // edges wave around surf.
  const double horizon = h * 0.4;
  verticalGradient(p, QRectF(0, 0, w, horizon), QColor(30, 120, 220), QColor(170, 220, 250));
  sun(p, QPointF(w * 0.2, h * 0.1), 16, QColor(255, 250, 200));
  cloudsAcross(p, rng, QRectF(0, h * 0.04, w, h * 0.24), 8, 60, 110);
  birds(p, rng, QRectF(w * 0.5, h * 0.05, w * 0.4, h * 0.15), 5);
  birds(p, rng, QRectF(w * 0.1, h * 0.26, w * 0.8, h * 0.1), 8);
  // Sea from deep blue to turquoise, with waves and surf; an island on the horizon.
  const double surf = h * 0.6;
  QPainterPath island;
  // The island's base sits 1 px below the horizon. The sea gradient, painted afterwards, starts at
  // the horizon and covers that row, so no seam shows.
  island.moveTo(w * 0.48, horizon + 1);
  island.cubicTo(w * 0.52, horizon - 34, w * 0.6, horizon - 40, w * 0.66, horizon + 1);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 130, 90));
  p.drawPath(island);
  for (int i = 0; i < 30; ++i) {
    // The tree dots stay within 0.5w–0.64w, inside the island's span of 0.48w–0.66w.
    const double x = rng.range(w * 0.5, w * 0.64);
    p.setBrush(jitter(QColor(50, 110, 60), rng, 15));
    p.drawEllipse(QPointF(x, horizon - rng.range(2, 26)), rng.range(3, 6), rng.range(2, 4));
  }
  verticalGradient(p, QRectF(0, horizon, w, surf - horizon), QColor(20, 90, 160), QColor(40, 200, 200));
  waveStrokes(p, rng, QRectF(0, horizon + 2, w, surf - horizon - 4), QColor(40, 150, 190), 700);
  sailBoat(p, rng, QPointF(w * 0.7, horizon + 14), 40, QColor(240, 240, 240), QColor(240, 120, 40));
  sailBoat(p, rng, QPointF(w * 0.4, horizon + 8), 24, QColor(40, 60, 140), QColor(250, 250, 250));
  // Sand with scattered shells, pebbles and ripples.
  QPainterPath sand;
  sand.moveTo(0, surf);
  // The shoreline adds two sines of amplitude 6 and 3 px, so it stays within ±9 px of surf,
  // sampled every 10 px. When w is not a multiple of 10, the last sample falls short of w and
  // lineTo(w, h) closes the gap.
  for (int x = 0; x <= w; x += 10) sand.lineTo(x, surf + 6 * std::sin(x / 37.0) + 3 * std::sin(x / 11.0));
  sand.lineTo(w, h);
  sand.lineTo(0, h);
  sand.closeSubpath();
  p.setPen(Qt::NoPen);
  QLinearGradient sg(0, surf, 0, h);
  sg.setColorAt(0, QColor(220, 200, 150));
  sg.setColorAt(1, QColor(240, 215, 160));
  p.setBrush(sg);
  p.drawPath(sand);
  p.setPen(QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath foam;
  foam.moveTo(0, surf + 2);
  // This uses the same formula as the sand edge, shifted 2 px down. The two must change together,
  // or the foam will drift off the shore.
  for (int x = 0; x <= w; x += 10) foam.lineTo(x, surf + 2 + 6 * std::sin(x / 37.0) + 3 * std::sin(x / 11.0));
  p.drawPath(foam);
  for (int i = 0; i < 1800; ++i) {
    const QPointF c(rng.range(0, w), rng.range(surf + 8, h));
    p.setPen(Qt::NoPen);
    p.setBrush(jitter(QColor(200, 175, 130), rng, 25));
    p.drawEllipse(c, 0.9, 0.9);
  }
  p.setPen(QPen(QColor(200, 180, 130), 1.2));
  for (int i = 0; i < 80; ++i) {
    const double y = rng.range(surf + 15, h), x = rng.range(0, w);
    // Qt angles are in sixteenths of a degree, so 0 to 180 × 16 draws the upper half of a flat
    // ellipse as a small ripple.
    p.drawArc(QRectF(x, y, rng.range(15, 35), 5), 0, 180 * 16);
  }
  static const QColor shellColours[] = {QColor(250, 220, 210), QColor(240, 180, 150), QColor(250, 240, 230), QColor(220, 150, 170)};
  for (int i = 0; i < 30; ++i) {
    const QPointF c(rng.range(0, w), rng.range(h * 0.66, h));
    p.setPen(QPen(QColor(150, 110, 90), 0.8));
    p.setBrush(rng.pick(shellColours));
    // Each shell is the upper half of a 10 px circle.
    p.drawPie(QRectF(c.x() - 5, c.y() - 5, 10, 10), 0, 180 * 16);
  }
  // Starfish.
  for (int i = 0; i < 5; ++i) {
    const QPointF c(rng.range(0, w), rng.range(h * 0.75, h * 0.97));
    QPolygonF star;
    const double r = rng.range(7, 12);
    for (int k = 0; k < 10; ++k) {
      // Ten vertices sit at 36° steps starting straight up (−90°). The odd ones lie at 0.4r, so
      // five arms alternate with five notches.
      const double a = Pi * k / 5 - Pi / 2, rr = k % 2 ? r * 0.4 : r;
      star << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    }
    p.setPen(QPen(QColor(180, 70, 30), 1));
    p.setBrush(QColor(240, 120, 50));
    p.drawPolygon(star);
  }
  // Striped umbrellas with towels, a beach ball and palm trees.
  static const QColor stripes[] = {QColor(230, 40, 50), QColor(40, 120, 220), QColor(250, 200, 30), QColor(40, 170, 80)};
  for (int u = 0; u < 3; ++u) {
    // The three umbrellas step right and down: tops at 0.3, 0.52 and 0.74 of the width and 0.62,
    // 0.67 and 0.72 of the height, with radii 40, 46 and 52 px.
    const QPointF top(w * (0.3 + 0.22 * u), h * (0.62 + 0.05 * u));
    const double r = 40 + 6 * u;
    p.setPen(QPen(QColor(120, 100, 80), 2.5));
    p.drawLine(top, top + QPointF(0, r * 1.6));
    const QColor a = stripes[u % 4], b = QColor(250, 250, 250);
    for (int s = 0; s < 8; ++s) {
      p.setPen(QPen(shade(a, 0.6), 0.8));
      p.setBrush(s % 2 ? a : b);
      // Eight 22.5° wedges cover the upper half of an ellipse 2r wide and r tall, alternating the
      // umbrella colour with white. 16 × 180 × s / 8 equals 360s, so the int conversion loses
      // nothing.
      p.drawPie(QRectF(top.x() - r, top.y() - r * 0.5, 2 * r, r * 1.0), int(16 * 180 * s / 8.0), int(16 * 180 / 8.0));
    }
    const QRectF towel(top.x() - r * 0.5 + 20, top.y() + r * 1.3, r * 1.2, r * 0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(stripes[(u + 2) % 4]);
    p.drawRect(towel);
    p.setBrush(QColor(250, 250, 250));
    // White stripes 4 px wide are laid every 10 px across the towel.
    for (double x = towel.left() + 4; x < towel.right(); x += 10) p.drawRect(QRectF(x, towel.top(), 4, towel.height()));
  }
  const QPointF ball(w * 0.18, h * 0.86);
  for (int s = 0; s < 6; ++s) {
    p.setPen(Qt::NoPen);
    p.setBrush(stripes[s % 4]);
    // Six 60° wedges; stripes[s % 4] repeats the first two colours for wedges 4 and 5.
    p.drawPie(QRectF(ball.x() - 14, ball.y() - 14, 28, 28), s * 16 * 60, 16 * 60);
  }
  // A translucent white radial overlay shades the ball like a sphere.
  p.setBrush(roundShade(ball, 14, QColor(255, 255, 255, 90)));
  p.drawEllipse(ball, 14, 14);
  for (int t = 0; t < 2; ++t) {
    // There are two palms. The left one leans right by 40 px and the right one leans left by 45
    // px. Both feet are at 0.72h and both crowns sit 0.55h above them, at 0.17h.
    const QPointF foot(t == 0 ? w * 0.06 : w * 0.93, h * 0.72);
    const QPointF crown = foot + QPointF(t == 0 ? 40 : -45, -h * 0.55);
    p.setPen(QPen(QColor(130, 95, 55), 11, Qt::SolidLine, Qt::RoundCap));
    QPainterPath trunk;
    trunk.moveTo(foot);
    // The control point bows the trunk the opposite way to its lean.
    trunk.quadTo(foot + QPointF(t == 0 ? -10 : 10, -h * 0.3), crown);
    p.setBrush(Qt::NoBrush);
    p.drawPath(trunk);
    p.setPen(QPen(QColor(100, 70, 40), 1.5));
    // Bark ticks are placed at 5%, 11%, … 95% of the trunk length, 16 in all.
    for (double k = 0.05; k < 1; k += 0.06) {
      const QPointF q = trunk.pointAtPercent(k);
      p.drawLine(q + QPointF(-5, 0), q + QPointF(5, -2));
    }
    for (int f = 0; f < 9; ++f) {
      // Nine frond angles run from −π to 0 in π/8 steps, each varied by up to 0.1 rad.
      const double a = -Pi + Pi * f / 8 + rng.range(-0.1, 0.1);
      const double len = rng.range(60, 85);
      QPainterPath frond;
      // The frond end's height is sin(a)·0.5len + 0.35len. A frond pointing straight up (a = −π/2)
      // ends 0.15len above the crown, while a sideways one (a = −π or 0) ends 0.35len below it, so
      // the outer fronds droop.
      const QPointF end = crown + QPointF(std::cos(a) * len, std::sin(a) * len * 0.5 + len * 0.35);
      frond.moveTo(crown);
      // The control point 20 px above the crown makes each frond arch up before it falls.
      frond.quadTo(crown + QPointF(std::cos(a) * len * 0.5, -20), end);
      p.setPen(QPen(QColor(40, 110, 40), 2.5));
      p.drawPath(frond);
      p.setPen(QPen(QColor(60, 150, 50), 1.5));
      for (double k = 0.1; k < 1; k += 0.08) {
        const QPointF q = frond.pointAtPercent(k);
        // Leaflets shrink from 10.8 px at 10% of the frond to under 1 px near the tip.
        const double len2 = 12 * (1 - k);
        p.drawLine(q, q + QPointF(-len2 * 0.5, len2));
        p.drawLine(q, q + QPointF(len2 * 0.5, len2));
      }
    }
    for (int c = 0; c < 3; ++c) {
      p.setPen(Qt::NoPen);
      // Three coconuts sit 6 px apart just below the crown.
      p.setBrush(roundShade(crown + QPointF(c * 6 - 6, 6), 5, QColor(110, 80, 30)));
      p.drawEllipse(crown + QPointF(c * 6 - 6, 6), 5, 5);
    }
  }
  return cv.finish(6);
}

QImage sceneBalloons(int w, int h) {
  Canvas cv(w, h);
  QPainter& p = cv.p;
  Rng rng(7000);
  const double horizon = h * 0.55;
  verticalGradient(p, QRectF(0, 0, w, horizon), QColor(80, 150, 230), QColor(230, 235, 245));
  cloudsAcross(p, rng, QRectF(0, h * 0.04, w, h * 0.22), 7, 60, 120);
  cloudsAcross(p, rng, QRectF(0, h * 0.28, w, h * 0.2), 6, 50, 100);
  // Fields reaching to the horizon, with hedges, trees and a village.
  QPainterPath land;
  land.addRect(QRectF(0, horizon, w, h - horizon));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 160, 70));
  p.drawPath(land);
  // fields gets top = horizon and bottom = h, so its rows run from thin near the horizon to thick
  // at the front.
  fields(p, rng, land, horizon, h, w);
  for (int i = 0; i < 40; ++i) {
    const double y = rng.range(horizon + 4, h);
    // Tree size grows from 8 at the horizon to 34 at the bottom edge.
    deciduousTree(p, rng, QPointF(rng.range(0, w), y), 8 + (y - horizon) / (h - horizon) * 26, QColor(50, 110, 40));
  }
  static const QColor walls[] = {QColor(240, 230, 210), QColor(230, 200, 160), QColor(250, 245, 235)};
  for (int i = 0; i < 7; ++i) {
    // Seven small houses 22 px apart, starting at 0.55w, sit just below the horizon as a village.
    const double x = w * 0.55 + i * 22 + rng.range(-4, 4);
    house(p, rng, QRectF(x, horizon + 6, 16, 10), rng.pick(walls), QColor(170, 60, 40));
  }
  // Balloons: striped envelopes over baskets, larger ones nearer.
  static const QColor colours[] = {QColor(230, 40, 50), QColor(250, 200, 30), QColor(40, 110, 220), QColor(40, 170, 80),
                                   QColor(240, 120, 30), QColor(160, 60, 190), QColor(250, 250, 250), QColor(30, 190, 200)};
  struct Balloon {
    QPointF c;
    double r;
  };
  std::vector<Balloon> balloons;
  for (int i = 0; i < 10; ++i)
    balloons.push_back({QPointF(w * (0.06 + 0.098 * i) + rng.range(-12, 12), rng.range(h * 0.1, h * 0.6)), rng.range(14, 44)});
  // Sorting by radius draws small, distant balloons first, so nearer and larger ones overlap them.
  // Colours are picked inside the drawing loop, after the sort, so the order also decides which
  // balloon gets which colours.
  std::sort(balloons.begin(), balloons.end(), [](const Balloon& a, const Balloon& b) { return a.r < b.r; });
  for (const auto& b : balloons) {
    const QColor c1 = rng.pick(colours), c2 = rng.pick(colours);
    QPainterPath env;
    // The envelope runs from the left mouth corner (−0.35r, 1.05r) up to the crown at (0, −1.1r)
    // and down to the right mouth corner; closeSubpath joins the narrow mouth.
    env.moveTo(b.c + QPointF(-b.r * 0.35, b.r * 1.05));
    env.cubicTo(b.c + QPointF(-b.r * 1.25, b.r * 0.3), b.c + QPointF(-b.r * 1.1, -b.r * 1.15), b.c + QPointF(0, -b.r * 1.1));
    env.cubicTo(b.c + QPointF(b.r * 1.1, -b.r * 1.15), b.c + QPointF(b.r * 1.25, b.r * 0.3), b.c + QPointF(b.r * 0.35, b.r * 1.05));
    env.closeSubpath();
    p.save();
    p.setClipPath(env);
    // Eight vertical strips, each 0.3r wide, cover −1.2r to +1.2r, and the clip trims them to the
    // envelope. The extra 1 px of width overlaps the neighbouring strip so no gaps show. c1 and c2
    // are picked independently and may be the same colour.
    const int gores = 8;
    for (int g = 0; g < gores; ++g) {
      const double x0 = b.c.x() - b.r * 1.2 + 2.4 * b.r * g / gores;
      p.setPen(Qt::NoPen);
      p.setBrush(g % 2 ? c1 : c2);
      p.drawRect(QRectF(x0, b.c.y() - b.r * 1.2, 2.4 * b.r / gores + 1, b.r * 2.4));
    }
    p.setBrush(QColor(250, 250, 250, 200));
    // A translucent white band 0.12r tall runs just below the centre.
    p.drawRect(QRectF(b.c.x() - b.r * 1.2, b.c.y() + b.r * 0.1, b.r * 2.4, b.r * 0.12));
    // The radial highlight is centred up and to the left: white fades out by half its radius, then
    // darkens out to 1.6r, shading the envelope as a sphere. The rect it fills covers the whole
    // clip.
    QRadialGradient g(b.c + QPointF(-b.r * 0.4, -b.r * 0.4), b.r * 1.6);
    g.setColorAt(0, QColor(255, 255, 255, 80));
    g.setColorAt(0.5, QColor(255, 255, 255, 0));
    g.setColorAt(1, QColor(0, 0, 0, 110));
    p.setBrush(g);
    p.drawRect(QRectF(b.c.x() - b.r * 1.3, b.c.y() - b.r * 1.3, b.r * 2.6, b.r * 2.6));
    // restore drops the envelope clip before the ropes and basket are drawn, because they hang
    // outside it.
    p.restore();
    p.setPen(QPen(QColor(60, 40, 30), 0.8));
    // Ropes run inward from the mouth corners to the basket top at 1.4r. The basket is 0.34r wide
    // and 0.25r tall, for example 6.8 × 5 px when r = 20.
    p.drawLine(b.c + QPointF(-b.r * 0.35, b.r * 1.05), b.c + QPointF(-b.r * 0.15, b.r * 1.4));
    p.drawLine(b.c + QPointF(b.r * 0.35, b.r * 1.05), b.c + QPointF(b.r * 0.15, b.r * 1.4));
    p.setBrush(QColor(150, 100, 50));
    p.drawRect(QRectF(b.c.x() - b.r * 0.17, b.c.y() + b.r * 1.4, b.r * 0.34, b.r * 0.25));
  }
  birds(p, rng, QRectF(w * 0.1, h * 0.3, w * 0.3, h * 0.15), 6);
  return cv.finish(7);
}

}  // namespace assetgen
