/*
 * Drives modal windows and mouse input for widget tests. answerNextModal queues a poll before
 * running the action, so that poll can fire inside a modal window's own event loop and hand the
 * window to the answer callback; answerMessage and closeNextModal build on it to record what
 * opened, then press a button or close it. The mouse helpers send events to the top-level window's
 * handle and then process pending events.
 */
#include "support/ui_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace testing_ui {

bool answerNextModal(const std::function<void()>& action,
                     const std::function<void(QWidget*)>& answer, int timeoutMs) {
  // Shared so a poll still queued after we return touches nothing dead.
  struct State {
    bool answered = false;
    bool done = false;
    QElapsedTimer clock;
    std::function<void(QWidget*)> answer;
  };
  auto state = std::make_shared<State>();
  state->answer = answer;
  state->clock.start();
  auto poll = std::make_shared<std::function<void()>>();
  // The function refers to itself only weakly, which avoids a reference cycle; each queued re-poll
  // holds a strong copy while it waits.
  std::weak_ptr<std::function<void()>> weakPoll = poll;
  *poll = [state, timeoutMs, weakPoll] {
    // done is set when answerNextModal returns, so a poll that fires later does nothing.
    if (state->done || state->answered) return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
      state->answered = true;
      state->answer(modal);
      return;
    }
    // Re-polls every 10 ms until timeoutMs has passed since the clock started.
    if (state->clock.elapsed() < timeoutMs)
      if (auto p = weakPoll.lock()) QTimer::singleShot(10, [p] { (*p)(); });
  };
  // Queued before action() runs, because an action that opens a modal window blocks in that
  // window's event loop, and only that loop can fire the poll.
  QTimer::singleShot(0, [poll] { (*poll)(); });
  action();
  while (!state->answered && state->clock.elapsed() < timeoutMs) QTest::qWait(10);
  state->done = true;
  return state->answered;
}

void pressButton(QWidget* modal, const QString& buttonText) {
  for (auto* b : modal->findChildren<QAbstractButton*>()) {
    // Ampersands are stripped from both texts, so "&Yes" matches "Yes"; when no button matches,
    // nothing is pressed.
    if (b->text().remove('&') == QString(buttonText).remove('&')) {
      b->click();
      return;
    }
  }
}

MessageSeen answerMessage(const std::function<void()>& action, const QString& button, int timeoutMs) {
  MessageSeen seen;
  answerNextModal(
      action,
      [&](QWidget* modal) {
        // A modal that is not a message box leaves seen at its "<no box>" default but still gets
        // the button press.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) seen = {box->text(), box->windowTitle(), box->icon()};
        pressButton(modal, button);
      },
      timeoutMs);
  return seen;
}

QString closeNextModal(const std::function<void()>& action, const QString& button, int timeoutMs) {
  QString name = QStringLiteral("<none>");
  answerNextModal(
      action,
      [&](QWidget* modal) {
        name = QString::fromLatin1(modal->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(modal)) name += ": " + box->text();
        if (button.isEmpty())
          modal->close();
        else
          pressButton(modal, button);
      },
      timeoutMs);
  return name;
}

void mouseMoveTo(QWidget* target, QPoint pos) {
  QWidget* top = target->window();
  // The position is mapped into the top-level window, because the event goes to that window's
  // handle rather than to the widget.
  QTest::mouseMove(top->windowHandle(), target->mapTo(top, pos));
  QApplication::processEvents();
}

void mouseClickAt(QWidget* target, QPoint pos, Qt::MouseButton button) {
  QWidget* top = target->window();
  QTest::mouseClick(top->windowHandle(), button, Qt::NoModifier, target->mapTo(top, pos));
  QApplication::processEvents();
}

void mouseDoubleClickAt(QWidget* target, QPoint pos, Qt::MouseButton button) {
  QWidget* top = target->window();
  QTest::mouseDClick(top->windowHandle(), button, Qt::NoModifier, target->mapTo(top, pos));
  QApplication::processEvents();
}

// Drops the first five characters and all spaces: "Time 0 1 2 3" becomes "0123", which reads as
// 123; text that is not a number gives 0.
int secondsShown(const QString& clockCaption) { return clockCaption.mid(5).remove(' ').toInt(); }

}  // namespace testing_ui
