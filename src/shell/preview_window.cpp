#include "shell/preview_window.h"

#include <QCloseEvent>
#include <QLabel>

#include "platform/dialogs.h"
#include "platform/strings.h"
#include "platform/units.h"
#include "shell/game_window.h"
#include "shell/modmain.h"
#include "shell/twips_layout.h"

PreviewWindow::PreviewWindow(GameLink game, int liftTwips) : game_(game), liftTwips_(liftTwips) {
  platform::makeTopmostToolWindow(this);
  resize(shell::twipsSize(DesignWidthTwips, DesignHeightTwips));
  image1_ = new QLabel(this);
  image1_->setScaledContents(true);
  image1_->setGeometry(rect());
}

bool PreviewWindow::hasPicture() const { return !image1_->pixmap().isNull(); }

void PreviewWindow::setVisible(bool visible) {
  QWidget::setVisible(visible && hasPicture());
  if (isVisible()) platform::keepOnTop(this);
}

void PreviewWindow::ShowPic() {
  if (GameWindow* game = game_ ? game_() : nullptr) {
    setWindowIcon(game->gameIcon());
    // The picture area keeps the picture's proportions at its current height.
    // Not the outer height: the title bar counts in it only once the window
    // manager's frame is known, and would widen the picture. With no picture (no
    // height to divide by) the width stays.
    const QSize aspect = game->previewAspectTwips();
    if (aspect.width() > 0 && aspect.height() > 0) {
      const double heightTwips = platform::pixelsToTwips(height());
      const int width = platform::twipsToPixels(double(aspect.width()) / aspect.height() * heightTwips);
      resize(std::max(1, width), height());
    }
    image1_->setPixmap(game->previewPicture());
    platform::keepOnTop(this);
  }
  setWindowTitle(platform::LoadResString(111));
}

void PreviewWindow::Form_Load() {
  Modmain::blnPreviewOpen = true;
  winId();  // the platform window exists, so a frame known early counts at once
  ShowPic();
  GameWindow* game = game_ ? game_() : nullptr;
  if (!game) return;
  // Bottom-right corner on the game window's; outer frames, in twips.
  const QRect g = game->geometryTwips();
  const int lift = liftTwips_;
  platform::placeByFrame(this, [g, lift](QSize outer) {
    const int left = g.x() + g.width() - platform::pixelsToTwips(outer.width());
    const int top = g.y() + g.height() - platform::pixelsToTwips(outer.height()) - lift;
    return QPoint(platform::twipsToPixels(left), platform::twipsToPixels(top));
  });
}

// An activation only hides an empty preview. A window manager may activate a
// hidden one as the game window is minimised; showing it then would bring it back
// over an empty desktop.
void PreviewWindow::Form_Activate() {
  if (!hasPicture()) setVisible(false);
}

void PreviewWindow::Form_Resize() { image1_->setGeometry(rect()); }

void PreviewWindow::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  Modmain::blnPreviewOpen = false;
}

bool PreviewWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  return QWidget::event(event);
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  Form_Unload();
  releaseInstance();
}
