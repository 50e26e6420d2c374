#pragma once
// Small event rules shared by the shell's forms.
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include "platform/assets.h"

namespace shell {

// A click: the button goes up over the control that took the press (the press
// grabs the mouse, so the release comes back to the same control).
inline bool isClick(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  return widget && widget->rect().contains(mouse->position().toPoint());
}

inline bool isPlainEscape(const QKeyEvent* event) {
  return event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
}

// The pointing hand over labels that act when clicked.
inline QCursor linkCursor() {
  const QPixmap pointer(platform::launcherPointerPath());
  if (pointer.isNull()) return QCursor(Qt::PointingHandCursor);
  return QCursor(pointer, platform::LauncherPointerHotspot.x(), platform::LauncherPointerHotspot.y());
}

}  // namespace shell
