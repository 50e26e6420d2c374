#pragma once
// Colour numbers as the settings file and background codes store them:
// 0x00BBGGRR, written in decimal.
#include <QColor>
#include <cstdint>

namespace platform {

constexpr std::int32_t MaxColorNumber = 0xFFFFFF;

// Values outside 0..0xFFFFFF keep their low three bytes.
inline QColor colorFromNumber(std::int64_t n) {
  const auto v = static_cast<std::uint32_t>(n) & 0xFFFFFFu;
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

inline std::int32_t numberFromColor(const QColor& c) {
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

}  // namespace platform
