/*
 * Creates the settings file and the two background tile files in a folder when they are absent,
 * leaving any existing file or link alone. The settings file holds the default line of game 0,
 * then game 1, each ended by CRLF. Both tiles are the same default texture coloured by MakeTile.
 */
#include "shell/first_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <functional>

#include "platform/assets.h"
#include "shell/background_code.h"
#include "shell/color_model.h"
#include "shell/settings_file.h"

namespace shell {
namespace {

constexpr int DefaultTexture = 1;
constexpr std::int32_t DefaultColor = 32768;

bool writeIfMissing(const QString& path, const std::function<bool(const QString&)>& write) {
  // exists() is false for a dangling link too; a link is left as it is.
  if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) return true;
  return write(path);
}

}  // namespace

QByteArray defaultSettingsContent() {
  QByteArray content;
  for (int game : {0, 1}) {
    const std::string_view line = Modmain::settings::defaultLine(game);
    content.append(line.data(), static_cast<qsizetype>(line.size()));
    content.append("\r\n");
  }
  return content;
}

QImage defaultTile() {
  // A texture that cannot be loaded gives a null image, and MakeTile then returns a null tile.
  return colormodel::MakeTile(QImage(platform::texturePath(DefaultTexture)), DefaultColor);
}

bool writeFirstFiles(const QString& folder) {
  const QDir dir(folder);
  bool ok = writeIfMissing(dir.filePath(QString::fromLatin1(Modmain::SettingsFileName)),
                           [](const QString& path) {
                             QSaveFile file(path);
                             return file.open(QIODevice::WriteOnly) &&
                                    file.write(defaultSettingsContent()) >= 0 && file.commit();
                           });
  const QImage tile = defaultTile();
  for (bool logic : {true, false}) {
    // The write comes before && ok, so an earlier failure never skips this file; ok only gathers
    // the outcome.
    ok = writeIfMissing(dir.filePath(tileFileName(logic)),
                        [&tile](const QString& path) { return saveTileFile(path, tile); }) &&
         ok;
  }
  return ok;
}

}  // namespace shell
