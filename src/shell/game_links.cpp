/*
 * Holds one window pointer per game in file-local statics; game and setGame choose the slot from
 * the Game value.
 */
#include "shell/game_links.h"

namespace Modmain {
namespace {
GameWindow* jigsaw = nullptr;
GameWindow* logic = nullptr;
}  // namespace

GameWindow* game(shell::Game which) { return which == shell::Game::Logic ? logic : jigsaw; }

void setGame(shell::Game which, GameWindow* window) {
  (which == shell::Game::Logic ? logic : jigsaw) = window;
}

}  // namespace Modmain
