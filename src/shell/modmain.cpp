/*
 * Holds the shared sound paths and side-window flags, and the program folder. A non-empty path
 * given to setAppPath replaces the executable's folder.
 */
#include "shell/modmain.h"

#include <QCoreApplication>

namespace Modmain {

QString SoundSuccess;
QString SoundTogether;
QString SoundMove;
QString SoundRotate;
QString SoundLogin;
bool blnPreviewOpen = false;
bool blnToolOpen = false;

namespace {
QString& appPathOverride() {
  static QString path;
  return path;
}
}  // namespace

QString AppPath() {
  if (!appPathOverride().isEmpty()) return appPathOverride();
  return QCoreApplication::applicationDirPath();
}

void setAppPath(const QString& path) { appPathOverride() = path; }

QString appFile(const QString& name) { return AppPath() + "/" + name; }

void FillSoundPaths() {
  // Four paths stop before the number and ".wav" that randomSoundFile adds; only the rotate sound
  // names a whole file.
  SoundSuccess = appFile("sound/success");
  SoundLogin = appFile("sound/login");
  SoundTogether = appFile("sound/together");
  SoundMove = appFile("sound/move");
  SoundRotate = appFile("sound/rotate.wav");
}

}  // namespace Modmain
