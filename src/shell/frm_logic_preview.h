#pragma once
// The logic game's preview window. The game shows it with
// platform::FormInstance<Frm_LogicPreview>::get().show() and calls Loadform()
// at each new game while Modmain::blnPreviewOpen is true.
#include "shell/preview_window.h"

class Frm_LogicPreview : public PreviewWindow {
  Q_OBJECT
 public:
  Frm_LogicPreview();
  ~Frm_LogicPreview() override;

  // Sits this far above the game window's bottom edge.
  static constexpr int LiftTwips = 100;

 protected:
  void releaseInstance() override;
};
