#pragma once
// Which menu command a function key or a toolbar command index runs.
#include <Qt>

namespace jigsaw {

enum class MenuCommand {
  None,
  Content,    // help window
  Start,      // new game
  Pause,
  EyesColor,  // background dialog
  Preview,
  Sound,
  OpenFile,   // new game with a random built-in picture
  Operation,  // re-read the settings
  About,
  Exit,
};

// F1..F8 and F12; every other key runs nothing.
MenuCommand commandForKey(int key);

// Toolbar command index 0..9; 7 (the score board) and any other value run nothing.
MenuCommand commandForToolbar(int index);

}  // namespace jigsaw
