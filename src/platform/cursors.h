#pragma once
// Mouse pointers made from the program's own pictures.
#include <QCursor>
#include <QPixmap>
#include <QPoint>
#include <QString>

namespace platform {

// The picture at `path` with its hot spot; the system's `fallback` shape when
// the picture cannot be read.
inline QCursor pictureCursor(const QString& path, QPoint hotspot, Qt::CursorShape fallback) {
  const QPixmap picture(path);
  return picture.isNull() ? QCursor(fallback) : QCursor(picture, hotspot.x(), hotspot.y());
}

}  // namespace platform
