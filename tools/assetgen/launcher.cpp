// The launcher's wall and buttons, the window icons and the hand pointers.
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "assetgen.h"
#include "kit.h"

namespace assetgen {
namespace {

// A new QImage's pixels are uninitialised, so the transparent fill is what keeps unpainted areas
// see-through.
QImage transparent(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// A 32 x 32 picture on a transparent ground, painted by `paint`.
template <typename Paint>
QImage icon32(Paint paint) {
  QImage img = transparent(32, 32);
  QPainter p(&img);
  // The hint is set before the callback runs, so every shape it draws is antialiased even if it
  // changes pen and brush.
  p.setRenderHint(QPainter::Antialiasing);
  paint(p);
  return img;
}

// A near-black outline with round caps and joins, so corners where united rounded rects meet stay
// smooth; callers pass 1.0 or keep the 1.3 default.
void drawOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, double pen = 1.3) {
  p.setPen(QPen(QColor(20, 20, 20), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(path);
}

QPainterPath roundedRect(double x, double y, double w, double h, double r) {
  QPainterPath path;
  // addRoundedRect uses absolute size by default, so r is a radius in pixels on both axes.
  path.addRoundedRect(QRectF(x, y, w, h), r, r);
  return path;
}

// A puzzle piece in `cell`; each side has a knob out (+1), a socket (-1) or is flat (0).
QPainterPath puzzlePiece(const QRectF& cell, int top, int right, int bottom, int left) {
  QPainterPath piece;
  piece.addRect(cell);
  // Worked: a 13 x 13 cell gives r = 2.34, and a knob's centre sits 0.7r = 1.64 past the side's
  // midpoint, so it bulges about 3.98 px beyond the edge.
  const double r = std::min(cell.width(), cell.height()) * 0.18;
  const QPointF mids[] = {QPointF(cell.center().x(), cell.top()), QPointF(cell.right(), cell.center().y()),
                          QPointF(cell.center().x(), cell.bottom()), QPointF(cell.left(), cell.center().y())};
  const QPointF outward[] = {QPointF(0, -1), QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0)};
  // All four arrays follow the top, right, bottom, left order of the parameters; a socket's -1
  // puts the circle's centre 0.7r inside the cell, so the subtraction carves 1.7r deep.
  const int kinds[] = {top, right, bottom, left};
  for (int s = 0; s < 4; ++s) {
    if (kinds[s] == 0) continue;
    QPainterPath knob;
    knob.addEllipse(mids[s] + outward[s] * (r * 0.7 * kinds[s]), r, r);
    // The sign picks union or subtraction, while the value's size also scales the offset.
    piece = kinds[s] > 0 ? piece.united(knob) : piece.subtracted(knob);
  }
  return piece;
}

QFont serifBold(double pixelSize) {
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setBold(true);
  // setPixelSize takes an int, so fractional sizes are truncated: 49.5 and 49.0 both give 49 px.
  f.setPixelSize(int(pixelSize));
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

}  // namespace

QImage launcherBackground() {
  const int w = 640, h = 480, bw = 80, bh = 40;
  QImage img(w, h, QImage::Format_RGB32);
  // Pale stone blocks in courses, a lighter mortar, a faint mottle all over.
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    const int row = y / bh;
    // Odd courses shift by half a block, staggering the joints; at y = 45 the row is 1 and x = 0
    // lands 40 px into block column 0.
    const int shift = (row % 2) * bw / 2;
    for (int x = 0; x < w; ++x) {
      const int col = (x + shift) / bw;
      const int lx = (x + shift) % bw, ly = y % bh;
      // edge is the distance to the nearest side of the current block; 0 or 1 makes mortar, so a
      // joint between two blocks is 4 px wide.
      const int edge = std::min({lx, bw - 1 - lx, ly, bh - 1 - ly});
      const double mottle = periodicFbm(x / 48.0, y / 48.0, 14, 10, 4, 301);
      double v;
      if (edge < 2) {
        // Mortar varies per pixel, while block tone on the next branch is keyed to (col, row), so
        // each block keeps one base shade and only the mottle varies inside it.
        v = 232 + 6 * latticeValue(x, y, 302);
      } else {
        v = 206 + 14 * latticeValue(col, row, 303) + 22 * (mottle - 0.5);
        if (edge < 4) v -= 6;  // chamfered block edge
        if (latticeValue(x / 3, y / 3, 304) > 0.985) v -= 18;  // small pits
      }
      const int g = clampByte(v);
      // Blue takes v + 3 for a faint cool cast; scanLine is cast to QRgb because Format_RGB32
      // stores one 32-bit value per pixel.
      line[x] = qRgb(g, g, clampByte(v + 3));
    }
  }
  // Grain comes after the pixel loop, over mortar and blocks alike.
  addGrain(img, 3, 305);
  return img;
}

QImage launcherButton(int index) {
  static const char* words[] = {"Jigsaw Puzzle", "Logic Puzzle", "Exit Game"};
  // Indices 0 to 2 are the plain buttons and 3 to 5 the hover versions of the same words; index 4
  // is the red "Logic Puzzle".
  const int kind = index % 3;
  const bool hover = index >= 3;
  // The exit button is 100 x 40, the other two 309 x 99.
  const int w = kind == 2 ? 100 : 309, h = kind == 2 ? 40 : 99;
  QImage img = transparent(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QString text = QString::fromLatin1(words[kind]);
  // The largest size that leaves a small margin.
  double size = h * 0.5;
  // From half the height (49.5 px, or 20 for exit) the loop steps down 0.5 until the text's
  // advance fits in w minus margin, stopping at 6 even if it still does not fit; centring splits
  // the margin across both sides.
  const double margin = kind == 2 ? 6 : 14;
  while (size > 6 && QFontMetricsF(serifBold(size)).horizontalAdvance(text) > w - margin) size -= 0.5;
  const QFont font = serifBold(size);
  const QFontMetricsF fm(font);
  QPainterPath path;
  // A baseline at (h + ascent - descent) / 2 centres the box from ascent above to descent below it
  // on h / 2; x centres the advance.
  path.addText(QPointF((w - fm.horizontalAdvance(text)) / 2, (h + fm.ascent() - fm.descent()) / 2), font, text);
  const double halo = kind == 2 ? 2.5 : 5;
  // Three layers in order: a translucent white stroke whose inner half the fill later covers, a
  // faint shadow offset down-right (1 px for exit, 2 otherwise), then the gradient fill.
  p.setPen(QPen(QColor(255, 255, 255, 150), halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawPath(path.translated(kind == 2 ? 1 : 2, kind == 2 ? 1 : 2));
  // The gradient spans one font height centred on the button, so its ends match the glyph box
  // rather than the image edges.
  QLinearGradient fill(0, (h - fm.height()) / 2, 0, (h + fm.height()) / 2);
  fill.setColorAt(0, hover ? QColor(235, 40, 40) : QColor(60, 72, 92));
  fill.setColorAt(1, hover ? QColor(160, 0, 10) : QColor(22, 28, 40));
  p.setBrush(fill);
  p.drawPath(path);
  return img;
}

QImage launcherPointer() {
  return icon32([](QPainter& p) {
    // One silhouette of raised index finger, palm, three curled fingers and a thumb, united so the
    // outline traces only the outer edge.
    QPainterPath hand = roundedRect(9, 1, 5, 17, 2.5);
    hand = hand.united(roundedRect(9, 13, 17, 17, 4));
    hand = hand.united(roundedRect(13.5, 11, 4.5, 9, 2.2));
    hand = hand.united(roundedRect(17.5, 12, 4.5, 9, 2.2));
    hand = hand.united(roundedRect(21.5, 13.5, 4.5, 9, 2.2));
    // The thumb is built around the origin so rotate turns it about its own middle; QTransform
    // applies the later rotate to points first, then the translate moves it to (7, 20).
    QPainterPath thumb = roundedRect(-2.5, -2.5, 10, 5, 2.5);
    QTransform t;
    t.translate(7, 20);
    t.rotate(45);
    hand = hand.united(t.map(thumb));
    drawOutlined(p, hand.simplified(), QColor(255, 255, 255));
    p.setPen(QPen(QColor(20, 20, 20), 0.8));
    // Creases sit where the curled finger rectangles overlap, 13.5 to 18 and 17.5 to 22.
    p.drawLine(QPointF(17.7, 14), QPointF(17.7, 19));
    p.drawLine(QPointF(21.7, 15), QPointF(21.7, 20));
  });
}

QImage pieceCursor() {
  return icon32([](QPainter& p) {
    QPainterPath hand = roundedRect(8, 14, 17, 15, 5);
    const double tops[] = {6, 3, 4, 7};
    // Heights of 20 - tops[f] end every finger at y = 20 inside the palm while the tops differ,
    // the second finger reaching highest at 3.
    for (int f = 0; f < 4; ++f) hand = hand.united(roundedRect(8 + f * 4.3, tops[f], 4.2, 18 - tops[f] + 2, 2.1));
    QPainterPath thumb = roundedRect(-2.3, -6, 4.6, 12, 2.3);
    QTransform t;
    t.translate(6, 18);
    t.rotate(-40);
    hand = hand.united(t.map(thumb));
    drawOutlined(p, hand.simplified(), QColor(255, 255, 255));
    p.setPen(QPen(QColor(20, 20, 20), 0.8));
    // Creases start at the left edge of fingers 1 to 3, 6 px below each tip, and run down to y =
    // 15.
    for (int f = 1; f < 4; ++f) p.drawLine(QPointF(8 + f * 4.3, tops[f] + 6), QPointF(8 + f * 4.3, 15));
  });
}

QImage dragCursor() {
  return icon32([](QPainter& p) {
    QPainterPath hand = roundedRect(7, 12, 19, 15, 5);
    // A closed fist: four fingers 8 px tall on a 4.4 px pitch, the outer two dropped 1 px; the bar
    // added next is the thumb, its top edge marked by the last line.
    for (int f = 0; f < 4; ++f) hand = hand.united(roundedRect(8 + f * 4.4, 8.5 + (f == 0 || f == 3 ? 1 : 0), 4.4, 8, 2.2));
    hand = hand.united(roundedRect(4, 16, 9, 5, 2.5));
    drawOutlined(p, hand.simplified(), QColor(255, 255, 255));
    p.setPen(QPen(QColor(20, 20, 20), 0.8));
    for (int f = 1; f < 4; ++f) p.drawLine(QPointF(8 + f * 4.4, 10), QPointF(8 + f * 4.4, 15.5));
    p.drawLine(QPointF(9, 16), QPointF(12.5, 16));
  });
}

QImage launcherIcon() {
  return icon32([](QPainter& p) {
    // Four interlocking pieces in four colours.
    const QColor colours[] = {QColor(220, 50, 50), QColor(50, 120, 220), QColor(250, 190, 30), QColor(50, 170, 80)};
    const QRectF cells[] = {QRectF(3, 3, 13, 13), QRectF(16, 3, 13, 13), QRectF(3, 16, 13, 13), QRectF(16, 16, 13, 13)};
    // Sides per piece in top, right, bottom, left order; each inner side pairs a knob with a
    // socket, e.g. piece 0's right +1 meets piece 1's left -1 and piece 1's bottom -1 meets piece
    // 3's top +1.
    const int sides[4][4] = {{0, 1, 1, 0}, {0, 0, -1, -1}, {-1, -1, 0, 0}, {1, 0, 0, 1}};
    for (int i = 0; i < 4; ++i) {
      const QPainterPath piece = puzzlePiece(cells[i], sides[i][0], sides[i][1], sides[i][2], sides[i][3]);
      QLinearGradient g(cells[i].topLeft(), cells[i].bottomRight());
      // Light top-left to dark bottom-right through shade factors 1.35 and 0.8.
      g.setColorAt(0, shade(colours[i], 1.35));
      g.setColorAt(1, shade(colours[i], 0.8));
      drawOutlined(p, piece, g, 1.0);
    }
  });
}

QImage jigsawIcon() {
  return icon32([](QPainter& p) {
    // A small landscape with one piece lifted out of it.
    const QRectF frame(1.5, 3.5, 29, 25);
    QLinearGradient sky(frame.topLeft(), frame.bottomLeft());
    sky.setColorAt(0, QColor(80, 150, 230));
    sky.setColorAt(1, QColor(200, 230, 250));
    p.setPen(QPen(QColor(30, 40, 60), 1));
    p.setBrush(sky);
    p.drawRect(frame);
    // The hills are ellipses centred at y = 34, below the frame, so the clip cuts them at its
    // edge; restore drops the clip before the hole and piece are drawn.
    p.save();
    p.setClipRect(frame);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 60));
    p.drawEllipse(QPointF(8, 10), 3.5, 3.5);
    p.setBrush(QColor(70, 150, 60));
    p.drawEllipse(QPointF(10, 34), 18, 12);
    p.setBrush(QColor(50, 120, 50));
    p.drawEllipse(QPointF(28, 34), 14, 14);
    p.restore();
    // The hole has a knob on top and a socket on the left; the lifted piece is the same path moved
    // 3 right and 3 up, leaving part of the dark hole visible.
    const QPainterPath hole = puzzlePiece(QRectF(15, 13, 10, 10), 1, 0, 0, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 50));
    p.drawPath(hole);
    const QPainterPath lifted = hole.translated(3, -3);
    QLinearGradient g(QPointF(18, 8), QPointF(28, 22));
    g.setColorAt(0, QColor(250, 160, 40));
    g.setColorAt(1, QColor(210, 90, 20));
    drawOutlined(p, lifted, g, 1.0);
  });
}

QImage logicIcon() {
  return icon32([](QPainter& p) {
    p.setPen(QPen(QColor(30, 40, 60), 1));
    p.setBrush(QColor(60, 70, 90));
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 3, 3);
    // A sliding-tile board: a colour sweep cut into nine tiles, one blank.
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (i == 2 && j == 2) continue;
        // Tiles are 7.5 px on an 8.5 px pitch from 3.5, leaving 1 px gaps; the last ends at 28,
        // inside the board that ends at 30.5.
        const QRectF tile(3.5 + i * 8.5, 3.5 + j * 8.5, 7.5, 7.5);
        // Tile k = i + 3j gets hue k / 9, 0 to 7/9 in reading order; the skipped bottom-right tile
        // is the blank.
        const QColor c = QColor::fromHsvF(float((i + j * 3) / 9.0), 0.7f, 0.95f);
        QLinearGradient g(tile.topLeft(), tile.bottomRight());
        g.setColorAt(0, shade(c, 1.3));
        g.setColorAt(1, shade(c, 0.75));
        p.setPen(QPen(shade(c, 0.5), 0.8));
        p.setBrush(g);
        p.drawRoundedRect(tile, 1.5, 1.5);
      }
  });
}

QImage helpIcon() {
  return icon32([](QPainter& p) {
    // The gradient centre (12, 10) sits up-left of the disc centre (16, 16) with radius 20, so the
    // bright spot is off-centre and the rim stays dark.
    QRadialGradient g(QPointF(12, 10), 20);
    g.setColorAt(0, QColor(110, 170, 250));
    g.setColorAt(1, QColor(20, 70, 170));
    p.setPen(QPen(QColor(10, 40, 110), 1));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    const QFont font = serifBold(22);
    const QFontMetricsF fm(font);
    const QString q = QStringLiteral("?");
    QPainterPath mark;
    // Same vertical centring as the buttons, about y = 16, with half the advance taken off to
    // centre horizontally.
    mark.addText(QPointF(16 - fm.horizontalAdvance(q) / 2, 16 + (fm.ascent() - fm.descent()) / 2), font, q);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(mark);
  });
}

}  // namespace assetgen
