/*
 * Holds message boxes and window placement. MsgBox turns a style code into an icon and buttons,
 * then hands the keyboard back to the parent's window. placeByFrame moves a window so that its
 * outer frame, not its client area, stands where a callback puts it, and leaves a FramePlacer
 * child that corrects the position as the frame becomes known. keptOnScreen and centredOnScreen
 * give such positions, and openAddress hands only http, https and mailto addresses to the desktop.
 */
#include "platform/dialogs.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace platform {

int MsgBox(QWidget* parent, const QString& prompt, int style, const QString& title) {
  QMessageBox box(parent);
  box.setWindowTitle(title);
  box.setText(prompt);
  // Bits 0x70 pick the icon; any other value there leaves the box without one.
  switch (style & 0x70) {
    case msgbox::Critical: box.setIcon(QMessageBox::Critical); break;
    case msgbox::Question: box.setIcon(QMessageBox::Question); break;
    case msgbox::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case msgbox::Information: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  // The low three bits pick the buttons; anything but YesNo gets a single OK.
  if ((style & 0x7) == msgbox::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  // Taken before the modal loop as a QPointer, so it reads null if the window is destroyed while
  // the box is open.
  QPointer<QWidget> back = parent ? parent->window() : nullptr;
  const int result = box.exec();
  returnKeyboardTo(back);
  if (result == QMessageBox::Yes) return msgbox::AnswerYes;
  if (result == QMessageBox::No) return msgbox::AnswerNo;
  // Any result other than Yes or No reads as OK.
  return msgbox::AnswerOk;
}

void returnKeyboardTo(QWidget* window) {
  // A null or hidden window is left alone.
  if (!window || !window->isVisible()) return;
  window->activateWindow();
  window->setFocus(Qt::ActiveWindowFocusReason);
}

void makeTopmostToolWindow(QWidget* window) {
  if (!window) return;
  window->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
}

void keepOnTop(QWidget* window) {
  if (window && window->isVisible()) window->raise();
}

bool isKnownFrame(const QMargins& margins) {
  // All-zero margins, or any negative side, count as a frame not yet known.
  return !margins.isNull() && margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
         margins.bottom() >= 0;
}

QMargins knownFrameMargins(const QWidget* window) {
  const QWindow* handle = window ? window->windowHandle() : nullptr;
  const QMargins margins = handle ? handle->frameMargins() : QMargins();
  return isKnownFrame(margins) ? margins : QMargins();
}

QRect outerFrame(const QWidget* window) {
  // While the frame is unknown this is just the client geometry.
  return window ? window->geometry().marginsAdded(knownFrameMargins(window)) : QRect();
}

namespace {

QPoint targetOf(const QWidget* window, const std::function<QPoint(QSize)>& place) {
  // The callback gets the outer size, client size plus known margins, and returns the outer
  // frame's top-left.
  return place(window->size().grownBy(knownFrameMargins(window)));
}

// Watches the window until its frame is known and stands where it belongs.
// Window systems report the frame late and sometimes apply a place given before
// showing only after the show, so the place is checked again after each event
// that may have moved or framed the window, a few times at most.
class FramePlacer final : public QObject {
 public:
  static constexpr char Name[] = "quorvaFramePlacer";

  FramePlacer(QWidget* window, std::function<QPoint(QSize)> place)
      : QObject(window), window_(window), place_(std::move(place)) {
    setObjectName(QLatin1String(Name));
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The platform window may not exist at construction, so the filter is added to it at the first
    // event after it appears, once.
    if (watched == window_ && window_->windowHandle() && !watchingHandle_) {
      // Native moves and exposes arrive at the platform window only.
      window_->windowHandle()->installEventFilter(this);
      watchingHandle_ = true;
    }
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Expose:
      case QEvent::WindowActivate:
        // pending_ folds a burst of events into one check on the next event-loop turn.
        if (!pending_) {
          pending_ = true;
          QTimer::singleShot(0, this, [this] { check(); });
        }
        break;
      default:
        break;
    }
    // Only watches: every event goes on to the window.
    return false;
  }

 private:
  void check() {
    pending_ = false;
    // Hidden or still unframed: wait for a later event, without counting a try.
    if (!window_->isVisible() || knownFrameMargins(window_).isNull()) return;
    const QPoint target = targetOf(window_, place_);
    // On target, or past MaxTries: the placer removes itself. Tries 1 to 4 each move the window,
    // and a fifth mismatch ends it.
    if (outerFrame(window_).topLeft() == target || ++tries_ > MaxTries) {
      deleteLater();
      return;
    }
    window_->move(target);
  }

  static constexpr int MaxTries = 4;
  QWidget* window_;
  std::function<QPoint(QSize)> place_;
  bool watchingHandle_ = false;
  bool pending_ = false;
  int tries_ = 0;
};

QRect availableArea(const QWidget* window) {
  const QScreen* screen = window ? window->screen() : nullptr;
  // Falls back to the primary screen; with no screen at all the area is empty.
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

void placeByFrame(QWidget* window, std::function<QPoint(QSize outer)> place) {
  if (!window || !place) return;
  // A placement waiting from before gives way to this one.
  for (QObject* old : window->findChildren<QObject*>(QLatin1String(FramePlacer::Name),
                                                      Qt::FindDirectChildrenOnly))
    delete old;
  // With its platform window made, a frame the platform knows early (one without
  // a window manager's late framing) counts at once.
  window->winId();
  // A first move with the margins known so far; while unknown they are zero and the client corner
  // goes to the target.
  window->move(targetOf(window, place));
  // Parented to the window, so it also dies with it.
  new FramePlacer(window, std::move(place));
}

QPoint keptOnScreen(const QWidget* window, QPoint topLeft, QSize outer) {
  const QRect area = availableArea(window);
  if (area.isEmpty()) return topLeft;
  // Area 0..1919 wide, outer width 800, x 1500: min(1500, 1920 - 800 = 1120) gives 1120. A window
  // wider than the area is pinned to its left edge by the max.
  const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - outer.width()));
  const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - outer.height()));
  return {x, y};
}

QPoint centredOnScreen(const QWidget* window, QSize outer) {
  const QRect area = availableArea(window);
  if (area.isEmpty()) return {};
  // Area width 1920 and outer width 800 give x = (1920 - 800) / 2 = 560, then kept on screen.
  const QPoint corner(area.x() + (area.width() - outer.width()) / 2,
                      area.y() + (area.height() - outer.height()) / 2);
  return keptOnScreen(window, corner, outer);
}

bool openAddress(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // Parsed strictly; an invalid address or any other scheme is refused without a call to the
  // desktop.
  if (!url.isValid() || (scheme != "http" && scheme != "https" && scheme != "mailto"))
    return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace platform
