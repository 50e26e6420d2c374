/*
 * Converts between colour numbers and hue, saturation and brightness, and builds and repeats the
 * background tile. MakeTile takes the chosen colour's hue once. For each texture pixel it reads
 * that pixel's brightness, looks up a saturation and brightness in the tone table, and converts
 * the result back to a colour number. ShowTile fills an image with the back colour and paints the
 * tile over it in a grid. Rounding goes through platform::wholeNumber, and channels are clamped to
 * bytes.
 */
#include "shell/color_model.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/colors.h"
#include "platform/numbers.h"

namespace colormodel {
namespace {

// Rounds, then clamps, so a brightness above 100 percent still yields 255 rather than spilling
// into the next byte.
int wholeByte(double v) { return std::clamp(platform::wholeNumber(v), 0, 255); }

}  // namespace

ColorBytes SplitColor(std::int64_t col) {
  ColorBytes c;
  // Hi keeps every bit above the low sixteen, while Mid and Lo are masked. For example, 0x123456
  // gives Hi 0x12, Mid 0x34 and Lo 0x56.
  c.Hi = static_cast<int>(col / 65536);
  c.Mid = static_cast<int>((col & 0xFFFF) / 256);
  c.Lo = static_cast<int>(col & 255);
  return c;
}

std::int32_t HsbToColor(const HsbValue& hsb) {
  double hi = 0, mid = 0, lo = 0;
  const double v = hsb.B * 255.0 / 100.0;
  if (hsb.S == 0) {
    hi = mid = lo = v;
  } else {
    // A hue outside 0..359 counts as 0, which keeps i within 0..5 for the switch below.
    const int hue = (hsb.H >= 360 || hsb.H < 0) ? 0 : hsb.H;
    const double h = hue / 60.0;
    const int i = static_cast<int>(std::floor(h));
    const double f = h - i;
    const double s = hsb.S / 100.0;
    const double p = (1 - s) * v;
    const double q = (1 - s * f) * v;
    const double t = (1 - s * (1 - f)) * v;
    // For example, H 120, S 100, B 100 gives v 255, i 2 and f 0, so p and t are 0. Case 2 then
    // yields 0x00FF00.
    switch (i) {
      case 0: hi = v, mid = t, lo = p; break;
      case 1: hi = q, mid = v, lo = p; break;
      case 2: hi = p, mid = v, lo = t; break;
      case 3: hi = p, mid = q, lo = v; break;
      case 4: hi = t, mid = p, lo = v; break;
      default: hi = v, mid = p, lo = q; break;
    }
  }
  return wholeByte(hi) * 65536 + wholeByte(mid) * 256 + wholeByte(lo);
}

HsbValue ColorToHsb(std::int32_t col) {
  const ColorBytes c = SplitColor(col);
  HsbValue out;
  // Greys, black included, keep hue and saturation 0. This branch also avoids dividing by a zero
  // max below.
  if (c.Hi == c.Mid && c.Mid == c.Lo) {
    out.B = platform::wholeNumber(c.Hi / 255.0 * 100);
    return out;
  }
  // The tie rules decide which channel counts as mid when two are equal.
  int max = 0, mid = 0, min = 0;
  // A channel becomes max only when it is strictly greater than those it is tested against. So Hi
  // and Mid equal and above Lo take the second branch, with max Mid and mid Hi.
  if (c.Hi > c.Lo && c.Hi > c.Mid) {
    max = c.Hi;
    if (c.Lo > c.Mid) mid = c.Lo, min = c.Mid;
    else mid = c.Mid, min = c.Lo;
  } else if (c.Hi > c.Lo) {
    max = c.Mid, mid = c.Hi, min = c.Lo;
  } else if (c.Lo > c.Mid) {
    max = c.Lo;
    if (c.Hi > c.Mid) mid = c.Hi, min = c.Mid;
    else mid = c.Mid, min = c.Hi;
  } else {
    max = c.Mid, mid = c.Lo, min = c.Hi;
  }
  out.B = platform::wholeNumber(max / 255.0 * 100);
  out.S = platform::wholeNumber(double(max - min) / max * 100);
  const int x = platform::wholeNumber(double(mid - min) * 60 / (max - min));
  // The channels at min and max pick the sextant, and x offsets within it. For example, 0xFF8000
  // has max Hi, mid Mid 128 and min Lo 0, so x is 30 (from 30.1). No earlier test matches, so H is
  // 30.
  if (c.Hi == min && c.Lo == max) out.H = 240 - x;
  else if (c.Hi == min && c.Mid == max) out.H = 120 + x;
  else if (c.Mid == min && c.Hi == max) out.H = 360 - x;
  else if (c.Mid == min && c.Lo == max) out.H = 240 + x;
  else if (c.Lo == min && c.Mid == max) out.H = 120 - x;
  else out.H = x;
  return out;
}

// Indexed by a texture brightness 0..100. Entry 0 is black, and entry 100 is full brightness with
// no saturation.
const std::array<Tone, 101>& ToneTable() {
  static const std::array<Tone, 101> table = {{
      {0, 0},   {25, 2},  {33, 2},  {30, 4},  {33, 5},  {38, 6},  {37, 7},  {36, 9},  {36, 10}, {38, 11},
      {38, 13}, {37, 14}, {38, 15}, {39, 16}, {38, 18}, {38, 18}, {39, 20}, {39, 21}, {39, 22}, {38, 24},
      {39, 25}, {39, 26}, {39, 27}, {39, 29}, {39, 30}, {39, 31}, {39, 32}, {40, 34}, {39, 35}, {39, 36},
      {40, 38}, {39, 39}, {39, 40}, {39, 41}, {39, 43}, {40, 44}, {39, 45}, {39, 46}, {40, 47}, {40, 49},
      {39, 50}, {40, 51}, {40, 53}, {39, 54}, {39, 55}, {40, 56}, {40, 57}, {39, 59}, {39, 60}, {40, 61},
      {39, 63}, {39, 63}, {37, 64}, {36, 65}, {35, 65}, {34, 66}, {32, 67}, {31, 67}, {30, 69}, {30, 69},
      {28, 70}, {27, 71}, {26, 71}, {25, 72}, {24, 73}, {23, 74}, {23, 75}, {21, 75}, {21, 76}, {20, 77},
      {19, 78}, {18, 78}, {17, 79}, {17, 80}, {16, 80}, {15, 81}, {14, 82}, {14, 83}, {13, 84}, {12, 84},
      {12, 85}, {11, 86}, {10, 86}, {9, 87},  {9, 88},  {8, 89},  {7, 89},  {7, 90},  {6, 91},  {6, 92},
      {5, 92},  {5, 93},  {4, 94},  {3, 95},  {3, 96},  {2, 96},  {2, 97},  {1, 98},  {1, 98},  {1, 99},
      {0, 100},
  }};
  return table;
}

QImage MakeTile(const QImage& texture, std::int32_t chosenColor) {
  if (texture.isNull()) return {};
  // Converting first makes pixel() give opaque RGB values whatever the texture's own format.
  const QImage src = texture.convertToFormat(QImage::Format_RGB32);
  QImage tile(src.size(), QImage::Format_RGB32);
  if (tile.isNull()) return {};
  // Only the chosen colour's hue is used, and a grey choice gives hue 0.
  const int hue = ColorToHsb(chosenColor).H;
  const auto& tones = ToneTable();
  for (int x = 0; x < src.width(); ++x) {
    for (int y = 0; y < src.height(); ++y) {
      // The clamp keeps the index inside the 101-entry table.
      const int k = std::clamp(ColorToHsb(platform::numberFromRgb(src.pixel(x, y))).B, 0, 100);
      const Tone tone = tones[static_cast<std::size_t>(k)];
      tile.setPixel(x, y, platform::rgbFromNumber(HsbToColor({hue, tone.S, tone.B})));
    }
  }
  return tile;
}

QImage MakePlainTile(QSize size, std::int32_t chosenColor) {
  // An empty size still yields a one-pixel tile.
  QImage tile(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  tile.fill(platform::colorFromNumber(chosenColor));
  return tile;
}

void ShowTile(QImage& area, const QImage& tile, std::int32_t backColor) {
  if (area.isNull()) return;
  // The back colour remains visible only when the tile is null or empty. Otherwise the grid below
  // covers the whole area.
  area.fill(platform::colorFromNumber(backColor));
  if (tile.isNull() || tile.width() <= 0 || tile.height() <= 0) return;
  // The extra column and row cover the remainder. For example, an area 100 wide with a tile 30
  // wide gives 4 columns at 0, 30, 60 and 90, the last one clipped.
  const int cols = area.width() / tile.width() + 1;
  const int rows = area.height() / tile.height() + 1;
  QPainter p(&area);
  // Copies the tile's pixels as they are, alpha included, instead of blending them over the back
  // colour.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (int i = 1; i <= cols; ++i)
    for (int j = 1; j <= rows; ++j) p.drawImage((i - 1) * tile.width(), (j - 1) * tile.height(), tile);
}

}  // namespace colormodel
