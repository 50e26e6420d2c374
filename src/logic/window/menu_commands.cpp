// The commands of the popup menu, the function keys and the toolbar.
#include "logic/window/frm_logic_game.h"

void Frm_LogicGame::PMenu(int& i) { menu_->run(shell::commandForToolbar(i)); }

void Frm_LogicGame::mnu_start_Click() { mnu_openfile_Click(); }
void Frm_LogicGame::mnu_openfile_Click() { NewGame(); }
void Frm_LogicGame::mnu_operation_Click() { Setset(); }
void Frm_LogicGame::mnu_exit_Click() { close(); }

// Pause, background, preview, sound, toolbar, help and about arrive with the
// clock and the score; until then they do nothing.
void Frm_LogicGame::mnu_pause_Click() {}
void Frm_LogicGame::mnu_logiccolor_Click() {}
void Frm_LogicGame::mnu_preview_Click() {}
void Frm_LogicGame::mnu_sound_Click() {}
void Frm_LogicGame::mnu_toolbar_Click() {}
void Frm_LogicGame::mnu_content_Click() {}
void Frm_LogicGame::mnuabout_Click() {}
