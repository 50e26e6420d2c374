/*
 * Reads and rewrites the settings file, one line per game tagged G0 or G1, with each key a letter
 * followed by its value. Getset finds the game's line and redraws some random digits into it. When
 * the file or the line is missing, it returns a default line instead. The writers reread the file,
 * pass each of the game's lines through a LineEdit, and save the whole text with QSaveFile. Text
 * crosses between bytes and QString as Latin-1 both ways.
 */
#include "shell/settings_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/numbers.h"
#include "platform/random.h"
#include "shell/modmain.h"

namespace Modmain {
namespace settings {

std::string_view gameTag(int nGame) { return nGame == 0 ? "G0" : "G1"; }

std::string_view defaultLine(int nGame) {
  return nGame == 0 ? "G0,BF0132768,D1,M1,L0,K1,S1," : "G1,BE0132768,D0,R0,M0,S1,P0,";
}

// Splits on CR, LF or CR LF, so "a\r\nb\rc" yields a, b and c. A final break adds no empty line,
// but blank lines inside the text stay.
std::vector<std::string_view> splitLines(std::string_view content) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    const std::size_t end = content.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(content.substr(start));
      break;
    }
    lines.push_back(content.substr(start, end - start));
    start = end + 1;
    if (content[end] == '\r' && start < content.size() && content[start] == '\n') ++start;
  }
  return lines;
}

static bool isGameLine(std::string_view line, int nGame) {
  // Only the first two characters count, so "G10" also matches game 1.
  return line.substr(0, 2) == gameTag(nGame);
}

std::optional<std::string> findGameLine(std::string_view content, int nGame) {
  for (std::string_view line : splitLines(content))
    if (isGameLine(line, nGame)) return std::string(line);
  return std::nullopt;
}

// Replaces one character: in "G0,D1,M1" the D is at 3, so p is 4 and that "1" becomes the digit. A
// letter at the very end gets the digit appended.
std::string replaceAfterKey(std::string_view line, char letter, char digit) {
  const std::size_t at = line.find(letter);
  // The index of the character after the letter; the first character when absent.
  const std::size_t p = at == std::string_view::npos ? 0 : at + 1;
  std::string out(line.substr(0, p));
  out += digit;
  if (p + 1 < line.size()) out += line.substr(p + 1);
  return out;
}

static char randomDigit(int count) {
  // count 8 with a draw of 0.5 gives '4'.
  return static_cast<char>('0' + platform::wholePart(count * platform::sharedRandom().next()));
}

std::string redrawLine(std::string_view line, int nGame) {
  // Game 0 redraws its level among eight digits. Game 1 redraws its cut mode among two, then its
  // level among three, so every read takes new draws.
  if (nGame == 0) return replaceAfterKey(line, 'D', randomDigit(8));
  const std::string cutMode = replaceAfterKey(line, 'M', randomDigit(2));
  return replaceAfterKey(cutMode, 'D', randomDigit(3));
}

std::string settingsLine(std::optional<std::string_view> content, int nGame) {
  if (content) {
    if (auto line = findGameLine(*content, nGame)) return redrawLine(*line, nGame);
  }
  return std::string(defaultLine(nGame));
}

std::string_view keyValueText(std::string_view line, char key) {
  const std::size_t at = line.find(key);
  // An absent key gives the whole line, and its leading number is what the key reads as.
  return at == std::string_view::npos ? line : line.substr(at + 1);
}

std::int32_t keyNumber(std::string_view line, char key) {
  return platform::wholeNumber(platform::numericPrefix(keyValueText(line, key)));
}

std::string_view keyText(std::string_view line, char key) {
  const std::string_view value = keyValueText(line, key);
  return value.substr(0, value.find(','));
}

std::int32_t codeColour(std::string_view code) {
  // Skips the code's first three characters and reads the number after them, so "XYZ12" gives 12.
  // Codes shorter than three give 0.
  return code.size() < 3 ? 0 : platform::wholeNumber(platform::numericPrefix(code.substr(3)));
}

// Rebuilds the whole text: empty lines are dropped, each kept line ends in CR LF, and one more CR
// LF closes the text. Each of the game's lines passes through edit, together with the game's line
// as edited so far. The last result comes back as currentLine, which stays unset when the game has
// no line.
Rewrite rewriteContent(std::optional<std::string_view> content, int nGame,
                       std::string currentLine, const LineEdit& edit) {
  Rewrite result;
  if (content) {
    for (std::string_view line : splitLines(*content)) {
      if (line.empty()) continue;
      if (isGameLine(line, nGame)) {
        currentLine = edit(currentLine, line);
        result.content += currentLine;
        result.currentLine = currentLine;
      } else {
        result.content += line;
      }
      result.content += "\r\n";
    }
  }
  result.content += "\r\n";
  return result;
}

