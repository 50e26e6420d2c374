// The commands of the popup menu, the function keys and the toolbar.
#include "logic/window/frm_logic_game.h"
#include "shell/frm_about.h"
#include "shell/frm_help.h"
#include "shell/frm_logic_preview.h"
#include "shell/frm_tool.h"
#include "shell/game_side_windows.h"

using SideWindows = shell::GameSideWindows<Frm_tool, Frm_LogicPreview>;

void Frm_LogicGame::PMenu(int& i) { menu_->run(shell::commandForToolbar(i)); }

void Frm_LogicGame::mnu_start_Click() { mnu_openfile_Click(); }
void Frm_LogicGame::mnu_openfile_Click() { NewGame(); }
void Frm_LogicGame::mnu_operation_Click() { Setset(); }
void Frm_LogicGame::mnu_exit_Click() { close(); }

void Frm_LogicGame::mnu_logiccolor_Click() {
  shell::chooseBackground(shell::Game::Logic, SetStr, [this] { DrawBackground(); }, [this] { Setset(); });
}

void Frm_LogicGame::mnu_preview_Click() { SideWindows::showPreview(); }

// The caption names what the next switch does; a toolbar that made the switch
// copies it itself.
void Frm_LogicGame::mnu_sound_Click() { menu_->setSoundCaption(shell::switchSound(shell::Game::Logic, SetStr)); }

void Frm_LogicGame::mnu_toolbar_Click() { SideWindows::showToolbar(); }
void Frm_LogicGame::mnu_content_Click() { FrmHelp::showHelp(); }
void Frm_LogicGame::mnuabout_Click() { frmAbout::showModal(); }
