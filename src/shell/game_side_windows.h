#pragma once
// A game window's floating toolbar and preview window: shown at its first
// activation unless already loaded, hidden and shown with its minimised state,
// unloaded when it closes.
#include "platform/form_instance.h"
#include "shell/game_kind.h"
#include "shell/modmain.h"

namespace shell {

template <class Toolbar, class Preview>
struct GameSideWindows {
  static void showUnlessLoaded() {
    if (!Modmain::blnToolOpen) platform::FormInstance<Toolbar>::get().show();
    if (!Modmain::blnPreviewOpen) platform::FormInstance<Preview>::get().show();
  }

  static void showToolbar() { platform::FormInstance<Toolbar>::get().show(); }
  static void showPreview() { platform::FormInstance<Preview>::get().show(); }

  // A side window that is not loaded stays so: one the player closed stays closed.
  static void followMinimised(bool minimised) {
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

  static void unload() {
    platform::FormInstance<Toolbar>::unload();
    platform::FormInstance<Preview>::unload();
  }
};

// The same for a game by its name.
void showSideWindowsUnlessLoaded(Game game);
void showToolbar(Game game);
void showPreview(Game game);
void sideWindowsFollowMinimised(Game game, bool minimised);
void refreshPreview(Game game);
void unloadSideWindows(Game game);

}  // namespace shell
