#pragma once
// The settings file "fav.dll" in the program's folder: one line per game, read by
// Getset and rewritten whole by each game's sound and background commands.
//
// The rules live in Modmain::settings as text in, text out on the stored bytes;
// the file functions below are a thin layer over them. Lines cross into QString as
// Latin-1, so every byte survives the round trip through a game's copy of its line.
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Modmain {

inline constexpr char SettingsFileName[] = "fav.dll";

// The largest settings file read; a larger one counts as unreadable: the games
// take their default lines and the writers leave the file untouched. No rewrite
// writes a larger file.
inline constexpr qint64 MaxSettingsFileBytes = 64 * 1024;

namespace settings {

// "G0" for the logic game (nGame 0), "G1" for the jigsaw (any other value).
std::string_view gameTag(int nGame);

// The line a game gets when the file or its line is missing.
std::string_view defaultLine(int nGame);

// The lines of a file's content. CR LF ends a line; so does a lone CR or LF, so a
// file edited on this system still reads. A last line without an ending counts.
std::vector<std::string_view> splitLines(std::string_view content);

// The first line whose first two characters are the game's tag (case-sensitive).
std::optional<std::string> findGameLine(std::string_view content, int nGame);

// Puts `digit` in place of the character after the first `letter`. With the letter
// absent the digit takes the place of the line's first character; with the letter
// last, the digit is appended.
std::string replaceAfterKey(std::string_view line, char letter, char digit);

// A stored line with fresh random digits: the jigsaw's cut mode (after "M", 0..1)
// and then its level (after "D", 0..2); the logic game's level (after "D", 0..7).
// Draws from the shared generator without reseeding.
std::string redrawLine(std::string_view line, int nGame);

// The reader's rule: `content` is the whole file, nullopt when it is missing or
// could not be read. Never returns an empty line.
std::string settingsLine(std::optional<std::string_view> content, int nGame);

// The text after the first occurrence of `key` (case-sensitive, anywhere in the
// line); the whole line when the key is absent.
std::string_view keyValueText(std::string_view line, char key);

// A numeric key: the numeric prefix of its value text, nearest whole number,
// halves to even, clamped to 32 bits (0 for an absent key).
std::int32_t keyNumber(std::string_view line, char key);

// A text key (B): its value text up to, not including, the first comma; the rest
// of the line when no comma follows.
std::string_view keyText(std::string_view line, char key);

// The colour of a background code: its numeric prefix from the fourth character.
std::int32_t codeColour(std::string_view code);

// An edit of a stored line of the game. `current` is the game's current line as it
// stands when this stored line is reached; the edited line becomes the new current.
using LineEdit = std::function<std::string(std::string_view current, std::string_view stored)>;

struct Rewrite {
  std::string content;                      // the new file, byte for byte
  std::optional<std::string> currentLine;   // the last edited line; nullopt when none
};

// The rewrite rule: empty lines dropped, lines of the game edited, every other line
// carried over unchanged, each followed by CR LF, then one more CR LF. `content`
// is nullopt for a missing file, which becomes a file of one empty line.
Rewrite rewriteContent(std::optional<std::string_view> content, int nGame,
                       std::string currentLine, const LineEdit& edit);

// Sound toggle: with key S of `current` not 0 every "S1" becomes "S0", otherwise
// every "S0" becomes "S1".
std::string soundToggleEdit(std::string_view current, std::string_view stored);

// Background: every "B" + oldCode becomes "B" + newCode.
LineEdit backgroundEdit(std::string oldCode, std::string newCode);

}  // namespace settings

// Path of the settings file.
QString settingsPath();

// The game's settings line (0 logic, any other value jigsaw): the first stored line
// of the game with freshly drawn level (and jigsaw cut-mode) digits, or the game's
// default line when the file is missing, unreadable or holds no line of the game.
QString Getset(int nGame);

// Rewrites the settings file with `edit` applied to each line of the game and
// returns the game's new current line: the last edited stored line, nullopt when
// the file holds no line of the game. A file that exists but cannot be read
// completely is left untouched (nullopt). The file is replaced atomically, and
// only by one within MaxSettingsFileBytes; otherwise it stays as it was while the
// game's line follows the edit, as after any write that does not go through.
std::optional<QString> rewriteSettings(int nGame, const QString& currentLine,
                                       const settings::LineEdit& edit);

// The two writers of the games: the sound toggle and the new background code.
std::optional<QString> WriteSoundToggle(int nGame, const QString& currentLine);
std::optional<QString> WriteBackground(int nGame, const QString& currentLine,
                                       const QString& newCode);

}  // namespace Modmain
