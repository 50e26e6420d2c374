// The jigsaw window's dealings with the shared side windows: toolbar, preview,
// background dialog, about box and help.
#include "jigsaw/window/frm_eyes_game.h"
#include "shell/frm_about.h"
#include "shell/frm_eyes_preview.h"
#include "shell/frm_help.h"
#include "shell/frm_jigsawtool.h"
#include "shell/game_side_windows.h"

using SideWindows = shell::GameSideWindows<Frm_jigsawtool, Frm_EyesPreview>;

void Frm_EyesGame::showSideWindows() { SideWindows::showUnlessLoaded(); }

void Frm_EyesGame::unloadSideWindows() { SideWindows::unload(); }

void Frm_EyesGame::Form_Resize() { SideWindows::followMinimised(isMinimized()); }

void Frm_EyesGame::refreshPreview() { SideWindows::refreshPreview(); }

void Frm_EyesGame::mnu_preview_Click() {
  const platform::PictureBox* whole = Pic_show[jigsaw::WholePictureBox];
  if (whole && whole->hasPicture()) SideWindows::showPreview();
}

void Frm_EyesGame::mnu_toolbar_Click() { SideWindows::showToolbar(); }

void Frm_EyesGame::mnu_content_Click() { FrmHelp::showHelp(); }

void Frm_EyesGame::mnuabout_Click() { frmAbout::showModal(); }

void Frm_EyesGame::mnu_eyescolor_Click() {
  shell::chooseBackground(shell::Game::Jigsaw, SetStr, [this] { DrawBackground(); }, [this] { Setset(); });
}
