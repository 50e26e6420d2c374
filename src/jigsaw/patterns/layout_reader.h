#pragma once
// Reading a layout descriptor: "W<width>,H<height>,P<count>," then count shape
// records "V<shape>,x1,y1,x2,y2,..." in design units, scaled to picture pixels.
#include <QPoint>
#include <string>
#include <string_view>
#include <vector>

namespace jigsaw {

struct LayoutRecord {
  std::string shape;
  std::vector<QPoint> pts;  // the shape's points from index 1; index 0 unused
};

struct Layout {
  int width = 0;   // design units
  int height = 0;
  int count = 0;   // pieces named by the header
  std::vector<LayoutRecord> records;
};

// Pixel x = x / width * pictureWidth, y likewise, each to the nearest whole
// number with halves to even. Records stop early where the text runs out of "V";
// a header with no positive width or height gives no records.
Layout readLayout(std::string_view desc, int pictureWidth, int pictureHeight);

}  // namespace jigsaw
