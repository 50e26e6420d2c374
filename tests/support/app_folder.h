#pragma once
// A fixture whose program folder is a fresh temporary one and whose texts are
// English, so tests touch no real settings, tiles or sounds.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "platform/strings.h"
#include "shell/modmain.h"

class AppFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    Modmain::setAppPath(dir.path());
    platform::setLanguage(platform::Language::English);
  }
  void TearDown() override {
    Modmain::setAppPath({});
    platform::resetLanguage();
  }

  QString path(const QString& name) const { return dir.filePath(name); }

  void writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // The file's bytes; "<missing>" when it cannot be read, so a missing file
  // never equals an empty one.
  QByteArray readFile(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  QTemporaryDir dir;
};