// Replaces non-overlapping matches from left to right; an empty pattern changes nothing.
static std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t start = 0;
  if (!from.empty()) {
    for (std::size_t at; (at = text.find(from, start)) != std::string_view::npos;
         start = at + from.size()) {
      out += text.substr(start, at - start);
      out += to;
    }
  }
  out += text.substr(start);
  return out;
}

std::string soundToggleEdit(std::string_view current, std::string_view stored) {
  // The flip follows the game's current S value, not the stored one. With sound on, each "S1" in
  // the stored line becomes "S0".
  return keyNumber(current, 'S') != 0 ? replaceAll(stored, "S1", "S0")
                                      : replaceAll(stored, "S0", "S1");
}

LineEdit backgroundEdit(std::string oldCode, std::string newCode) {
  // The old code is matched with its B, so only text that starts with B is replaced.
  return [from = "B" + std::move(oldCode), to = "B" + std::move(newCode)](
             std::string_view, std::string_view stored) { return replaceAll(stored, from, to); };
}

}  // namespace settings

namespace {

enum class FileState { Missing, Read, Unreadable };

struct FileContent {
  FileState state = FileState::Missing;
  std::string bytes;
};

// Gives Missing when no file exists. Gives Unreadable when the path is no regular file, will not
// open, fails to read or exceeds MaxSettingsFileBytes. Otherwise gives Read with the bytes.
// Reading one byte past the limit is what tells an over-long file apart.
FileContent readSettingsFile() {
  FileContent result;
  const QFileInfo info(settingsPath());
  if (!info.exists()) return result;
  result.state = FileState::Unreadable;
  QFile file(info.filePath());
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) return result;
  // A file far beyond any the game writes is no settings file of ours: reading it
  // would hold up every new game, and the writers leave it as it is.
  const QByteArray bytes = file.read(MaxSettingsFileBytes + 1);
  if (file.error() != QFileDevice::NoError || bytes.size() > MaxSettingsFileBytes) return result;
  result.bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  result.state = FileState::Read;
  return result;
}

QString fromBytes(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string toBytes(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

QString settingsPath() { return appFile(SettingsFileName); }

QString Getset(int nGame) {
  const FileContent file = readSettingsFile();
  std::optional<std::string_view> content;
  // Only a fully read file is searched; a missing or unreadable one yields the default line.
  if (file.state == FileState::Read) content = file.bytes;
  return fromBytes(settings::settingsLine(content, nGame));
}

std::optional<QString> rewriteSettings(int nGame, const QString& currentLine,
                                       const settings::LineEdit& edit) {
  const FileContent file = readSettingsFile();
  // An existing file that could not be read whole keeps both games' lines untouched.
  if (file.state == FileState::Unreadable) return std::nullopt;
  std::optional<std::string_view> content;
  if (file.state == FileState::Read) content = file.bytes;
  const settings::Rewrite rewrite =
      settings::rewriteContent(content, nGame, toBytes(currentLine), edit);

  // The rewrite ends every line in CR LF and may lengthen the game's line: a
  // result the reader would refuse is not written, so no switch ever hides the
  // player's stored settings.
  QSaveFile out(settingsPath());
  // QSaveFile replaces the file only at commit, so a failed write leaves the old file whole.
  if (rewrite.content.size() <= static_cast<std::size_t>(MaxSettingsFileBytes) && out.open(QIODevice::WriteOnly)) {
    out.write(rewrite.content.data(), static_cast<qint64>(rewrite.content.size()));
    out.commit();
  }
  // As the lines were read, the game's copy follows them whether or not the write
  // went through.
  if (!rewrite.currentLine) return std::nullopt;
  return fromBytes(*rewrite.currentLine);
}

std::optional<QString> WriteSoundToggle(int nGame, const QString& currentLine) {
  return rewriteSettings(nGame, currentLine, settings::soundToggleEdit);
}

std::optional<QString> WriteBackground(int nGame, const QString& currentLine,
                                       const QString& newCode) {
  // The old code is the B text of the game's current line, and it is swapped for the new code in
  // each stored line of the game.
  return rewriteSettings(
      nGame, currentLine,
      settings::backgroundEdit(std::string(settings::keyText(toBytes(currentLine), 'B')), toBytes(newCode)));
}

}  // namespace Modmain
