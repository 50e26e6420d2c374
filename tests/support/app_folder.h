#pragma once
// A fixture whose program folder is a fresh temporary one and whose texts are
// English, so tests touch no real settings, tiles or sounds.
#include <gtest/gtest.h>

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

  QTemporaryDir dir;
};
