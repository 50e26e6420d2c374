/*
 * The logic game's preview window: a PreviewWindow tied to Modmain::logicGame, sitting LiftTwips
 * above the game window's bottom edge.
 */
#include "shell/frm_logic_preview.h"

#include "platform/form_instance.h"
#include "shell/game_links.h"

Frm_LogicPreview::Frm_LogicPreview() : PreviewWindow(&Modmain::logicGame, LiftTwips) {}

Frm_LogicPreview::~Frm_LogicPreview() {
  Form_Unload();
  releaseInstance();
}

void Frm_LogicPreview::releaseInstance() { platform::FormInstance<Frm_LogicPreview>::released(this); }
