/*
 * Sends each side-window request to the toolbar and preview classes of the given game.
 * withSideWindows picks the pair and hands a stateless GameSideWindows of those types to a generic
 * lambda. The Modmain open flags and peek decide which windows are touched. peek gives null when
 * no instance is loaded, while get always yields one.
 */
#include "shell/game_side_windows.h"

#include "platform/form_instance.h"
#include "shell/frm_eyes_preview.h"
#include "shell/frm_jigsawtool.h"
#include "shell/frm_logic_preview.h"
#include "shell/frm_tool.h"
#include "shell/modmain.h"

namespace shell {
namespace {

template <class Toolbar, class Preview>
struct GameSideWindows {
  // Each flag is checked on its own, so a loaded toolbar does not keep the preview from showing,
  // and the reverse.
  static void showUnlessLoaded() {
    if (!Modmain::blnToolOpen) platform::FormInstance<Toolbar>::get().show();
    if (!Modmain::blnPreviewOpen) platform::FormInstance<Preview>::get().show();
  }

  static void showToolbar() { platform::FormInstance<Toolbar>::get().show(); }
  static void showPreview() { platform::FormInstance<Preview>::get().show(); }

  // A side window that is not loaded stays so: one the player closed stays closed.
  static void followMinimised(bool minimised) {
    // Both the flag and a live instance are needed. A restored game shows a preview only if it has
    // a picture, since PreviewWindow::setVisible keeps an empty one hidden.
    if (Modmain::blnPreviewOpen)
      if (Preview* preview = platform::FormInstance<Preview>::peek()) preview->setVisible(!minimised);
    if (Modmain::blnToolOpen)
      if (Toolbar* tool = platform::FormInstance<Toolbar>::peek()) tool->setVisible(!minimised);
  }

  // The preview takes the game's new picture.
  static void refreshPreview() {
    if (!Modmain::blnPreviewOpen) return;
    if (Preview* preview = platform::FormInstance<Preview>::peek()) preview->Loadform();
  }

  // A toolbar that is not loaded stays so.
  static void showSoundCaption(const QString& caption) {
    // Only the instance is checked, not blnToolOpen, so any loaded toolbar takes the caption.
    if (Toolbar* tool = platform::FormInstance<Toolbar>::peek()) tool->showSoundCaption(caption);
  }

  static void unload() {
    platform::FormInstance<Toolbar>::unload();
    platform::FormInstance<Preview>::unload();
  }
};

// Runs `work` with the game's toolbar and preview classes.
template <class Work>
void withSideWindows(Game game, Work work) {
  // Any game other than Logic gets the jigsaw's toolbar and preview.
  if (game == Game::Logic)
    work(GameSideWindows<Frm_tool, Frm_LogicPreview>{});
  else
    work(GameSideWindows<Frm_jigsawtool, Frm_EyesPreview>{});
}

}  // namespace

void showSideWindowsUnlessLoaded(Game game) {
  withSideWindows(game, [](auto side) { side.showUnlessLoaded(); });
}
void showToolbar(Game game) {
  withSideWindows(game, [](auto side) { side.showToolbar(); });
}
void showPreview(Game game) {
  withSideWindows(game, [](auto side) { side.showPreview(); });
}
void sideWindowsFollowMinimised(Game game, bool minimised) {
  withSideWindows(game, [minimised](auto side) { side.followMinimised(minimised); });
}
void refreshPreview(Game game) {
  withSideWindows(game, [](auto side) { side.refreshPreview(); });
}
void toolbarShowsSoundCaption(Game game, const QString& caption) {
  withSideWindows(game, [&caption](auto side) { side.showSoundCaption(caption); });
}
void unloadSideWindows(Game game) {
  withSideWindows(game, [](auto side) { side.unload(); });
}

}  // namespace shell
