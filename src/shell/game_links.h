#pragma once
// The loaded game windows, as the side windows see them. A game window
// registers itself on load and clears the link on unload.
class GameWindow;

namespace Modmain {

GameWindow* jigsawGame();
void setJigsawGame(GameWindow* game);

GameWindow* logicGame();
void setLogicGame(GameWindow* game);

}  // namespace Modmain
