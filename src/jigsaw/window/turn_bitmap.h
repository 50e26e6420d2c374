#pragma once
// A quarter turn clockwise of a picture: its top row becomes the right-hand
// column, its left column the top row. Pixels are moved, never resampled.
#include <QImage>

namespace jigsaw {

// The picture turned a quarter clockwise, in its own pixel format; a null
// picture gives a null one.
QImage quarterTurn(const QImage& picture);

}  // namespace jigsaw
