/*
 * Reads a game's settings line once into named fields: the B code and its colour number, and each
 * numeric key both as read and rounded. It goes through the settings file's own key readers, so
 * the games and the file agree.
 */
#include "shell/game_settings.h"

#include <string>

#include "platform/numbers.h"
#include "shell/settings_file.h"

namespace shell {

GameSettings GameSettings::read(const QString& line) {
  // Latin-1, as the settings file's bytes cross into the games' lines.
  const QByteArray bytes = line.toLatin1();
  const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  const auto number = [text](char key) {
    const double read = platform::numericPrefix(Modmain::settings::keyValueText(text, key));
    return KeyNumber{read, platform::wholeNumber(read)};
  };
  GameSettings s;
  s.line = line;
  // The code runs from just after the first B up to the next comma.
  const std::string_view code = Modmain::settings::keyText(text, 'B');
  s.background = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
  s.colour = Modmain::settings::codeColour(code);
  s.D = number('D');
  s.M = number('M');
  s.L = number('L');
  s.K = number('K');
  s.R = number('R');
  s.P = number('P');
  s.S = number('S');
  return s;
}

QString GameSettings::soundCaption() const {
  return soundOn() ? QStringLiteral("Close Sound") : QStringLiteral("Open Sound");
}

}  // namespace shell
