/*
 * Converts layouts given in twips into pixel points, rectangles and sizes. Each coordinate goes
 * through platform::twipsToPixels on its own, so a rectangle's width and height are rounded
 * separately from its corner rather than being derived from its converted right and bottom edges.
 */
#pragma once
// Form layouts are designed in twips; widgets are placed in pixels.
#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/units.h"

namespace shell {

inline QPoint twipsPoint(int left, int top) {
  return QPoint(platform::twipsToPixels(left), platform::twipsToPixels(top));
}

inline QRect twipsRect(int left, int top, int width, int height) {
  return QRect(platform::twipsToPixels(left), platform::twipsToPixels(top),
               platform::twipsToPixels(width), platform::twipsToPixels(height));
}

inline QRect twipsRect(const QRect& twips) {
  return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

inline QPoint twipsPoint(const QPoint& twips) { return twipsPoint(twips.x(), twips.y()); }

inline QSize twipsSize(int width, int height) {
  return QSize(platform::twipsToPixels(width), platform::twipsToPixels(height));
}

}  // namespace shell
