#include "shell/background_code.h"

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
