#include <QApplication>
#include <QScreen>

#include "jigsaw/window/open_jigsaw_game.h"
#include "logic/window/open_logic_game.h"
#include "platform/form_instance.h"
#include "shell/frm_login.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The launcher hides while a game is open; only closing the launcher ends the program.
  QApplication::setQuitOnLastWindowClosed(false);

  FrmLogin::setGameOpener(0, OpenJigsawGame);
  FrmLogin::setGameOpener(1, OpenLogicGame);

  FrmLogin& login = platform::FormInstance<FrmLogin>::get();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    login.move(area.center() - QPoint(login.width() / 2, login.height() / 2));
  }
  login.show();
  return QApplication::exec();
}
