/*
 * The jigsaw's preview window: a PreviewWindow tied to Modmain::jigsawGame with no lift, released
 * from FormInstance when destroyed.
 */
#include "shell/frm_eyes_preview.h"

#include "platform/form_instance.h"
#include "shell/game_links.h"

Frm_EyesPreview::Frm_EyesPreview() : PreviewWindow(&Modmain::jigsawGame, 0) {}

Frm_EyesPreview::~Frm_EyesPreview() {
  Form_Unload();
  releaseInstance();
}

void Frm_EyesPreview::releaseInstance() { platform::FormInstance<Frm_EyesPreview>::released(this); }
