/*
 * Cuts the picture into one shape piece per grid cell plus a board. The cell size is chosen by key
 * D and the grid is centred on the picture. For each cell, column by column, a GetShape record is
 * read as a 100 x 100 layout scaled to the cell, its points are moved to the cell's corner, and it
 * is added as a piece. The board is the whole picture with every shape XORed out, added last as
 * its own piece.
 */
#include "jigsaw/pieces/shape_cut.h"

#include <algorithm>
#include <string>
#include <vector>

#include "jigsaw/pieces/layout_reader.h"
#include "jigsaw/pieces/piece_model.h"
#include "jigsaw/pieces/shape_catalogue.h"
#include "platform/numbers.h"
#include "platform/regions.h"

namespace jigsaw {

QSize cellSize(int sizeIndex) {
  static const QSize Sizes[] = {{120, 90}, {90, 70}, {80, 60}, {70, 50}, {64, 48}};
  // An index outside 0 to 4 gives the largest cell, 120 x 90.
  return Sizes[sizeIndex >= 0 && sizeIndex <= 4 ? sizeIndex : 0];
}

int cellSizeIndex(int keyD, platform::RandomSource& random) {
  switch (keyD) {
    case 1:
    case 3: return 3;
    case 2:
    case 4: return 4;
    // The whole part of 3r is 0 to 2, and the min also keeps a draw a hair below 1 at 2.
    default: return std::min(platform::wholePart(3 * random.next()), 2);
  }
}

ShapeGrid shapeGrid(QSize picture, QSize cell) {
  ShapeGrid grid;
  grid.cell = cell;
  if (cell.width() <= 0 || cell.height() <= 0 || picture.width() <= 0 || picture.height() <= 0) return grid;
  grid.cols = picture.width() / cell.width();
  grid.rows = picture.height() / cell.height();
  // Example: a 500 x 400 picture with 120 x 90 cells gives 4 columns and 4 rows, with margins
  // ((500 - 480) / 2, (400 - 360) / 2) = (10, 20).
  grid.margin = {(picture.width() - grid.cols * cell.width()) / 2, (picture.height() - grid.rows * cell.height()) / 2};
  return grid;
}

std::vector<BuiltPiece> PieceModel::cutShapes(int keyD, int keyP) {
  std::vector<BuiltPiece> built;
  const QSize cell = cellSize(cellSizeIndex(keyD, random_));
  const ShapeGrid grid = shapeGrid(picture_, cell);
  // Percent of the cell, read as a one-piece layout of a 100 x 100 design.
  const std::string header = "W100,H100,P1,";
  std::vector<QRegion> shapesAtHome;
  for (int i = 1; i <= grid.cols; ++i) {
    // Rows stop once PieceNum reaches MaxPieceNum - 1, which keeps one number free for the board.
    // Later columns then add nothing.
    for (int j = 1; j <= grid.rows && PieceNum() < MaxPieceNum - 1; ++j) {
      std::string s;
      GetShape(s, keyP, random_);
      Layout shape = readLayout(header + s, cell.width(), cell.height(), 1);
      // A record that reads to nothing adds no piece, so that cell stays part of the board.
      if (shape.records.empty()) continue;
      LayoutRecord& record = shape.records.front();
      const QPoint corner = grid.cellCorner(i, j);
      // Point indices start at 1, as shapeRegion expects, so entry 0 is not moved.
      for (std::size_t k = 1; k < record.pts.size(); ++k) record.pts[k] += corner;
      BuiltPiece piece = addPiece(std::move(record.shape), std::move(record.pts));
      // The piece's region is relative to its box, so it is moved to its home in the picture
      // before the XOR.
      shapesAtHome.push_back(piece.region.translated(piece.box.topLeft()));
      built.push_back(std::move(piece));
    }
  }
  // The picture XOR every shape, combined pairwise: the same region as one shape
  // after another, without XORing each into an ever larger board.
  shapesAtHome.push_back(platform::rectRegion(0, 0, picture_.width(), picture_.height()));
  // Example with five regions: step 1 XORs 1 into 0 and 3 into 2, step 2 XORs 2 into 0, and step 4
  // XORs 4 into 0. Entry 0 then holds them all.
  for (std::size_t step = 1; step < shapesAtHome.size(); step *= 2)
    for (std::size_t i = 0; i + step < shapesAtHome.size(); i += 2 * step) shapesAtHome[i] ^= shapesAtHome[i + step];
  const QRegion board = shapesAtHome.front();
  // The board takes the next number after the shapes. It is added directly, with a default piece
  // record and a window at (0, 0) the size of the picture.
  const int n = PieceNum() + 1;
  pieces_.emplace_back();
  windows_.push_back({QPoint(), picture_, board});
  built.push_back({n, QRect(QPoint(), picture_), board});
  return built;
}

}  // namespace jigsaw
