#pragma once
// The makers of every asset. Each returns a finished image (or writes sound
// files); main.cpp decides file formats and names.
#include <QImage>
#include <QSize>
#include <QString>

namespace assetgen {

// Built-in picture library.
QSize builtInPictureSize(int index);
QImage builtInPicture(int index);

// Launcher.
QImage launcherBackground();        // 640 x 480 light grey wall
QImage launcherButton(int index);   // 0..5, transparent ground
QImage launcherPointer();           // 32 x 32 pointing hand

// Background dialog.
QSize textureSize(int index);
QImage texture(int index);          // grey, tiles seamlessly
QImage palette();                   // 252 x 118

// Decoration.
QSize frameBitmapSize(int id);
QImage frameBitmap(int id);         // 101..108, golden moulding
QImage boardCanvas();               // 1024 x 768 woven canvas

// Icons and cursors, 32 x 32 with alpha.
QImage launcherIcon();
QImage jigsawIcon();
QImage logicIcon();
QImage helpIcon();
QImage pieceCursor();               // open hand
QImage dragCursor();                // grasping hand

// Writes every wave file into folder; false when one could not be written.
bool writeSounds(const QString& folder);

}  // namespace assetgen
