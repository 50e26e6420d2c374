/*
 * Shows a picture stretched over a widget whose pixel geometry comes from a twips rectangle. The
 * stretched pixmap is cached, dropped when the picture or the pixel size changes, and rebuilt on
 * the next paint; button releases go out through onMouseUp.
 */
#include "logic/window/image_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/units.h"

namespace logic {

QRect pixelRect(const TwipsRect& twips) {
  constexpr double perPixel = platform::TwipsPerPixel;
  const int left = static_cast<int>(std::floor(twips.left / perPixel));
  const int top = static_cast<int>(std::floor(twips.top / perPixel));
  const int width = static_cast<int>(std::ceil(twips.width / perPixel));
  const int height = static_cast<int>(std::ceil(twips.height / perPixel));
  // Floor on the corner and ceil on the size make a partly covered pixel count; max keeps negative
  // sizes at zero.
  return {left, top, std::max(0, width), std::max(0, height)};
}

ImageView::ImageView(QWidget* parent) : QWidget(parent) {}

void ImageView::setPicture(const QImage& picture) {
  picture_ = picture;
  scaled_ = QPixmap();
  update();
}

void ImageView::setTwipsRect(const TwipsRect& twips) {
  twips_ = twips;
  const QRect pixels = pixelRect(twips);
  // A pure move keeps the cached pixmap; only a new size drops it.
  if (pixels.size() != size()) scaled_ = QPixmap();
  setGeometry(pixels);
}

void ImageView::paintEvent(QPaintEvent*) {
  if (picture_.isNull() || width() <= 0 || height() <= 0) return;
  // Rebuilt only when the size no longer matches, so repaints at one size reuse a single scaling.
  if (scaled_.size() != size())
    scaled_ = QPixmap::fromImage(picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  QPainter(this).drawPixmap(0, 0, scaled_);
}

// Accepting the press keeps it from the parent, so the release is delivered here.
void ImageView::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (onMouseUp) onMouseUp(event->button(), event->position().toPoint());
}

}  // namespace logic
