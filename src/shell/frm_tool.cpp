/*
 * Builds the logic game's toolbar from a fixed design; destruction unloads it, then releases the
 * shared instance.
 */
#include "shell/frm_tool.h"

#include "platform/form_instance.h"
#include "shell/game_links.h"

Frm_tool::Frm_tool()
    : ToolbarWindow({&Modmain::logicGame, 2775, 60, 2385, 2745, QColor(255, 255, 255),
                     QColor(0, 0, 0), false}) {}

Frm_tool::~Frm_tool() {
  Form_Unload();
  releaseInstance();
}

void Frm_tool::releaseInstance() { platform::FormInstance<Frm_tool>::released(this); }
