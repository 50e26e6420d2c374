// Built-up scenes: a harbour, a city at dusk and a market street.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>

#include "scene_kit.h"

namespace assetgen {
namespace {

const QColor Facades[] = {QColor(240, 200, 90), QColor(220, 110, 80), QColor(120, 170, 210), QColor(240, 235, 220),
                          QColor(150, 200, 150), QColor(230, 150, 170), QColor(250, 170, 80), QColor(180, 150, 210),
                          QColor(200, 80, 70),   QColor(110, 190, 190)};

// A row of narrow town houses standing on `ground`, gables or flat tops.
void townRow(QPainter& p, Rng& rng, double ground, double minH, double maxH, double minW, double maxW, int w) {
  // Starting up to 10 px left of zero keeps the first house from always beginning on the image
  // edge; houses are then laid until x passes w, so the last one may run past the right edge.
  double x = -rng.range(0, 10);
  while (x < w) {
    const double bw = rng.range(minW, maxW), bh = rng.range(minH, maxH);
    const QColor wall = jitter(rng.pick(Facades), rng, 12);
    // The house stands on `ground`: its top is ground - bh and its bottom is ground.
    const QRectF r(x, ground - bh, bw, bh);
    p.setPen(QPen(shade(wall, 0.6), 0.8));
    p.setBrush(wall);
    p.drawRect(r);
    // Gable roof or cornice.
    if (rng.chance(0.6)) {
      QPolygonF gable;
      // The gable apex rises 0.45 of the house width above the wall top, so wider houses get
      // taller gables; e.g. bw = 20 gives a 9 px peak.
      gable << r.topLeft() << QPointF(r.center().x(), r.top() - bw * 0.45) << r.topRight();
      p.setBrush(jitter(QColor(170, 70, 50), rng, 20));
      p.drawPolygon(gable);
    } else {
      p.setBrush(shade(wall, 0.75));
      // The cornice is a slab 1 px wider on each side and 4 px tall, starting 3 px above the top
      // so it overlaps the wall by 1 px.
      p.drawRect(QRectF(r.left() - 1, r.top() - 3, bw + 2, 4));
    }
    // The window pitch is a third of the house width or so, never below 6 px; e.g. bw = 24 gives
    // 7.5, while bw = 14 gives 4.375, raised to 6.
    const double cell = std::max(6.0, bw / 3.2);
    p.setPen(QPen(QColor(250, 250, 245), 0.8));
    // Rows start 0.4 cell below the top and continue while a 0.6-cell window still ends above a
    // 0.4-cell bottom margin; columns stop once a window would cross the right wall.
    for (double wy = r.top() + cell * 0.4; wy + cell * 0.7 < r.bottom() - cell * 0.4; wy += cell)
      for (double wx = r.left() + cell * 0.35; wx + cell * 0.5 < r.right(); wx += cell) {
        // About one window in five is lit warm yellow; the rest are dark blue.
        p.setBrush(rng.chance(0.2) ? QColor(250, 230, 160) : QColor(70, 90, 120));
        p.drawRect(QRectF(wx, wy, cell * 0.45, cell * 0.6));
      }
    // The next house starts exactly at this one's right edge, with no gap.
    x += bw;
  }
}

}  // namespace

// Layers are painted back to front (sky, hill, two town rows, sea, pier and lighthouse, boats,
// quay, gulls), each covering the one before. Every random draw comes from one rng in painting
// order, so adding or moving a draw shifts all later random choices.
QImage sceneHarbour(int w, int h) {
  Canvas cv(w, h);
  QPainter& p = cv.p;
  Rng rng(2000);
  // The shoreline at 42% of the height divides land from sea; most later coordinates are measured
  // from it.
  const double shore = h * 0.42;
  verticalGradient(p, QRectF(0, 0, w, shore), QColor(60, 130, 210), QColor(200, 225, 245));
  cloudsAcross(p, rng, QRectF(0, h * 0.04, w, h * 0.2), 11, 70, 140);
  // Green hill behind the town, dotted with trees.
  const QPainterPath hill = ridge(w, h, shore - 40, 70, 3, 21);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 140, 70));
  p.drawPath(hill);
  grassStrokes(p, rng, hill, QColor(80, 130, 60), 900, 6);
  // The 40 trees are scattered in a band 20 to 70 px above the shore.
  for (int i = 0; i < 40; ++i) deciduousTree(p, rng, QPointF(rng.range(0, w), rng.range(shore - 70, shore - 20)), rng.range(12, 20), QColor(50, 110, 50));
  // The back row stands 14 px above the shore and is smaller than the front row; the front row,
  // drawn second, covers its lower part.
  townRow(p, rng, shore - 14, 24, 40, 14, 24, w);
  townRow(p, rng, shore, 30, 56, 20, 36, w);
  // Sea with waves and reflections of the town.
  verticalGradient(p, QRectF(0, shore, w, h - shore), QColor(40, 110, 170), QColor(20, 60, 110));
  // 500 short horizontal dashes in facade colours, within 40 px below the shore, stand for the
  // town's reflection.
  for (int i = 0; i < 500; ++i) {
    const double x = rng.range(0, w), y = rng.range(shore + 2, shore + 40);
    p.setPen(QPen(jitter(rng.pick(Facades), rng, 20), 1.5));
    p.drawLine(QPointF(x, y), QPointF(x + rng.range(3, 8), y));
  }
  // Waves cover the band from just below the shore to 82% of the height; the quay drawn later
  // covers what lies below 84%.
  waveStrokes(p, rng, QRectF(0, shore + 4, w, h * 0.82 - shore), QColor(50, 120, 180), 1600);
  // Lighthouse at the end of the pier.
  const QPointF lh(w * 0.86, shore + 40);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(150, 150, 150));
  p.drawRect(QRectF(w * 0.62, shore + 36, w * 0.3, 10));
  // Six 20 px bands stack upward from the base, each 0.8 px narrower per side, so the half-width
  // shrinks from 11.8 at the bottom of band 0 to 7 at the top of band 5, 120 px up.
  for (int band = 0; band < 6; ++band) {
    const double y0 = lh.y() - 20 * (band + 1), y1 = lh.y() - 20 * band;
    const double t0 = 11 - band * 0.8, t1 = 11 - (band - 1) * 0.8;
    QPolygonF seg;
    seg << QPointF(lh.x() - t1, y1) << QPointF(lh.x() - t0, y0) << QPointF(lh.x() + t0, y0) << QPointF(lh.x() + t1, y1);
    // Even bands are red and odd bands white, so the tower starts red at the bottom.
    p.setBrush(band % 2 ? QColor(250, 250, 250) : QColor(210, 40, 40));
    p.drawPolygon(seg);
  }
  p.setBrush(QColor(250, 240, 150));
  // The lamp room is a 14 px square sitting on the top band, from 120 to 134 px above the base;
  // the cap's apex is 146 px up.
  p.drawRect(QRectF(lh.x() - 7, lh.y() - 134, 14, 14));
  p.setBrush(QColor(60, 60, 60));
  QPolygonF cap;
  cap << QPointF(lh.x() - 9, lh.y() - 134) << QPointF(lh.x(), lh.y() - 146) << QPointF(lh.x() + 9, lh.y() - 134);
  p.drawPolygon(cap);
  static const QColor hulls[] = {QColor(200, 40, 40), QColor(30, 60, 140), QColor(250, 250, 250), QColor(40, 140, 80), QColor(240, 180, 30)};
  static const QColor sails[] = {QColor(250, 250, 245), QColor(240, 200, 80), QColor(230, 90, 70), QColor(120, 180, 230)};
  for (int i = 0; i < 11; ++i) {
    // The 11 boats are spread evenly from 30 px below the shore to 80% of the height, each nudged
    // by up to 8 px; size grows with depth, e.g. 100 px below the shore gives 26 + 30 = 56.
    const double y = shore + 30 + (h * 0.8 - shore - 30) * i / 11.0 + rng.range(-8, 8);
    const double size = 26 + (y - shore) * 0.3;
    // x is drawn between size and w - size, so the anchor stays at least one size from each side.
    sailBoat(p, rng, QPointF(rng.range(size, w - size), y), size, rng.pick(hulls), rng.pick(sails));
  }
  // Stone quay across the front, with bollards, ropes and crates.
  const double quay = h * 0.84;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 140, 130));
  p.drawRect(QRectF(0, quay, w, h - quay));
  // Courses are 14 px tall, and every odd course shifts left by 18 px, half of a 36 px stone, to
  // stagger the joints.
  for (double y = quay; y < h; y += 14) {
    const double off = (int((y - quay) / 14) % 2) * 18;
    // Starting at -off lets a shifted course begin off-image, so no gap shows at the left edge.
    for (double x = -off; x < w; x += 36) {
      p.setPen(QPen(QColor(90, 85, 80), 1.2));
      p.setBrush(jitter(QColor(165, 155, 140), rng, 18));
      p.drawRoundedRect(QRectF(x + 1, y + 1, 34, 12), 2, 2);
    }
  }
  for (int i = 0; i < 6; ++i) {
    // Six bollards are spaced 17% of the width apart, from 8% to 93%.
    const double x = w * (0.08 + 0.17 * i);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(50, 50, 55));
    p.drawRoundedRect(QRectF(x, quay - 12, 14, 18), 4, 4);
    p.setPen(QPen(QColor(200, 170, 110), 2));
    p.setBrush(Qt::NoBrush);
    // The rope is the lower half of an ellipse (start 180°, span 180°, in Qt's sixteenths of a
    // degree), hanging from the bollard's centre 70 px to the right.
    p.drawArc(QRectF(x + 7, quay - 6, 70, 20), 180 * 16, 180 * 16);
  }
  for (int i = 0; i < 5; ++i) {
    // Crates land between 5% and 90% across and 6 to 40 px below the quay edge; they may overlap
    // one another.
    const QRectF crate(w * rng.range(0.05, 0.9), quay + rng.range(6, 40), 26, 20);
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(190, 140, 80));
    p.drawRect(crate);
    p.drawLine(crate.topLeft(), crate.bottomRight());
    p.drawLine(crate.topRight(), crate.bottomLeft());
  }
  // Gulls.
  birds(p, rng, QRectF(0, h * 0.05, w, h * 0.25), 7, QColor(250, 250, 250), 1.6);
  return cv.finish(2);
}

