#include "shell/game_side_windows.h"

#include "shell/frm_eyes_preview.h"
#include "shell/frm_jigsawtool.h"
#include "shell/frm_logic_preview.h"
#include "shell/frm_tool.h"

namespace shell {
namespace {

// Runs `work` with the game's toolbar and preview classes.
template <class Work>
void withSideWindows(Game game, Work work) {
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
void unloadSideWindows(Game game) {
  withSideWindows(game, [](auto side) { side.unload(); });
}

}  // namespace shell
