#pragma once
// The light seams of a cut: each piece's cut line ORed into the whole picture.
#include <QImage>
#include <QRect>

#include "jigsaw/pieces/piece.h"

namespace jigsaw {

// Which primitives of a shape get a cut line: the pattern cut draws the first
// (the piece that fills a hole draws its border), the shape cut every one.
enum class Outline { FirstPrimitive, EveryPrimitive };

// ORs grey RGB(127, 127, 127) into the picture along the outline of the record's
// shape (its points in picture pixels), drawn 2 pixels wide and kept to box: black
// stays black-and-grey, 128 becomes 255, pixels off the line keep their colour.
// The picture takes a 32-bit format if it has another.
void orOutline(QImage& picture, const Piece& record, const QRect& box, Outline which = Outline::FirstPrimitive);

}  // namespace jigsaw
