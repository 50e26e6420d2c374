/*
 * Exercises the drawing widgets and helpers. DrawingSurface keeps its background picture apart
 * from what is drawn over it, so cls returns to the back colour plus the picture. Raster
 * operations combine a stretched source with the destination. PictureBox sizes itself to its
 * picture and clips to a window region, and ControlArray creates numbered copies of element zero.
 * The last test checks that openAddress refuses the file, script, ftp, smb, empty and plain-path
 * addresses listed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>

#include "platform/control_array.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "platform/regions.h"

using namespace platform;

namespace {
// Solid RGB32 image of the given size, used both as a picture and as a paint source.
QImage filled(QSize size, QColor color) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(color);
  return img;
}
}  // namespace

TEST(DrawingSurface, ClearKeepsTheBackgroundPictureAndDropsTheDrawing) {
  DrawingSurface s;
  s.setBackColor(Qt::blue);
  s.resize({20, 10});
  s.setPicture(filled({10, 10}, Qt::red));
  // The green paint covers the whole 20 x 10 surface, hiding both the red picture and the blue
  // back colour.
  s.paintPicture(filled({20, 10}, Qt::green), {0, 0});
  EXPECT_EQ(s.image().pixelColor(15, 5), QColor(Qt::green));
  // After cls the 10 x 10 red picture shows again in the left half, and only the back colour fills
  // the part the picture does not reach.
  s.cls();
  EXPECT_EQ(s.image().pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(s.image().pixelColor(15, 5), QColor(Qt::blue));
  s.paintPicture(filled({4, 4}, Qt::yellow), {0, 0});
  // keepAsPicture turns the current drawing into the background picture, so the next cls keeps the
  // yellow square.
  s.keepAsPicture();
  s.cls();
  EXPECT_EQ(s.image().pixelColor(1, 1), QColor(Qt::yellow));
}

TEST(DrawingSurface, RasterOperationsCombineSourceAndDestination) {
  const struct {
    RasterOp op;
    QRgb expected;
  } cases[] = {
      {RasterOp::SrcCopy, 0x00F0F0},
      {RasterOp::SrcPaint, 0x80FFF0},
      {RasterOp::SrcAnd, 0x00F000},
      {RasterOp::SrcInvert, 0x800FF0},
  };
  for (const auto& c : cases) {
    DrawingSurface s;
    s.resize({8, 8});
    s.setBackColor(QColor(0x80, 0xFF, 0x00));
    s.cls();
    // The 4 x 4 source is stretched over the whole 8 x 8 surface, so pixel (7, 7) mixes both.
    // Worked: back colour 0x80FF00 with source 0x00F0F0 gives OR 0x80FFF0, AND 0x00F000 and XOR
    // 0x800FF0.
    s.paintPicture(filled({4, 4}, QColor(0x00, 0xF0, 0xF0)), QRect(0, 0, 8, 8), QRect(0, 0, 4, 4), c.op);
    // The mask drops the alpha byte, so only the colour is compared.
    EXPECT_EQ(s.image().pixel(7, 7) & 0xFFFFFF, c.expected) << std::hex << unsigned(c.op);
  }
}

TEST(PictureBox, AutoSizeTakesThePictureSizeAndRegionClips) {
  QWidget parent;
  PictureBox box(&parent);
  box.setAutoSize(true);
  box.setPicture(filled({30, 20}, Qt::red));
  EXPECT_EQ(box.size(), QSize(30, 20));
  box.setWindowRegion(rectRegion(0, 0, 10, 10));
  EXPECT_EQ(box.mask().boundingRect(), QRect(0, 0, 10, 10));
  // An empty QRegion clears the mask instead of clipping everything away.
  box.setWindowRegion(QRegion());
  EXPECT_TRUE(box.mask().isEmpty());
}

TEST(ControlArray, NewElementsCopyElementZeroAndStartHidden) {
  QWidget parent;
  ControlArray<PictureBox> pics;
  PictureBox* first = pics.load(0, &parent);
  first->resize(40, 30);
  first->setBackColor(QColor(0x40, 0x40, 0x40));
  first->show();
  // Loading a new index copies size and back colour from element zero, but the copy starts hidden
  // even though element zero is shown.
  PictureBox* piece = pics.load(7, &parent);
  EXPECT_EQ(piece->size(), QSize(40, 30));
  EXPECT_EQ(piece->backColor(), QColor(0x40, 0x40, 0x40));
  EXPECT_FALSE(piece->isVisibleTo(&parent));
  // Loading an index that is already loaded returns the existing widget.
  EXPECT_EQ(pics.load(7, &parent), piece);
  pics.unload(7);
  EXPECT_EQ(pics[7], nullptr);
  EXPECT_EQ(pics.indexes(), std::vector<int>{0});
  QApplication::processEvents();
}

TEST(Dialogs, OnlyWebAndMailAddressesReachTheDesktop) {
  for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/",
                              "", "/bin/sh", "smb://host/share"})
    EXPECT_FALSE(openAddress(address)) << address;
}
