// Writes every picture, texture, bitmap, icon and cursor of the game into a
// resource folder together with the .qrc that embeds them, and every wave
// file into the sound folder.
//
//   quorva_assetgen <resource folder> <qrc file> <sound folder>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

#include "assetgen.h"
#include "platform/assets.h"

namespace {

class Writer {
 public:
  explicit Writer(const QString& root) : root_(root) {}

  // Saves image under the resource name path (":/dir/file.ext"), in the format
  // the extension names.
  void save(const QString& resourcePath, const QImage& image) {
    const QString relative = resourcePath.mid(2);
    const QString file = root_ + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QImage out = image;
    int quality = -1;
    if (relative.endsWith(QLatin1String(".jpg"))) {
      out = image.convertToFormat(QImage::Format_RGB32);
      quality = 85;
    } else if (relative.endsWith(QLatin1String(".bmp")) && image.format() != QImage::Format_Indexed8) {
      out = image.convertToFormat(QImage::Format_RGB32);  // written as 24 bits per pixel
    }
    QImageWriter writer(file);
    if (quality > 0) writer.setQuality(quality);
    if (image.isNull() || !writer.write(out)) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(file));
      ok_ = false;
    }
    files_ << relative;
  }

  bool writeQrc(const QString& qrcFile) {
    QFile f(qrcFile);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream s(&f);
    s << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    const QString base = QDir(QFileInfo(qrcFile).absolutePath()).relativeFilePath(root_);
    for (const QString& file : files_) s << "  <file alias=\"" << file << "\">" << base << '/' << file << "</file>\n";
    s << "</qresource>\n</RCC>\n";
    return f.flush();
  }

  bool ok() const { return ok_; }

 private:
  QString root_;
  QStringList files_;
  bool ok_ = true;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <resource folder> <qrc file> <sound folder>\n", argv[0]);
    return 2;
  }
  // Text on the buttons needs fonts, which need a platform; no display is used.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  using namespace assetgen;

  Writer w(QString::fromLocal8Bit(argv[1]));
  for (int i = 0; i < platform::BuiltInPictureCount; ++i) w.save(platform::builtInPicturePath(i), builtInPicture(i));

  w.save(platform::launcherBackgroundPath(), launcherBackground());
  for (int i = 0; i < platform::LauncherButtonCount; ++i) w.save(platform::launcherButtonPath(i), launcherButton(i));
  w.save(platform::launcherPointerPath(), launcherPointer());

  for (int i = 0; i < platform::TextureCount; ++i) w.save(platform::texturePath(i), texture(i));
  w.save(platform::palettePath(), palette());

  for (int id = platform::FirstFrameBitmap; id <= platform::LastFrameBitmap; ++id)
    w.save(platform::frameBitmapPath(id), frameBitmap(id));
  w.save(platform::boardCanvasPath(), boardCanvas());

  w.save(platform::launcherIconPath(), launcherIcon());
  w.save(platform::jigsawIconPath(), jigsawIcon());
  w.save(platform::logicIconPath(), logicIcon());
  w.save(platform::helpIconPath(), helpIcon());
  w.save(platform::pieceCursorPath(), pieceCursor());
  w.save(platform::dragCursorPath(), dragCursor());

  const QString soundFolder = QString::fromLocal8Bit(argv[3]);
  QDir().mkpath(soundFolder);
  const bool soundsOk = writeSounds(soundFolder);
  if (!soundsOk) std::fprintf(stderr, "assetgen: cannot write the sounds into %s\n", argv[3]);

  if (!w.writeQrc(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", argv[2]);
    return 1;
  }
  return w.ok() && soundsOk ? 0 : 1;
}
