#pragma once
// Module-wide state and services shared by the launcher and both games.
#include <QString>

// The settings file: Getset, the key readers and the two writers.
#include "shell/settings_file.h"

namespace Modmain {

// The program's folder (the executable's folder); tests point it at a temporary one.
QString AppPath();
void setAppPath(const QString& path);

// Path of a file in the program's folder: AppPath() + "/" + name.
QString appFile(const QString& name);

// Sound-path globals: the program folder followed by a fixed name.
extern QString SoundSuccess;
extern QString SoundTogether;
extern QString SoundMove;
extern QString SoundRotate;
extern QString SoundLogin;
void FillSoundPaths();

// Side-window flags: true while a preview or toolbar window is loaded.
extern bool blnPreviewOpen;
extern bool blnToolOpen;

}  // namespace Modmain
