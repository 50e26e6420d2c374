/*
 * Draws the cut line of a record's shape, in grey, onto a black scratch image that covers only the
 * box clipped to the picture. It then ORs the scratch's colour channels into the picture row by
 * row. The scratch is drawn with points in whole-picture pixels, so the painter is shifted by the
 * area's corner. Steps come from shapeSteps and points from primitivePoints, the same rules that
 * build the shape's region.
 */
#include "jigsaw/pieces/piece_outline.h"

#include <QPainter>
#include <QPolygon>

#include "jigsaw/pieces/shape_region.h"

namespace jigsaw {

void orOutline(QImage& picture, const Piece& record, const QRect& box, Outline which) {
  const QRect area = box.intersected(picture.rect());
  // An empty clip or an empty shape returns before any format change, so the picture is left
  // exactly as it was.
  if (area.isEmpty() || record.Shape.empty()) return;
  if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
    picture = picture.convertToFormat(QImage::Format_RGB32);

  // A scratch of the box alone: the outline, black around it.
  QImage scratch(area.size(), QImage::Format_RGB32);
  // Black is zero in every channel, so the OR below leaves every pixel off the line unchanged.
  scratch.fill(Qt::black);
  {
    QPainter p(&scratch);
    p.translate(-area.topLeft());
    p.setPen(QPen(QColor(127, 127, 127), 2));
    p.setBrush(Qt::NoBrush);
    for (const ShapeStep& step : shapeSteps(record.Shape)) {
      const std::vector<QPoint> points = primitivePoints(step.primitive, record.Pts);
      if (step.primitive.letter == 'A' || step.primitive.letter == 'B') {
        const QRect corners = QRect(points[0], points[1]).normalized();
        // QRect's inclusive size is one more than the corner distance, so one is taken off. For
        // corners (10, 10) and (20, 15) the width is 11, the drawn width is 10, and the edges fall
        // on x = 10 and x = 20, as the region rule puts them.
        const QRectF shape(corners.left(), corners.top(), corners.width() - 1, corners.height() - 1);
        if (step.primitive.letter == 'A')
          p.drawRect(shape);
        else
          p.drawEllipse(shape);
      } else if (!points.empty()) {
        p.drawPolygon(QPolygon(QList<QPoint>(points.begin(), points.end())));
      }
      // With FirstPrimitive only the first step is outlined. For a frame such as "A2P3A2" that is
      // the outer rectangle.
      if (which == Outline::FirstPrimitive) break;
    }
  }
  for (int y = 0; y < area.height(); ++y) {
    const auto* s = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    auto* d = reinterpret_cast<QRgb*>(picture.scanLine(area.top() + y)) + area.left();
    // The mask drops the scratch's alpha, so the picture keeps its own alpha while its colour
    // channels take the grey bits: 128 | 127 = 255, and 0 | 127 = 127.
    for (int x = 0; x < area.width(); ++x) d[x] |= s[x] & 0x00FFFFFFu;
  }
}

}  // namespace jigsaw
