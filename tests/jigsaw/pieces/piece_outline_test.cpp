// The light seams: a piece's first primitive outlined in grey and ORed into the
// whole picture, inside the piece's box only.
#include <gtest/gtest.h>

#include <QPainter>

#include "jigsaw/pieces/layout_reader.h"
#include "jigsaw/pieces/piece_outline.h"
#include "jigsaw/pieces/shape_region.h"

namespace {

jigsaw::Piece record(const char* desc, QSize picture) {
  const jigsaw::Layout layout = jigsaw::readLayout(desc, picture.width(), picture.height());
  jigsaw::Piece piece;
  piece.Shape = layout.records.at(0).shape;
  piece.Pts = layout.records.at(0).pts;
  return piece;
}

QRect boxOf(const jigsaw::Piece& piece) { return jigsaw::shapeRegion(piece.Shape, piece.Pts).boundingRect(); }

TEST(PieceOutline, GreyIsOredIntoTheCutLineAndNothingElse) {
  struct Case {
    QColor fill;
    QColor outline;
  };
  // Black becomes 127 grey, 128 becomes 255, other values keep the bits they had.
  for (const Case& c : {Case{QColor(0, 0, 0), QColor(127, 127, 127)}, Case{QColor(128, 128, 128), QColor(255, 255, 255)},
                        Case{QColor(200, 0, 64), QColor(255, 127, 127)}}) {
    QImage picture(120, 100, QImage::Format_RGB32);
    picture.fill(c.fill);
    const jigsaw::Piece square = record("W120,H100,P1,VC5,20,20,60,20,60,70,20,70,20,20", picture.size());
    jigsaw::orOutline(picture, square, boxOf(square));
    int grey = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 120; ++x) {
        const QColor now = picture.pixelColor(x, y);
        if (now == c.fill) continue;
        EXPECT_EQ(now, c.outline) << x << "," << y;
        ++grey;
        // On the square's border, inside its box.
        const bool edgeX = x == 20 || x == 59, edgeY = y == 20 || y == 69;
        EXPECT_TRUE((edgeX || edgeY) && x >= 20 && x < 60 && y >= 20 && y < 70) << x << "," << y;
      }
    // Of the 2-pixel line only its inner half lies in the box: one ring of pixels.
    EXPECT_EQ(grey, 2 * 40 + 2 * 50 - 4);
  }
}

TEST(PieceOutline, OnlyTheFirstPrimitiveIsOutlined) {
  // A frame cell: the outer square XOR an inner one. Only the outer edge is drawn;
  // the core that fills the hole draws the inner one.
  QImage picture(100, 100, QImage::Format_RGB32);
  picture.fill(Qt::black);
  const jigsaw::Piece frame =
      record("W100,H100,P1,VC5P3C5,0,0,90,0,90,90,0,90,0,0,30,30,60,30,60,60,30,60,30,30", picture.size());
  jigsaw::orOutline(picture, frame, boxOf(frame));
  EXPECT_EQ(picture.pixelColor(45, 0), QColor(127, 127, 127));
  for (int x = 28; x <= 62; ++x) {
    EXPECT_EQ(picture.pixelColor(x, 30), QColor(Qt::black)) << x;
    EXPECT_EQ(picture.pixelColor(x, 29), QColor(Qt::black)) << x;
  }
}

// What a scratch as large as the whole picture gives: the outline drawn on it,
// then only the box part ORed into the picture.
QImage wholeScratchReference(QImage picture, const jigsaw::Piece& piece, const QRect& box) {
  QImage scratch(picture.size(), QImage::Format_RGB32);
  scratch.fill(Qt::black);
  {
    QPainter p(&scratch);
    p.setPen(QPen(QColor(127, 127, 127), 2));
    const std::vector<QPoint> pts(piece.Pts.begin() + 1, piece.Pts.end());
    if (piece.Shape[0] == 'B')
      p.drawEllipse(QRectF(QRect(pts[0], pts[1]).normalized().adjusted(0, 0, -1, -1)));
    else
      p.drawPolygon(QPolygon(QList<QPoint>(pts.begin(), pts.begin() + jigsaw::shapeSteps(piece.Shape)[0].primitive.count)));
  }
  QPainter p(&picture);
  p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  p.drawImage(box.topLeft(), scratch, box);
  return picture;
}

TEST(PieceOutline, ABoxSizedScratchGivesTheSamePixelsAsAWholePictureOne) {
  QImage picture(300, 200, QImage::Format_RGB32);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) picture.setPixel(x, y, qRgb(x * 7 % 256, y * 3 % 256, (x ^ y) % 256));
  // A triangle whose outline runs past its box on two sides, an ellipse, a polygon
  // at the picture's edge.
  for (const char* desc : {"W300,H200,P1,VC4,10,10,200,40,60,190,10,10", "W300,H200,P1,VB2P3B2,100,50,250,150,150,80,200,120",
                           "W300,H200,P1,VC5,250,150,300,150,300,200,250,200,250,150"}) {
    const jigsaw::Piece piece = record(desc, picture.size());
    const QRect box = boxOf(piece);
    QImage ours = picture;
    jigsaw::orOutline(ours, piece, box);
    EXPECT_EQ(ours, wholeScratchReference(picture, piece, box)) << desc;
    EXPECT_NE(ours, picture) << desc;
  }
}

}  // namespace
