#pragma once
// How large the whole picture may be in the jigsaw window, and how a picture is
// shrunk to fit it. Lengths in twips.
#include <cstdint>

namespace jigsaw {

struct FitLimits {
  std::int32_t maxWidth = 0;
  std::int32_t maxHeight = 0;
};

// The largest whole picture for a window of outer size windowWidth x windowHeight.
// Never below one pixel, so a window smaller than its margins still gives a size.
FitLimits fitLimits(double windowWidth, double windowHeight);

struct FitSize {
  double width = 0;
  double height = 0;
};

// The size the source picture takes: its own when it fits, else shrunk to the
// limits keeping its aspect. A picture is never enlarged.
FitSize fitPicture(double windowWidth, double windowHeight, double sourceWidth, double sourceHeight);

}  // namespace jigsaw
