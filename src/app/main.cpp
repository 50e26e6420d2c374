#include <QApplication>

#include "jigsaw/window/open_jigsaw_game.h"
#include "logic/window/open_logic_game.h"
#include "platform/dialogs.h"
#include "platform/form_instance.h"
#include "platform/strings.h"
#include "platform/trace.h"
#include "shell/frm_login.h"

int main(int argc, char** argv) {
  platform::trace("started");
  QApplication app(argc, argv);
  // The launcher hides while a game is open; only closing the launcher ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  platform::loadStandardTranslations();

  FrmLogin::setGameOpener(0, OpenJigsawGame);
  FrmLogin::setGameOpener(1, OpenLogicGame);

  FrmLogin& login = platform::FormInstance<FrmLogin>::get();
  // Centred by its frame and kept on a screen smaller than itself.
  platform::placeByFrame(&login, [&login](QSize outer) { return platform::centredOnScreen(&login, outer); });
  login.show();
  return QApplication::exec();
}
