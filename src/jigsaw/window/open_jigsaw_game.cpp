/*
 * Opens the jigsaw window through the shared game-window helper and returns it.
 */
#include "jigsaw/window/open_jigsaw_game.h"

#include "jigsaw/window/frm_eyes_game.h"
#include "shell/game_services.h"

QWidget* OpenJigsawGame() { return shell::openGameWindow<Frm_EyesGame>(); }
