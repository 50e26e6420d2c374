#pragma once
// A game window's floating toolbar and preview window: shown at its first
// activation unless already loaded, hidden and shown with its minimised state,
// unloaded when it closes.
#include <QString>

#include "shell/game_kind.h"

namespace shell {

void showSideWindowsUnlessLoaded(Game game);
void showToolbar(Game game);
void showPreview(Game game);
void sideWindowsFollowMinimised(Game game, bool minimised);
void refreshPreview(Game game);
void toolbarShowsSoundCaption(Game game, const QString& caption);
void unloadSideWindows(Game game);

}  // namespace shell
