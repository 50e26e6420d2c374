#pragma once
// Colour arithmetic of the background dialog: colour bytes, hue/saturation/
// brightness, the tone table and the background tile. No widgets here, so the
// rules can be checked directly and exhaustively.
#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>

namespace colormodel {

// The three bytes of a colour number 0x00BBGGRR: Hi blue, Mid green, Lo red.
struct ColorBytes {
  int Hi = 0;
  int Mid = 0;
  int Lo = 0;
  bool operator==(const ColorBytes&) const = default;
};

// Hue in degrees (0..360), saturation and brightness in percent (0..100).
// Hi, Mid and Lo play red, green and blue of the usual model.
struct HsbValue {
  int H = 0;
  int S = 0;
  int B = 0;
  bool operator==(const HsbValue&) const = default;
};

struct Tone {
  int S = 0;
  int B = 0;
};

ColorBytes SplitColor(std::int64_t col);
std::int32_t HsbToColor(const HsbValue& hsb);
HsbValue ColorToHsb(std::int32_t col);

// Saturation and brightness of an output pixel, by its texture pixel's brightness 0..100.
const std::array<Tone, 101>& ToneTable();

// The textured tile: every pixel of the grey texture takes the chosen colour's
// hue with the tone of its own brightness. Same size as the texture.
QImage MakeTile(const QImage& texture, std::int32_t chosenColor);

// The plain tile: a block of the chosen colour.
QImage MakePlainTile(QSize size, std::int32_t chosenColor);

// Repeats the tile over the area from its top-left corner, on the back colour.
void ShowTile(QImage& area, const QImage& tile, std::int32_t backColor);

}  // namespace colormodel
