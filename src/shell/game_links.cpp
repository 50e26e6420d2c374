#include "shell/game_links.h"

namespace Modmain {
namespace {
GameWindow* jigsaw = nullptr;
GameWindow* logic = nullptr;
}  // namespace

GameWindow* jigsawGame() { return jigsaw; }
void setJigsawGame(GameWindow* game) { jigsaw = game; }
GameWindow* logicGame() { return logic; }
void setLogicGame(GameWindow* game) { logic = game; }

}  // namespace Modmain