// The river line at 72% splits the image: the sky, skyline and bridge are painted first, and the
// water is then built from a mirrored copy of that finished upper part. Moving any drawing of the
// upper part after the reflection step would leave it out of the water.
QImage sceneCityAtDusk(int w, int h) {
  Canvas cv(w, h);
  QPainter& p = cv.p;
  Rng rng(3000);
  const double river = h * 0.72;
  QLinearGradient sky = threeStops(QPointF(0, 0), QPointF(0, river), QColor(25, 20, 70), 0.45, QColor(110, 50, 120),
                                   QColor(250, 190, 110));
  // The extra stop adds orange at 0.8, between the middle colour and the horizon colour.
  sky.setColorAt(0.8, QColor(240, 120, 80));
  p.fillRect(QRectF(0, 0, w, river), sky);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 320; ++i) {
    // Stars fill only the top 35%, each with a random alpha between 90 and 255 and radii between
    // 0.5 and 1.4 px.
    const QPointF s(rng.range(0, w), rng.range(0, h * 0.35));
    p.setBrush(QColor(255, 255, 230, int(rng.range(90, 255))));
    p.drawEllipse(s, rng.range(0.5, 1.4), rng.range(0.5, 1.4));
  }
  p.setBrush(QColor(250, 245, 220));
  p.drawEllipse(QPointF(w * 0.75, h * 0.1), 20, 20);
  // A darker 18 px disc, offset 9 px right and 5 px up, covers most of the 20 px moon and leaves a
  // crescent toward the lower left.
  p.setBrush(QColor(60, 40, 90));
  p.drawEllipse(QPointF(w * 0.75 + 9, h * 0.1 - 5), 18, 18);
  // Thin dusk clouds lit from below.
  for (int i = 0; i < 14; ++i) {
    const double y = rng.range(h * 0.3, h * 0.55), x = rng.range(-40, w);
    p.setBrush(QColor(250, 150, 120, 110));
    p.drawRoundedRect(QRectF(x, y, rng.range(60, 160), rng.range(4, 9)), 4, 4);
  }
  // Three layers of buildings, far ones paler.
  for (int layer = 0; layer < 3; ++layer) {
    const QColor body = layer == 0 ? QColor(120, 80, 140) : layer == 1 ? QColor(70, 50, 100) : QColor(35, 30, 60);
    double x = -rng.range(0, 20);
    while (x < w) {
      const double bw = rng.range(28, 70) + layer * 6;
      const double bh = rng.range(h * 0.18, h * 0.5) * (1.0 - layer * 0.18);
      // Each building's bottom sits on the river line, and layers 0 and 1 get 16 and 8 px of extra
      // height, lifting their roofs above the nearer layers.
      const QRectF r(x, river - bh - (2 - layer) * 8, bw, bh + (2 - layer) * 8);
      p.setPen(Qt::NoPen);
      p.setBrush(jitter(body, rng, 10));
      p.drawRect(r);
      if (rng.chance(0.35)) {
        QPolygonF spire;
        // A spire (35% chance) is a triangle over the middle 60% of the roof, rising 0.7 of the
        // building width.
        spire << QPointF(r.left() + bw * 0.2, r.top()) << QPointF(r.center().x(), r.top() - bw * 0.7) << QPointF(r.right() - bw * 0.2, r.top());
        p.drawPolygon(spire);
      } else if (rng.chance(0.5)) {
        p.setPen(QPen(jitter(body, rng, 10), 1.5));
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.top() - 24));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 60, 60));
        p.drawEllipse(QPointF(r.center().x(), r.top() - 24), 2, 2);
      }
      windowsGrid(p, rng, r, 9 + layer * 2, QColor(255, 210, 110), shade(body, 0.8), 0.35 + 0.15 * layer);
      // The next building starts anywhere from 6 px overlapping to 4 px apart.
      x += bw + rng.range(-6, 4);
    }
  }
  // A bridge with lamps over the river.
  p.setPen(QPen(QColor(30, 25, 45), 5));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(0, river - 4), QPointF(w, river - 4));
  // Four arches each span a quarter of the width less 6 px on each side; the upper half of a 40
  // px-tall ellipse puts their feet 10 px below the river line and their crowns 10 px above it.
  for (int a = 0; a < 4; ++a) p.drawArc(QRectF(a * w / 4.0 + 6, river - 10, w / 4.0 - 12, 40), 0, 180 * 16);
  // Lamps stand every 38 px from x = 10, on 18 px posts, with a radial glow that fades to
  // transparent at a radius of 10.
  for (double x = 10; x < w; x += 38) {
    p.setPen(QPen(QColor(30, 25, 45), 2));
    p.drawLine(QPointF(x, river - 4), QPointF(x, river - 22));
    p.setPen(Qt::NoPen);
    QRadialGradient glow(QPointF(x, river - 24), 10);
    glow.setColorAt(0, QColor(255, 230, 150, 230));
    glow.setColorAt(1, QColor(255, 200, 100, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(x, river - 24), 10, 10);
  }
  // River: the city mirrored and broken into ripples.
  const QImage above = cv.image.copy(0, int(river - (h - river)), w, int(h - river)).mirrored(false, true);
  p.drawImage(QPointF(0, river), above);
  // A translucent dark blue wash (alpha 130) dims the reflection.
  p.fillRect(QRectF(0, river, w, h - river), QColor(20, 20, 60, 130));
  for (int i = 0; i < 1400; ++i) {
    const double y = rng.range(river + 2, h), x = rng.range(0, w);
    // Each ripple samples the pixel already painted at its start, clamped into the image, and
    // redraws it 0.7 to 1.4 times as bright, breaking up the mirrored picture.
    const QRgb under = cv.image.pixel(std::clamp(int(x), 0, w - 1), std::clamp(int(y), 0, h - 1));
    p.setPen(QPen(shade(QColor(under), rng.range(0.7, 1.4)), 1.2));
    p.drawLine(QPointF(x, y), QPointF(x + rng.range(4, 14), y));
  }
  return cv.finish(3);
}

