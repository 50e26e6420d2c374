#pragma once
// The logic game's floating toolbar. The game shows it with
// platform::FormInstance<Frm_tool>::get().show(); a label click runs the
// game's PMenu with the label's index.
#include "shell/toolbar_window.h"

class Frm_tool : public ToolbarWindow {
  Q_OBJECT
 public:
  Frm_tool();
  ~Frm_tool() override;

 protected:
  void releaseInstance() override;
};
