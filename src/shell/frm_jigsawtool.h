#pragma once
// The jigsaw's floating toolbar. The game shows it with
// platform::FormInstance<Frm_jigsawtool>::get().show(); a label click runs the
// game's PMenu with the label's index.
#include "shell/toolbar_window.h"

class Frm_jigsawtool : public ToolbarWindow {
  Q_OBJECT
 public:
  Frm_jigsawtool();
  ~Frm_jigsawtool() override;

 protected:
  void releaseInstance() override;
};
