#pragma once
// What the commands of both game windows share: the popup menu with its items
// in order, and which command a function key or a toolbar index runs.
#include <QString>
#include <functional>
#include <map>

#include "shell/game_kind.h"

class QAction;
class QMenu;
class QWidget;

namespace shell {

enum class MenuCommand {
  None,
  Content,    // help window
  Start,      // new game
  Pause,
  BackColor,  // background dialog
  EyesColor = BackColor,
  LogicColor = BackColor,
  Preview,
  Sound,
  OpenFile,   // new game with a random built-in picture
  Operation,  // re-read the settings
  ScoreBoard, // no action
  Toolbar,
  About,
  Exit,
};

// F1..F8 and F12; every other key runs nothing.
MenuCommand commandForKey(int key);

// Toolbar command index 0..9; 7 (the score board) and any other value run nothing.
MenuCommand commandForToolbar(int index);

// The game window's handler of each command; a command without one does nothing.
using CommandHandlers = std::map<MenuCommand, std::function<void()>>;

// The game menu, shown only as a popup. Its items keep their design order; the
// open-picture, option and score-board items and the stop item are hidden, their
// commands reached through keys or the toolbar.
class GameMenu {
 public:
  GameMenu(QWidget* window, Game game, CommandHandlers handlers);

  void run(MenuCommand command) const;
  void setHandler(MenuCommand command, std::function<void()> handler) { handlers_[command] = std::move(handler); }

  // Captions from the string table; the shortcut keys show beside them.
  void setCaptions();
  void setSoundCaption(const QString& caption);
  const QString& soundCaption() const { return soundCaption_; }

  QMenu* menu = nullptr;
  QMenu* help = nullptr;  // the hidden top-level help menu: a caption, no items
  QAction* start = nullptr;
  QAction* pause = nullptr;
  QAction* stop = nullptr;
  QAction* backColor = nullptr;
  QAction* preview = nullptr;
  QAction* sound = nullptr;
  QAction* spr0 = nullptr;
  QAction* openFile = nullptr;
  QAction* operation = nullptr;
  QAction* scoreBoard = nullptr;
  QAction* spr1 = nullptr;
  QAction* toolbar = nullptr;
  QAction* content = nullptr;
  QAction* about = nullptr;
  QAction* spr2 = nullptr;
  QAction* exit = nullptr;

 private:
  QAction* addItem(MenuCommand command);

  QWidget* window_;
  Game game_;
  CommandHandlers handlers_;
  QString soundCaption_;
};

}  // namespace shell
