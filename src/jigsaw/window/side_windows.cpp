// The jigsaw window's dealings with the shared side windows: toolbar, preview,
// background dialog, about box and help.
#include "jigsaw/window/frm_eyes_game.h"
#include "platform/form_instance.h"
#include "shell/background_code.h"
#include "shell/frm_about.h"
#include "shell/frm_color.h"
#include "shell/frm_eyes_preview.h"
#include "shell/frm_help.h"
#include "shell/frm_jigsawtool.h"
#include "shell/modmain.h"

using platform::FormInstance;

void Frm_EyesGame::showSideWindows() {
  if (!Modmain::blnToolOpen) FormInstance<Frm_jigsawtool>::get().show();
  if (!Modmain::blnPreviewOpen) FormInstance<Frm_EyesPreview>::get().show();
}

void Frm_EyesGame::unloadSideWindows() {
  FormInstance<Frm_jigsawtool>::unload();
  FormInstance<Frm_EyesPreview>::unload();
}

void Frm_EyesGame::Form_Resize() {
  const bool shown = !isMinimized();
  if (Modmain::blnPreviewOpen)
    if (Frm_EyesPreview* preview = FormInstance<Frm_EyesPreview>::peek()) preview->setVisible(shown);
  if (Modmain::blnToolOpen)
    if (Frm_jigsawtool* tool = FormInstance<Frm_jigsawtool>::peek()) tool->setVisible(shown);
}

void Frm_EyesGame::refreshPreview() {
  if (!Modmain::blnPreviewOpen) return;
  Frm_EyesPreview* preview = FormInstance<Frm_EyesPreview>::peek();
  if (preview && preview->isVisible()) preview->Loadform();
}

void Frm_EyesGame::mnu_preview_Click() {
  const platform::PictureBox* whole = Pic_show[990];
  if (whole && whole->hasPicture()) FormInstance<Frm_EyesPreview>::get().show();
}

void Frm_EyesGame::mnu_toolbar_Click() { FormInstance<Frm_jigsawtool>::get().show(); }

void Frm_EyesGame::mnu_content_Click() { FrmHelp::showHelp(); }

void Frm_EyesGame::mnuabout_Click() { frmAbout::showModal(); }

void Frm_EyesGame::mnu_eyescolor_Click() {
  const QString old = Modmain::keyText(SetStr, 'B');
  Frm_color::strcolor = old;
  Frm_color::showModal();
  const QString answer = Frm_color::strcolor;
  if (shell::isCancelAnswer(answer)) return;
  DrawBackground();
  if (auto line = Modmain::WriteBackground(1, SetStr, answer)) SetStr = *line;
  Setset();
}
