#include "platform/dialogs.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace platform {

int MsgBox(QWidget* parent, const QString& prompt, int style, const QString& title) {
  QMessageBox box(parent);
  box.setWindowTitle(title);
  box.setText(prompt);
  switch (style & 0x70) {
    case msgbox::Critical: box.setIcon(QMessageBox::Critical); break;
    case msgbox::Question: box.setIcon(QMessageBox::Question); break;
    case msgbox::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case msgbox::Information: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  if ((style & 0x7) == msgbox::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  const int result = box.exec();
  if (result == QMessageBox::Yes) return msgbox::AnswerYes;
  if (result == QMessageBox::No) return msgbox::AnswerNo;
  return msgbox::AnswerOk;
}

void makeTopmostToolWindow(QWidget* window) {
  if (!window) return;
  window->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
}

void keepOnTop(QWidget* window) {
  if (window && window->isVisible()) window->raise();
}

namespace {

QMargins frameMarginsOf(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

void placeNow(QWidget* window, const std::function<QPoint(QSize)>& place) {
  // The frame's corner whether or not the frame is known yet: before the window
  // manager frames it, the window asks to have its frame (not its client area)
  // put there.
  window->windowHandle()->setFramePosition(place(window->size().grownBy(frameMarginsOf(window))));
}

// Waits on the window's events for its frame to become known, places the window
// once more and goes.
class FramePlacer final : public QObject {
 public:
  static constexpr char Name[] = "quorvaFramePlacer";

  FramePlacer(QWidget* window, std::function<QPoint(QSize)> place)
      : QObject(window), window_(window), place_(std::move(place)) {
    setObjectName(QLatin1String(Name));
    window->installEventFilter(this);
    if (window->windowHandle()) window->windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ && watched != window_->windowHandle()) return false;
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Expose:
      case QEvent::Paint:
      case QEvent::WindowActivate:
        break;
      default:
        return false;
    }
    if (frameMarginsOf(window_).isNull()) return false;
    window_->removeEventFilter(this);
    if (window_->windowHandle()) window_->windowHandle()->removeEventFilter(this);
    placeNow(window_, place_);
    deleteLater();
    return false;
  }

 private:
  QWidget* window_;
  std::function<QPoint(QSize)> place_;
};

QRect availableArea(const QWidget* window) {
  const QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

void placeByFrame(QWidget* window, std::function<QPoint(QSize outer)> place) {
  if (!window || !place) return;
  // A placement waiting from before gives way to this one.
  for (QObject* old : window->findChildren<QObject*>(QLatin1String(FramePlacer::Name),
                                                      Qt::FindDirectChildrenOnly)) {
    window->removeEventFilter(old);
    if (window->windowHandle()) window->windowHandle()->removeEventFilter(old);
    delete old;
  }
  // The platform window exists, so a frame the platform knows early counts at once.
  window->winId();
  if (!window->windowHandle()) return;
  placeNow(window, place);
  if (frameMarginsOf(window).isNull()) new FramePlacer(window, std::move(place));
}

QPoint keptOnScreen(const QWidget* window, QPoint topLeft, QSize outer) {
  const QRect area = availableArea(window);
  if (area.isEmpty()) return topLeft;
  const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - outer.width()));
  const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - outer.height()));
  return {x, y};
}

QPoint centredOnScreen(const QWidget* window, QSize outer) {
  const QRect area = availableArea(window);
  if (area.isEmpty()) return {};
  const QPoint corner(area.x() + (area.width() - outer.width()) / 2,
                      area.y() + (area.height() - outer.height()) / 2);
  return keptOnScreen(window, corner, outer);
}

bool openAddress(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != "http" && scheme != "https" && scheme != "mailto"))
    return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace platform
