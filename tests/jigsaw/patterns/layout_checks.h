#pragma once
// Checks shared by the layout tests: a strict reading of a layout descriptor and
// the pixel coverage of its pieces.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "jigsaw/pieces/layout_reader.h"
#include "platform/random.h"

namespace layout_checks {

struct DesignRecord {
  std::string shape;
  std::vector<double> numbers;  // x1, y1, x2, y2, ...
};

struct DesignLayout {
  int width = 0, height = 0, count = 0;
  std::vector<DesignRecord> records;
};

// Reads desc by the descriptor grammar the generators keep to, stricter than the
// piece builder: header items in order, records starting with "V", a descriptor
// of primitives and combine steps, exactly two plain decimal numbers per point
// (no sign, no leading zero, at most one decimal digit, none when whole), then a
// comma, nothing or the next record. Fails with the place of the first fault.
::testing::AssertionResult parseStrict(const std::string& desc, DesignLayout& out);

// parseStrict, the header's count equal to the records read, and every
// coordinate inside [0, W] x [0, H].
::testing::AssertionResult wellFormed(const std::string& desc, DesignLayout* out = nullptr);

// How many pieces cover each pixel when desc is cut from a picture of w x h
// pixels, row by row.
std::vector<int> coverage(const std::string& desc, int w, int h);

// Every pixel of a w x h picture covered by exactly one piece, except where
// excused(x, y) says so (x, y: pixel centre in design units).
template <typename Excused>
::testing::AssertionResult coveredOnce(const std::string& desc, int w, int h, Excused excused) {
  const std::vector<int> counts = coverage(desc, w, h);
  const jigsaw::Layout layout = jigsaw::readLayout(desc, w, h);
  int bad = 0;
  std::ostringstream first;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int n = counts[static_cast<std::size_t>(y * w + x)];
      if (n == 1) continue;
      const double dx = (x + 0.5) * layout.width / w, dy = (y + 0.5) * layout.height / h;
      if (excused(dx, dy)) continue;
      if (bad++ == 0) first << "pixel (" << x << ", " << y << ") covered " << n << " times";
    }
  }
  if (bad == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << bad << " pixels of " << w << " x " << h
                                       << " not covered once; first " << first.str();
}

::testing::AssertionResult coveredOnce(const std::string& desc, int w, int h);

// The generator's text for a pattern code, from the dispatcher.
std::string cutCode(int code, platform::RandomSource& random);

}  // namespace layout_checks
