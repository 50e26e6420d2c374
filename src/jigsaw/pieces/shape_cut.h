#pragma once
// The grid of the shape cut: equal cells centred on the whole picture; the strips
// outside the grid belong to the board.
#include <QPoint>
#include <QSize>

#include "platform/random.h"

namespace jigsaw {

// Cell sizes in pixels by size index: 120 x 90, 90 x 70, 80 x 60, 70 x 50, 64 x 48.
QSize cellSize(int sizeIndex);

// The size index that key D chooses: 1 and 3 give 3, 2 and 4 give 4; 0 draws one
// of the three large sizes (the whole part of 3 r, one draw). A value outside 0
// to 4 can only come from a hand-edited settings line and counts as 0.
int cellSizeIndex(int keyD, platform::RandomSource& random);

struct ShapeGrid {
  QSize cell;
  int cols = 0;
  int rows = 0;
  QPoint margin;  // the grid's top-left corner in the picture

  // The top-left corner of cell (i, j), both counted from 1.
  QPoint cellCorner(int i, int j) const {
    return margin + QPoint((i - 1) * cell.width(), (j - 1) * cell.height());
  }
};

// As many whole cells as fit each way, the grid centred (margins rounded down).
ShapeGrid shapeGrid(QSize picture, QSize cell);

}  // namespace jigsaw
