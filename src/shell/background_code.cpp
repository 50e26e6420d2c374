#include "shell/background_code.h"

#include <QImageReader>
#include <QSaveFile>

#include "platform/colors.h"
#include "platform/numbers.h"

namespace shell {

BackgroundCode readBackgroundCode(const QString& code) {
  BackgroundCode out;
  out.logic = code.startsWith(QLatin1Char('F'));
  if (code.size() < 4) return out;
  out.texture = platform::wholeNumber(platform::numericPrefix(code.mid(1, 2).toStdString()));
  const double color = platform::roundHalfEven(platform::numericPrefix(code.mid(3).toStdString()));
  if (color >= 0 && color <= platform::MaxColorNumber) out.color = static_cast<std::int32_t>(color);
  return out;
}

QString tileFileName(bool logic) {
  return logic ? QStringLiteral("bakdatal") : QStringLiteral("bakdatae");
}

QString writeBackgroundCode(bool logic, int texture, std::int32_t color) {
  // A negative index keeps its sign and digit, so the code still splits where it should.
  const QString index =
      texture >= 0 ? QStringLiteral("%1").arg(texture, 2, 10, QLatin1Char('0')) : QString::number(texture);
  return (logic ? QStringLiteral("F") : QStringLiteral("E")) + index + QString::number(color);
}

bool isCancelAnswer(const QString& answer) {
  return answer.compare(QLatin1String("cancel"), Qt::CaseInsensitive) == 0;
}

QImage readTileImage(const QString& path) {
  QImageReader reader(path);
  // A header that claims a huge picture is not decoded at all; a format that
  // cannot tell its size first still meets the allocation limit (in MiB, for
  // eight bytes a pixel, the widest format).
  const auto tooLarge = [](QSize s) { return s.width() > MaxTilePixels || s.height() > MaxTilePixels; };
  if (tooLarge(reader.size())) return {};
  reader.setAllocationLimit(8 * MaxTilePixels * MaxTilePixels / (1024 * 1024) + 1);
  const QImage tile = reader.read();
  if (tile.isNull() || tile.width() <= 0 || tile.height() <= 0 || tooLarge(tile.size())) return {};
  return tile;
}

bool saveTileFile(const QString& path, const QImage& tile) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!tile.save(&file, "BMP")) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace shell
