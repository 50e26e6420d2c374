#pragma once
// Small event rules shared by the shell's forms.
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>

#include "platform/assets.h"
#include "platform/cursors.h"

namespace shell {

// A click: the button goes up over the control that took the press (the press
// grabs the mouse, so the release comes back to the same control). A double
// click is one click: the release that ends it counts for nothing, so a
// double-clicked toggle does not switch straight back.
inline bool isClick(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  static constexpr char EndsDoubleClick[] = "quorvaEndsDoubleClick";
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      widget->setProperty(EndsDoubleClick, QVariant());
      return false;
    case QEvent::MouseButtonDblClick:
      widget->setProperty(EndsDoubleClick, true);
      return false;
    case QEvent::MouseButtonRelease:
      break;
    default:
      return false;
  }
  if (widget->property(EndsDoubleClick).toBool()) {
    widget->setProperty(EndsDoubleClick, QVariant());
    return false;
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  return widget->rect().contains(mouse->position().toPoint());
}

inline bool isPlainEscape(const QKeyEvent* event) {
  return event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
}

// The pointing hand over labels that act when clicked.
inline QCursor linkCursor() {
  return platform::pictureCursor(platform::launcherPointerPath(), platform::LauncherPointerHotspot,
                                 Qt::PointingHandCursor);
}

}  // namespace shell
