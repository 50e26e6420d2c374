#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "shell/background_code.h"
#include "shell/first_files.h"

namespace {

QByteArray bitmapBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

}  // namespace

TEST(TileFile, GarbledTruncatedAndHugeFilesReadAsNothingOrABoundedTile) {
  // The tile file lies in the program folder where anything may replace it.
  QTemporaryDir dir;
  const QString path = dir.filePath("bakdatae");
  const QByteArray good = bitmapBytes(shell::defaultTile());
  ASSERT_TRUE(shell::saveTileFile(path, shell::defaultTile()));
  ASSERT_FALSE(shell::readTileImage(path).isNull());

  std::mt19937 rng(1214);
  for (int round = 0; round < 400; ++round) {
    QByteArray bytes = good;
    switch (round % 4) {
      case 0:  // cut short anywhere
        bytes.truncate(int(rng() % unsigned(bytes.size())));
        break;
      case 1:  // header bytes garbled: sizes, depth, offsets
        for (int i = 0; i < 6; ++i) bytes[int(rng() % 54u)] = char(rng());
        break;
      case 2:  // a header that claims a picture of up to 2^31 pixels a side
        for (int at : {18, 22}) {
          const quint32 side = rng() | 0x400u;
          memcpy(bytes.data() + at, &side, 4);
        }
        break;
      default:  // random bytes after a plausible start
        for (int i = 2; i < bytes.size(); i += 1 + int(rng() % 64)) bytes[i] = char(rng());
        break;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    const QImage tile = shell::readTileImage(path);
    if (!tile.isNull()) {
      ASSERT_LE(tile.width(), shell::MaxTilePixels) << round;
      ASSERT_LE(tile.height(), shell::MaxTilePixels) << round;
    }
  }

  // No file, an empty file and a folder of that name read as nothing.
  QFile::remove(path);
  EXPECT_TRUE(shell::readTileImage(path).isNull());
  QFile(path).open(QIODevice::WriteOnly);
  EXPECT_TRUE(shell::readTileImage(path).isNull());
  QFile::remove(path);
  ASSERT_TRUE(QDir(dir.path()).mkdir("bakdatae"));
  EXPECT_TRUE(shell::readTileImage(path).isNull());
}
