#include "platform/drawing_surface.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/large_image.h"

namespace platform {

namespace {
QPainter::CompositionMode compositionFor(RasterOp op) {
  switch (op) {
    case RasterOp::SrcPaint: return QPainter::RasterOp_SourceOrDestination;
    case RasterOp::SrcAnd: return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::SrcInvert: return QPainter::RasterOp_SourceXorDestination;
    case RasterOp::SrcCopy: break;
  }
  return QPainter::CompositionMode_Source;
}
}  // namespace

void DrawingSurface::fillBackground(QImage& target, const QRect& area) const {
  QPainter p(&target);
  p.setClipRect(area);
  p.fillRect(area, backColor_);
  if (!picture_.isNull()) p.drawImage(0, 0, picture_);
}

void DrawingSurface::resize(QSize size) {
  size = size.expandedTo(QSize(0, 0));
  if (size == image_.size()) return;
  QImage next = newImage(size, QImage::Format_RGB32);
  if (next.isNull()) return;
  fillBackground(next, next.rect());
  if (!image_.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(next);
}

void DrawingSurface::setBackColor(const QColor& color) { backColor_ = color; }

void DrawingSurface::setPicture(const QImage& picture) {
  picture_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
  cls();
}

void DrawingSurface::cls() {
  if (image_.isNull()) return;
  ownImage();
  fillBackground(image_, image_.rect());
}

void DrawingSurface::ownImage() {
  // Shared with the background picture since keepAsPicture: drawing would copy it
  // into a fresh buffer of the toolkit's, page by page.
  if (image_.isNull() || image_.isDetached()) return;
  QImage own = newImage(image_.size(), image_.format());
  if (own.isNull()) return;
  const qsizetype bytes = std::min(own.bytesPerLine(), image_.bytesPerLine());
  for (int y = 0; y < image_.height(); ++y) memcpy(own.scanLine(y), image_.constScanLine(y), bytes);
  image_ = std::move(own);
}

void DrawingSurface::paintPicture(const QImage& src, const QRect& dstRect, const QRect& srcRect,
                                  RasterOp op) {
  if (image_.isNull() || src.isNull() || dstRect.isEmpty() || srcRect.isEmpty()) return;
  ownImage();
  QPainter p(&image_);
  p.setCompositionMode(compositionFor(op));
  // Raster operations need an opaque source of the surface's own format.
  p.drawImage(dstRect, src.format() == QImage::Format_RGB32 ? src : src.convertToFormat(QImage::Format_RGB32),
              srcRect);
}

}  // namespace platform
