/*
 * Keeps an RGB32 image that all drawing goes to, with a back colour and an optional background
 * picture laid under it. fillBackground is the one place the background is painted, and resize,
 * setPicture and cls all go through it. A cleared or newly grown area therefore shows the back
 * colour first, with the picture drawn over it from the top-left corner.
 */
#include "platform/drawing_surface.h"

#include <QPainter>

namespace platform {

namespace {
// SrcCopy, and any value outside the enum, falls through to a plain source copy.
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
  // Negative widths or heights clamp to zero.
  size = size.expandedTo(QSize(0, 0));
  if (size == image_.size()) return;
  QImage next(size, QImage::Format_RGB32);
  // An allocation that fails leaves the old image and size in place.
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
  // A new picture clears the drawing so it shows at once.
  picture_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
  cls();
}

void DrawingSurface::cls() {
  if (image_.isNull()) return;
  fillBackground(image_, image_.rect());
}

void DrawingSurface::paintPicture(const QImage& src, const QRect& dstRect, const QRect& srcRect,
                                  RasterOp op) {
  if (image_.isNull() || src.isNull() || dstRect.isEmpty() || srcRect.isEmpty()) return;
  QPainter p(&image_);
  p.setCompositionMode(compositionFor(op));
  // Raster operations need an opaque source of the surface's own format.
  p.drawImage(dstRect, src.format() == QImage::Format_RGB32 ? src : src.convertToFormat(QImage::Format_RGB32),
              srcRect);
}

}  // namespace platform
