#pragma once
// The jigsaw's preview window. The game shows it with
// platform::FormInstance<Frm_EyesPreview>::get().show(); at each new game it
// puts its whole picture into Image1() while the preview is visible.
#include "shell/preview_window.h"

class Frm_EyesPreview : public PreviewWindow {
  Q_OBJECT
 public:
  Frm_EyesPreview();
  ~Frm_EyesPreview() override;

 protected:
  void releaseInstance() override;
};
