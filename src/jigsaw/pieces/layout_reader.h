#pragma once
// Reading a layout descriptor: "W<width>,H<height>,P<count>," then count shape
// records "V<shape>,x1,y1,x2,y2,..." in design units, scaled to picture pixels.
#include <QPoint>
#include <string>
#include <string_view>
#include <vector>

#include "jigsaw/pieces/picture_boxes.h"

namespace jigsaw {

struct LayoutRecord {
  std::string shape;
  std::vector<QPoint> pts;  // the shape's points from index 1; index 0 unused
};

struct Layout {
  int width = 0;  // design units
  int height = 0;
  int count = 0;  // pieces named by the header, at most maxRecords
  std::vector<LayoutRecord> records;
};

// Pixel x = x / width * pictureWidth, y likewise, each to the nearest whole
// number with halves to even, then kept within one picture size around the
// picture. The text is trusted for nothing: a header without a positive width,
// height and count gives no records; at most maxRecords are read; reading stops
// at the first record that is not complete, that is whose descriptor has no ","
// before the next "V", or a primitive without points, or fewer coordinates before
// the next "V" than its point count asks for.
Layout readLayout(std::string_view desc, int pictureWidth, int pictureHeight, int maxRecords = MaxPieceNum);

}  // namespace jigsaw
