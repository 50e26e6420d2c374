#pragma once
// Which menu command a function key or a toolbar command index runs: the table
// both game windows share.
#include "shell/game_menu.h"

namespace jigsaw {

using MenuCommand = shell::MenuCommand;
using shell::commandForKey;
using shell::commandForToolbar;

}  // namespace jigsaw
