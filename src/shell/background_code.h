#pragma once
// The background code a game stores as key B and exchanges with the background
// dialog: game letter ("F" logic, else jigsaw), two-digit texture index, then
// the colour number in decimal.
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

namespace shell {

struct BackgroundCode {
  bool logic = false;                  // first character is exactly "F"
  std::optional<int> texture;          // as written; may lie outside 0..15
  std::optional<std::int32_t> color;   // only a colour number 0..0xFFFFFF
};

// A code shorter than four characters carries only its game letter.
BackgroundCode readBackgroundCode(const QString& code);

// "bakdatal" for the logic game, "bakdatae" for the jigsaw.
QString tileFileName(bool logic);

// Letter, texture index with at least two digits, colour in decimal.
QString writeBackgroundCode(bool logic, int texture, std::int32_t color);

bool isCancelAnswer(const QString& answer);

// The largest tile side read, in pixels; the background dialog's tiles are far
// smaller.
inline constexpr int MaxTilePixels = 1024;

// A tile file as it stands: null when it is missing, empty or unreadable, or
// its picture is wider or higher than MaxTilePixels (such a picture is not even
// decoded).
QImage readTileImage(const QString& path);

// Saves a background tile as the dialog always has: a bitmap, written to a
// temporary file and renamed over the old one, so a failed save loses nothing.
bool saveTileFile(const QString& path, const QImage& tile);

}  // namespace shell
