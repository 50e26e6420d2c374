#include "jigsaw/window/turn_bitmap.h"

#include <QTransform>

namespace jigsaw {

// A rotation by a multiple of 90 degrees is a pure move of pixels in the
// toolkit; the tests hold it to that for every depth the game uses.
QImage quarterTurn(const QImage& picture) {
  if (picture.isNull()) return {};
  return picture.transformed(QTransform().rotate(90));
}

}  // namespace jigsaw
