/*
 * Translates function keys and toolbar indexes into menu commands with two switch tables; any key
 * or index not listed gives MenuCommand::None, which callers can treat as doing nothing.
 */
#include "jigsaw/window/commands.h"

namespace jigsaw {

MenuCommand commandForKey(int key) {
  switch (key) {
    case Qt::Key_F1: return MenuCommand::Content;
    case Qt::Key_F2: return MenuCommand::Start;
    case Qt::Key_F3: return MenuCommand::Pause;
    case Qt::Key_F4: return MenuCommand::EyesColor;
    case Qt::Key_F5: return MenuCommand::Preview;
    case Qt::Key_F6: return MenuCommand::Sound;
    case Qt::Key_F7: return MenuCommand::OpenFile;
    case Qt::Key_F8: return MenuCommand::Operation;
    case Qt::Key_F12: return MenuCommand::Exit;
    default: return MenuCommand::None;
  }
}

MenuCommand commandForToolbar(int index) {
  switch (index) {
    case 0: return MenuCommand::Start;
    case 1: return MenuCommand::Pause;
    case 2: return MenuCommand::Preview;
    case 3: return MenuCommand::Sound;
    case 4: return MenuCommand::EyesColor;
    case 5: return MenuCommand::OpenFile;
    case 6: return MenuCommand::Operation;
    // Index 7 has no case, so it falls to None like any unlisted index.
    case 8: return MenuCommand::About;
    case 9: return MenuCommand::Exit;
    default: return MenuCommand::None;
  }
}

}  // namespace jigsaw
