/*
 * Opens the logic window through the shell's shared window opener.
 */
#include "logic/window/open_logic_game.h"

#include "logic/window/frm_logic_game.h"
#include "shell/game_services.h"

QWidget* OpenLogicGame() { return shell::openGameWindow<Frm_LogicGame>(); }
