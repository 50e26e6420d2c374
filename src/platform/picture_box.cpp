/*
 * Wraps a DrawingSurface in a child widget. Every change goes to the surface and then schedules a
 * repaint, and the paint event copies the whole surface image onto the widget.
 */
#include "platform/picture_box.h"

#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  // The surface image covers the whole widget, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QImage& picture) {
  // Resized first, so the surface's clear happens at the picture's size.
  if (autoSize_ && !picture.isNull()) resize(picture.size());
  surface().setPicture(picture);
  update();
}

void PictureBox::setBackColor(const QColor& color) {
  surface().setBackColor(color);
  // A new back colour also wipes the drawing.
  surface().cls();
  update();
}

void PictureBox::cls() {
  surface().cls();
  update();
}

void PictureBox::paintPicture(const QImage& src, const QRect& dstRect, const QRect& srcRect,
                              RasterOp op) {
  surface().paintPicture(src, dstRect, srcRect, op);
  update();
}

void PictureBox::setWindowRegion(const QRegion& region) {
  region_ = region;
  if (region.isEmpty())
    clearMask();
  else
    setMask(region);
}

void PictureBox::copyPropertiesFrom(const PictureBox& other) {
  // The back colour is copied, and that clears this box's drawing; the picture and window region
  // are not copied.
  setBackColor(other.backColor());
  setCursor(other.cursor());
  setAutoSize(other.autoSize());
  resize(other.size());
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, surface().image());
}

void PictureBox::resizeEvent(QResizeEvent*) { syncSize(); }

}  // namespace platform
