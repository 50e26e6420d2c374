#pragma once
// The two games, as the shared services tell them apart.
#include <QString>

#include "shell/background_code.h"

namespace shell {

enum class Game { Logic, Jigsaw };

// The game's number in the settings file: 0 for the logic line "G0", 1 for the
// jigsaw line "G1".
constexpr int gameNumber(Game game) { return game == Game::Logic ? 0 : 1; }

// The tile file the background dialog saves for the game.
inline QString tileFileName(Game game) { return tileFileName(game == Game::Logic); }

}  // namespace shell
