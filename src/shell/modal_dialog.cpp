#include "shell/modal_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include "platform/dialogs.h"
#include "shell/game_links.h"
#include "shell/game_window.h"

namespace shell {
namespace {

// The open game window; only one is open at a time.
QWidget* openGameWidget() {
  for (GameWindow* game : {Modmain::jigsawGame(), Modmain::logicGame()}) {
    QWidget* widget = game ? game->gameWidget() : nullptr;
    if (widget && widget->isVisible()) return widget;
  }
  return nullptr;
}

}  // namespace

int execCentred(QDialog& dialog) {
  // A toolbar button may have been active: the keys belong to the game.
  QPointer<QWidget> back = openGameWidget();
  if (!back) back = QApplication::activeWindow();
  QDialog* d = &dialog;
  platform::placeByFrame(d, [d](QSize outer) { return platform::centredOnScreen(d, outer); });
  const int result = dialog.exec();
  platform::returnKeyboardTo(back);
  return result;
}

}  // namespace shell
