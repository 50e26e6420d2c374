#include "platform/dialogs.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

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

bool openAddress(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != "http" && scheme != "https" && scheme != "mailto"))
    return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace platform
