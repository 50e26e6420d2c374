#pragma once
// A child window with a persistent drawing surface, optionally clipped to a
// window region; the building block of pieces, tiles and picture holders.
#include <QRegion>
#include <QWidget>

#include "platform/drawing_surface.h"

namespace platform {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // The surface always has the box's current size, even while the box is hidden
  // and Qt holds back its resize events.
  DrawingSurface& surface() {
    syncSize();
    return surface_;
  }
  const DrawingSurface& surface() const {
    syncSize();
    return surface_;
  }

  // The background picture; with auto size on the box takes the picture's size.
  void setPicture(const QImage& picture);
  const QImage& picture() const { return surface_.picture(); }
  bool hasPicture() const { return surface_.hasPicture(); }
  void setAutoSize(bool on) { autoSize_ = on; }
  bool autoSize() const { return autoSize_; }

  void setBackColor(const QColor& color);
  QColor backColor() const { return surface_.backColor(); }

  // What the box shows: background plus drawing.
  const QImage& image() const { return surface().image(); }

  void cls();
  void paintPicture(const QImage& src, const QRect& dstRect, const QRect& srcRect,
                    RasterOp op = RasterOp::SrcCopy);

  // Draws on the persistent surface; the box repaints afterwards.
  template <typename F>
  void draw(F&& f) {
    f(surface().image());
    update();
  }

  // The window region: only these pixels belong to the box. An empty region
  // removes the clipping.
  void setWindowRegion(const QRegion& region);
  QRegion windowRegion() const { return region_; }

  // New members of a control array start as copies of element 0.
  void copyPropertiesFrom(const PictureBox& other);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  void syncSize() const {
    if (surface_.size() != size()) surface_.resize(size());
  }

  mutable DrawingSurface surface_;
  QRegion region_;
  bool autoSize_ = false;
};

}  // namespace platform
