#pragma once
// An image view: a picture stretched over the view's rectangle, which is kept
// in twips with fractions, as the picture's fitting gives it.
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "logic/rules/tile_board.h"

namespace logic {

// The pixels a rectangle in twips covers: from the pixel its left (top) edge
// falls in, over as many whole pixels as its width (height) needs.
QRect pixelRect(const TwipsRect& twips);

class ImageView : public QWidget {
  Q_OBJECT
 public:
  explicit ImageView(QWidget* parent = nullptr);

  void setPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }
  bool hasPicture() const { return !picture_.isNull(); }

  // Left, Top, Width, Height in twips; the view moves to the pixels they cover.
  void setTwipsRect(const TwipsRect& twips);
  const TwipsRect& twipsRect() const { return twips_; }

  // A mouse button went up over the view (position in the view's pixels).
  std::function<void(Qt::MouseButton, QPoint)> onMouseUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  QPixmap scaled_;  // the picture at the view's size, made when first painted
  TwipsRect twips_;
};

}  // namespace logic
