#pragma once
// A persistent drawing surface: what a window or picture box shows is kept in
// memory and repainted from there. Under the drawing lies the background picture,
// which survives a clear.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace platform {

// Raster operations of picture copies, by their classic numbers.
enum class RasterOp : unsigned {
  SrcCopy = 0xCC0020,
  SrcPaint = 0xEE0086,   // destination OR source
  SrcAnd = 0x8800C6,     // destination AND source
  SrcInvert = 0x660046,  // destination XOR source
};

class DrawingSurface {
 public:
  DrawingSurface() = default;

  QSize size() const { return image_.size(); }
  // Grows or shrinks the surface; kept pixels stay, new ones show background.
  void resize(QSize size);

  QColor backColor() const { return backColor_; }
  void setBackColor(const QColor& color);

  // The background picture, drawn at natural size from the top-left corner.
  const QImage& picture() const { return picture_; }
  void setPicture(const QImage& picture);
  bool hasPicture() const { return !picture_.isNull(); }

  // What is shown now: background plus everything drawn since the last clear.
  const QImage& image() const { return image_; }
  QImage& image() { return image_; }

  // Back to the back colour and the background picture.
  void cls();

  // Copies srcRect of src onto dstRect of the surface, scaled to fit.
  void paintPicture(const QImage& src, const QRect& dstRect, const QRect& srcRect,
                    RasterOp op = RasterOp::SrcCopy);
  void paintPicture(const QImage& src, QPoint dst, RasterOp op = RasterOp::SrcCopy) {
    paintPicture(src, QRect(dst, src.size()), src.rect(), op);
  }

  // The background picture becomes what the surface shows now.
  void keepAsPicture() { picture_ = image_; }

 private:
  void fillBackground(QImage& target, const QRect& area) const;

  QImage image_;
  QImage picture_;
  QColor backColor_ = Qt::white;
};

}  // namespace platform
