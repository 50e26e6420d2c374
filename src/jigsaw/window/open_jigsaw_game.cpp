#include "jigsaw/window/open_jigsaw_game.h"

#include "jigsaw/window/frm_eyes_game.h"
#include "platform/form_instance.h"

QWidget* OpenJigsawGame() {
  Frm_EyesGame& game = platform::FormInstance<Frm_EyesGame>::get();
  game.show();
  game.raise();
  game.activateWindow();
  return &game;
}
