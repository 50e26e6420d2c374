/*
 * Builds resource paths for the program's built-in images from fixed prefixes; nothing is opened
 * or checked here, and indexes pass through unchecked.
 */
#include "platform/assets.h"

namespace platform {

// Index 4 gives ":/pictures/picture4.jpg".
QString builtInPicturePath(int index) { return QStringLiteral(":/pictures/picture%1.jpg").arg(index); }

QString launcherBackgroundPath() { return QStringLiteral(":/launcher/background.jpg"); }
QString launcherButtonPath(int index) { return QStringLiteral(":/launcher/button%1.png").arg(index); }
QString launcherPointerPath() { return QStringLiteral(":/launcher/pointer.png"); }

QString texturePath(int index) {
  // The index is padded to two digits: 3 gives texture03.bmp, 12 gives texture12.bmp.
  return QStringLiteral(":/textures/texture%1.bmp").arg(index, 2, 10, QLatin1Char('0'));
}
QString palettePath() { return QStringLiteral(":/textures/palette.bmp"); }

// The id goes in as given: 101 gives ":/frame/101.bmp".
QString frameBitmapPath(int id) { return QStringLiteral(":/frame/%1.bmp").arg(id); }

QString boardCanvasPath() { return QStringLiteral(":/board/canvas.bmp"); }

QString launcherIconPath() { return QStringLiteral(":/icons/launcher.png"); }
QString jigsawIconPath() { return QStringLiteral(":/icons/jigsaw.png"); }
QString logicIconPath() { return QStringLiteral(":/icons/logic.png"); }
QString helpIconPath() { return QStringLiteral(":/icons/help.png"); }

QString pieceCursorPath() { return QStringLiteral(":/cursors/piece.png"); }
QString dragCursorPath() { return QStringLiteral(":/cursors/drag.png"); }

}  // namespace platform
