#pragma once
// The loaded game windows, as the side windows see them. A game window
// registers itself on load and clears the link on unload.
#include "shell/game_kind.h"

class GameWindow;

namespace Modmain {

GameWindow* game(shell::Game which);
void setGame(shell::Game which, GameWindow* window);

inline GameWindow* jigsawGame() { return game(shell::Game::Jigsaw); }
inline GameWindow* logicGame() { return game(shell::Game::Logic); }
inline void setJigsawGame(GameWindow* window) { setGame(shell::Game::Jigsaw, window); }
inline void setLogicGame(GameWindow* window) { setGame(shell::Game::Logic, window); }

}  // namespace Modmain
