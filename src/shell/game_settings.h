#pragma once
// A game's settings line with its keys read once, each from where its letter first
// stands in the line, through the settings file's one reading rule. The games ask
// this view rather than reading the line again.
#include <QString>
#include <cstdint>

namespace shell {

// A numeric key: the number its value text begins with, as read, and that number
// taken to the nearest whole number (halves to even, kept within 32 bits). An
// absent key reads 0.
struct KeyNumber {
  double read = 0;
  std::int32_t whole = 0;
};

struct GameSettings {
  static GameSettings read(const QString& line);

  QString line;             // the line as stored (the game's SetStr)
  QString background;       // B: the background code, up to its comma
  std::int32_t colour = 0;  // the background code's colour number
  KeyNumber D;  // the level; the logic game's grid comes from D as read
  KeyNumber M;  // logic: the right-click swap is allowed unless 0; jigsaw: the cut mode, 1 the shape cut
  KeyNumber L;  // logic: tile numbers, by rules of their own on the value as read
  KeyNumber K;  // logic: tile frames, likewise
  KeyNumber R;  // jigsaw: rotation unless 0
  KeyNumber P;  // jigsaw: the cut style
  KeyNumber S;  // sound unless 0

  bool soundOn() const { return S.whole != 0; }
  // The sound item's caption names what the switch does next.
  QString soundCaption() const;
};

}  // namespace shell
