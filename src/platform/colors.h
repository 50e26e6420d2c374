#pragma once
// Colour numbers as the settings file and background codes store them:
// 0x00BBGGRR, written in decimal.
#include <QColor>
#include <cstdint>

namespace platform {

constexpr std::int32_t MaxColorNumber = 0xFFFFFF;

// Values outside 0..0xFFFFFF keep their low three bytes.
inline QRgb rgbFromNumber(std::int64_t n) {
  const auto v = static_cast<std::uint32_t>(n) & 0xFFFFFFu;
  return qRgb(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

inline std::int32_t numberFromRgb(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }

inline QColor colorFromNumber(std::int64_t n) { return QColor(rgbFromNumber(n)); }

inline std::int32_t numberFromColor(const QColor& c) { return numberFromRgb(c.rgb()); }

}  // namespace platform
