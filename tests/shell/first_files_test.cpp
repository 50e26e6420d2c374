/*
 * Checks that writeFirstFiles seeds an app folder with the default settings lines in fav.dll and
 * two background tile bitmaps. It must leave any file that already exists untouched and report
 * failure for a folder it cannot write. The expected tile is built with colormodel from texture
 * 01. Modmain is pointed at the temporary folder to read the settings back, then reset.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include "platform/assets.h"
#include "shell/color_model.h"
#include "shell/first_files.h"
#include "shell/modmain.h"

namespace {

// A missing or unreadable file gives an empty array, which then fails the byte comparisons.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(FirstFiles, AFreshFolderGetsTheDefaultLinesAndTheDefaultTiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(shell::writeFirstFiles(dir.path()));
  // The whole file is compared byte for byte, including the CR LF line ends and the trailing comma
  // on each line.
  EXPECT_EQ(readAll(dir.filePath("fav.dll")),
            QByteArray("G0,BF0132768,D1,M1,L0,K1,S1,\r\nG1,BE0132768,D0,R0,M0,S1,P0,\r\n"));

  // The tile the background dialog makes of texture 01 in colour 32768.
  const QImage expected = colormodel::MakeTile(QImage(platform::texturePath(1)), 32768);
  ASSERT_FALSE(expected.isNull());
  for (const char* name : {"bakdatal", "bakdatae"}) {
    const QImage tile(dir.filePath(name), "BMP");
    ASSERT_FALSE(tile.isNull()) << name;
    // Both images are converted to RGB32, so only the pixels count and not the format the bitmap
    // was stored in.
    EXPECT_EQ(tile.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32)) << name;
  }

  // The game reads what was written: the stored lines with fresh level digits.
  Modmain::setAppPath(dir.path());
  // Only the text up to D is compared, because what the reader puts after it is not the stored
  // text.
  EXPECT_TRUE(Modmain::Getset(1).startsWith("G1,BE0132768,D"));
  // An empty path resets Modmain, so later tests do not read from this temporary folder.
  Modmain::setAppPath({});
}

TEST(FirstFiles, FilesThePlayerHasAreNeverReplaced) {
  QTemporaryDir dir;
  const QByteArray mine = "G1,BE0755,D2,R1,M0,S0,P3,\r\n";
  {
    QFile file(dir.filePath("fav.dll"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(mine);
  }
  {
    // Opening for writing and closing leaves a zero-byte file, which still counts as present.
    QFile empty(dir.filePath("bakdatae"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(shell::writeFirstFiles(dir.path()));
  EXPECT_EQ(readAll(dir.filePath("fav.dll")), mine);
  EXPECT_EQ(QFileInfo(dir.filePath("bakdatae")).size(), 0) << "an empty tile file is the player's too";
  EXPECT_TRUE(QFileInfo(dir.filePath("bakdatal")).size() > 0) << "only the missing tile is written";
}

TEST(FirstFiles, AFolderThatCannotBeWrittenIsReported) {
  // The folder does not exist, so nothing can be written and the call must return false.
  EXPECT_FALSE(shell::writeFirstFiles(QStringLiteral("/nonexistent/quorva")));
}
