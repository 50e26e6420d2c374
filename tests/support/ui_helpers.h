#pragma once
// Helpers for driving real windows in tests.
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <functional>

class QWidget;
class QDialog;

namespace testing_ui {

// Runs `action` (which opens a modal window) and, once the modal window shows,
// calls `answer` with it. Returns false when no modal window appeared.
bool answerNextModal(const std::function<void()>& action,
                     const std::function<void(QWidget* modal)>& answer, int timeoutMs = 2000);

// What a message box showed; the text "<no box>" when none opened.
struct MessageSeen {
  QString text = QStringLiteral("<no box>");
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Runs `action`, answers the message box it opens with `button` and tells what it showed.
MessageSeen answerMessage(const std::function<void()>& action, const QString& button, int timeoutMs = 2000);

// Runs `action` and, when a modal window opens, closes it with `button` (its close
// box when empty). Returns the window's class, with a message box's text after
// ": ", or "<none>". Give a short wait where no window is due.
QString closeNextModal(const std::function<void()>& action, const QString& button = {}, int timeoutMs = 2000);

// Presses the button of the active modal message box or dialog whose text
// (ampersands ignored) equals `buttonText`.
void pressButton(QWidget* modal, const QString& buttonText);

// Mouse events through the window system, so masks and hit tests apply.
void mouseMoveTo(QWidget* target, QPoint pos);
void mouseClickAt(QWidget* target, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
// Two clicks quick enough for the window system to make the second a double click.
void mouseDoubleClickAt(QWidget* target, QPoint pos, Qt::MouseButton button = Qt::LeftButton);

// The seconds a game clock shows: "Time 0 1 2 3" is 123.
int secondsShown(const QString& clockCaption);

}  // namespace testing_ui
