/*
 * The jigsaw's floating toolbar: a ToolbarWindow set up for Modmain::jigsawGame that reports
 * itself released to FormInstance when destroyed.
 */
#include "shell/frm_jigsawtool.h"

#include "platform/form_instance.h"
#include "shell/game_links.h"

Frm_jigsawtool::Frm_jigsawtool()
    : ToolbarWindow({&Modmain::jigsawGame, 2790, 75, 2400, 2730, QColor(0, 0, 0),
                     QColor(255, 255, 255), true}) {}

Frm_jigsawtool::~Frm_jigsawtool() {
  Form_Unload();
  releaseInstance();
}

void Frm_jigsawtool::releaseInstance() { platform::FormInstance<Frm_jigsawtool>::released(this); }