// The sky fills only the top 20%, and the house facades run from their roof lines down to the
// street line at 72%. Bunting, cobbles and stalls are then painted over the street.
QImage sceneMarketStreet(int w, int h) {
  Canvas cv(w, h);
  QPainter& p = cv.p;
  Rng rng(9000);
  verticalGradient(p, QRectF(0, 0, w, h * 0.2), QColor(80, 150, 230), QColor(180, 215, 245));
  cloudsAcross(p, rng, QRectF(0, h * 0.02, w, h * 0.08), 6, 50, 100);
  // The facades: tall houses side by side with shutters, balconies and flower boxes.
  const double street = h * 0.72;
  double x = -rng.range(0, 20);
  while (x < w) {
    // Each house gets its own roof line `top`, between 8% and 20% of the height.
    const double bw = rng.range(70, 110), top = rng.range(h * 0.08, h * 0.2);
    const QColor wall = jitter(rng.pick(Facades), rng, 10);
    const QRectF r(x, top, bw, street - top);
    p.setPen(QPen(shade(wall, 0.6), 1));
    p.setBrush(wall);
    p.drawRect(r);
    // Plaster texture.
    for (int k = 0; k < 120; ++k) {
      p.setPen(QPen(shade(wall, rng.range(0.88, 1.1)), 1));
      const QPointF a(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
      p.drawLine(a, a + QPointF(rng.range(1, 4), 0));
    }
    p.setPen(QPen(shade(wall, 0.55), 1));
    p.setBrush(shade(wall, 0.8));
    p.drawRect(QRectF(r.left() - 2, top - 6, bw + 4, 7));
    const QColor shutter = jitter(rng.chance(0.5) ? QColor(40, 110, 70) : QColor(60, 90, 160), rng, 15);
    // Houses over 90 px wide get three window columns and the others two; each window is 40% of
    // its column wide, with 30% margins.
    const int cols = bw > 90 ? 3 : 2;
    const double cw = bw / cols;
    // Window rows repeat every 48 px from 14 px below the roof and stop 90 px above the street,
    // clear of the shop front that begins 80 px above it.
    for (double wy = top + 14; wy < street - 90; wy += 48) {
      for (int c = 0; c < cols; ++c) {
        const QRectF win(r.left() + c * cw + cw * 0.3, wy, cw * 0.4, 30);
        p.setPen(QPen(QColor(240, 240, 235), 1.5));
        p.setBrush(QColor(80, 110, 140));
        p.drawRect(win);
        p.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
        p.drawLine(QPointF(win.left(), win.center().y()), QPointF(win.right(), win.center().y()));
        p.setPen(QPen(shade(shutter, 0.6), 0.8));
        p.setBrush(shutter);
        // The left shutter sits 0.01 of a column away from the window and the right one 1 px away;
        // each is 0.15 of a column wide.
        p.drawRect(QRectF(win.left() - cw * 0.16, win.top(), cw * 0.15, 30));
        p.drawRect(QRectF(win.right() + 1, win.top(), cw * 0.15, 30));
        // Flower box under the window.
        p.setBrush(QColor(130, 80, 40));
        p.drawRect(QRectF(win.left() - 2, win.bottom() + 1, win.width() + 4, 5));
        p.setPen(Qt::NoPen);
        // Seven plants are spaced evenly from 2 px left of the window to 2 px right of it, at a
        // step of (width + 4) / 6.
        for (int f = 0; f < 7; ++f) {
          static const QColor blossoms[] = {QColor(230, 30, 50), QColor(250, 120, 160), QColor(250, 250, 250), QColor(250, 200, 30)};
          p.setBrush(QColor(50, 120, 40));
          const QPointF b(win.left() + f * (win.width() + 4) / 6.0 - 2, win.bottom() - 1);
          p.drawEllipse(b, 2.8, 2.2);
          p.setBrush(rng.pick(blossoms));
          p.drawEllipse(b + QPointF(rng.range(-1, 1), -1.5), 1.6, 1.6);
        }
      }
    }
    // Shop front with a striped awning.
    const QColor awning = jitter(rng.pick(Facades), rng, 10);
    // The bottom 80 px form the shop: a 20 px awning, then a 62 px dark frame to the street
    // holding a window over the left 55% and a door from 70% to 90% across.
    const double shopTop = street - 80;
    p.setPen(QPen(QColor(50, 40, 30), 1));
    p.setBrush(QColor(60, 50, 45));
    p.drawRect(QRectF(r.left() + 6, shopTop + 18, bw - 12, 62));
    p.setBrush(QColor(150, 180, 200));
    p.drawRect(QRectF(r.left() + 10, shopTop + 24, bw * 0.55, 40));
    p.setBrush(QColor(120, 70, 40));
    p.drawRect(QRectF(r.left() + bw * 0.7, shopTop + 26, bw * 0.2, 54));
    // Stripes are 10 px wide, each slanting 2 px to the right at its foot; odd ones take the
    // awning colour. A stripe past this house's right edge is covered by the next house.
    for (int s = 0; s * 10 < bw; ++s) {
      QPolygonF stripe;
      stripe << QPointF(r.left() + s * 10, shopTop) << QPointF(r.left() + s * 10 + 10, shopTop)
             << QPointF(r.left() + s * 10 + 12, shopTop + 20) << QPointF(r.left() + s * 10 + 2, shopTop + 20);
      p.setPen(Qt::NoPen);
      p.setBrush(s % 2 ? awning : QColor(250, 250, 245));
      p.drawPolygon(stripe);
    }
    x += bw;
  }
  // Bunting across the street.
  static const QColor flags[] = {QColor(230, 40, 50), QColor(250, 200, 30), QColor(40, 120, 220), QColor(40, 170, 80), QColor(250, 250, 250)};
  // Two ropes hang at 22% and 34% of the height; the quadratic's control point is 40 px down, so
  // each midpoint sags 20 px.
  for (int line = 0; line < 2; ++line) {
    const double y0 = h * (0.22 + 0.12 * line);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    QPainterPath rope;
    rope.moveTo(0, y0);
    rope.quadTo(w / 2.0, y0 + 40, w, y0);
    p.setBrush(Qt::NoBrush);
    p.drawPath(rope);
    // Flags start every 3.5% of the rope's length from 2%, each spans 2.5%, and each hangs 14 px
    // below its midpoint; std::min keeps pointAtPercent within 1.
    for (double k = 0.02; k < 1; k += 0.035) {
      const QPointF a = rope.pointAtPercent(k), b = rope.pointAtPercent(std::min(1.0, k + 0.025));
      QPolygonF flag;
      flag << a << b << (a + b) / 2 + QPointF(0, 14);
      p.setPen(Qt::NoPen);
      p.setBrush(rng.pick(flags));
      p.drawPolygon(flag);
    }
  }
  // Cobblestones, smaller towards the houses.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 85, 80));
  p.drawRect(QRectF(0, street, w, h - street));
  // Stone size grows linearly from 5 px at the street line to 17 px at the bottom, and each row
  // advances by 0.8 of its size so rows overlap slightly; halfway down, size 11 steps 8.8.
  for (double y = street + 2; y < h; ) {
    const double size = 5 + (y - street) / (h - street) * 12;
    // Each row starts at a random offset of up to one stone and spaces stones 1.1 of their size
    // apart.
    for (double cx = -rng.range(0, size); cx < w; cx += size * 1.1) {
      p.setBrush(jitter(QColor(160, 150, 140), rng, 25));
      p.drawRoundedRect(QRectF(cx, y, size, size * 0.7), size * 0.25, size * 0.25);
    }
    y += size * 0.8;
  }
  // Market stalls with fruit and vegetables in crates.
  static const QColor produce[] = {QColor(220, 30, 40), QColor(250, 160, 30), QColor(250, 220, 40), QColor(80, 170, 50),
                                   QColor(120, 40, 120), QColor(240, 90, 40)};
  for (int s = 0; s < 3; ++s) {
    // The three 150 px stalls start at 5%, 38% and 71% of the width, 20 px below the street line.
    const double sx = w * (0.05 + 0.33 * s), sy = street + 20;
    p.setPen(QPen(QColor(80, 50, 30), 1));
    p.setBrush(QColor(160, 110, 60));
    p.drawRect(QRectF(sx, sy + 26, 150, 50));
    for (double py = sy + 33; py < sy + 76; py += 7) {
      p.setPen(QPen(QColor(120, 80, 40), 1));
      p.drawLine(QPointF(sx, py), QPointF(sx + 150, py));
      p.setPen(QPen(QColor(185, 135, 80), 1));
      for (int k = 0; k < 4; ++k) {
        const double gx = sx + rng.range(5, 140);
        p.drawLine(QPointF(gx, py - 5), QPointF(gx + rng.range(6, 14), py - 5 + rng.range(-1, 1)));
      }
    }
    p.setPen(QPen(QColor(80, 50, 30), 1));
    for (int c = 0; c < 4; ++c) {
      // Four 34 px crates at a 36 px pitch sit on top of the 150 px counter.
      const QRectF crate(sx + 4 + c * 36, sy + 4, 34, 24);
      p.setPen(QPen(QColor(110, 70, 35), 1));
      p.setBrush(QColor(200, 150, 90));
      p.drawRect(crate);
      const QColor fruit = rng.pick(produce);
      p.setPen(Qt::NoPen);
      for (int k = 0; k < 14; ++k) {
        // The 14 fruits form a grid of 5 columns 6 px apart over 3 rows 5 px apart, each jittered
        // by about 1 px; every fruit in a crate shares one produce colour.
        const QPointF c2(crate.left() + 5 + (k % 5) * 6 + rng.range(-1, 1), crate.top() + 3 + (k / 5) * 5 + rng.range(-1, 1));
        p.setBrush(roundShade(c2, 3.5, jitter(fruit, rng, 18)));
        p.drawEllipse(c2, 3.5, 3.5);
      }
    }
    p.setPen(QPen(QColor(80, 60, 40), 2));
    // Posts at both ends rise from the counter's foot to 40 px above sy, and the canopy of eight
    // 19 px blocks (152 px) alternates white with random flag colours.
    p.drawLine(QPointF(sx + 2, sy + 76), QPointF(sx + 2, sy - 40));
    p.drawLine(QPointF(sx + 148, sy + 76), QPointF(sx + 148, sy - 40));
    for (int k = 0; k < 8; ++k) {
      p.setPen(Qt::NoPen);
      p.setBrush(k % 2 ? QColor(250, 250, 245) : rng.pick(flags));
      p.drawRect(QRectF(sx + k * 19, sy - 48, 19, 12));
    }
  }
  return cv.finish(9);
}

}  // namespace assetgen
