/*
 * Builds the popup game menu and maps function keys and toolbar indexes to commands. Every item
 * except the separators and stop is connected to run with its command, so a menu click, a key and
 * a toolbar label all reach the same handler in the window's map. Fixed captions are set in the
 * constructor, string-table captions wait for setCaptions, and the sound caption is kept apart so
 * it can be read back.
 */
#include "shell/game_menu.h"

#include <QAction>
#include <QMenu>

#include "platform/strings.h"

using platform::LoadResString;

namespace shell {

namespace {

// Hidden and disabled together, so the item neither shows nor triggers; its command still runs
// through run from keys or the toolbar.
void hideItem(QAction* action) {
  action->setVisible(false);
  action->setEnabled(false);
}

// "Caption<tab>F2": the shortcut text shows beside the item; the keys themselves
// are handled by the window.
void setItemText(QAction* action, const QString& caption, const QString& shortcut = {}) {
  // Example: Help with F1 becomes Help, a tab, then F1; an empty shortcut leaves the caption
  // alone.
  action->setText(shortcut.isEmpty() ? caption : caption + '\t' + shortcut);
}

}  // namespace

MenuCommand commandForKey(int key) {
  // F9, F10 and F11 fall to the default and run nothing; F4 gives BackColor, the value EyesColor
  // and LogicColor share.
  switch (key) {
    case Qt::Key_F1: return MenuCommand::Content;
    case Qt::Key_F2: return MenuCommand::Start;
    case Qt::Key_F3: return MenuCommand::Pause;
    case Qt::Key_F4: return MenuCommand::BackColor;
    case Qt::Key_F5: return MenuCommand::Preview;
    case Qt::Key_F6: return MenuCommand::Sound;
    case Qt::Key_F7: return MenuCommand::OpenFile;
    case Qt::Key_F8: return MenuCommand::Operation;
    case Qt::Key_F12: return MenuCommand::Exit;
    default: return MenuCommand::None;
  }
}

MenuCommand commandForToolbar(int index) {
  // Index 7 falls to the default, as does any negative or larger index.
  switch (index) {
    case 0: return MenuCommand::Start;
    case 1: return MenuCommand::Pause;
    case 2: return MenuCommand::Preview;
    case 3: return MenuCommand::Sound;
    case 4: return MenuCommand::BackColor;
    case 5: return MenuCommand::OpenFile;
    case 6: return MenuCommand::Operation;
    case 8: return MenuCommand::About;
    case 9: return MenuCommand::Exit;
    default: return MenuCommand::None;
  }
}

GameMenu::GameMenu(QWidget* window, Game game, CommandHandlers handlers)
    : window_(window), game_(game), handlers_(std::move(handlers)) {
  // Parented to the window, so Qt deletes the menu along with it.
  menu = new QMenu(window);
  // The hidden items leave two separators side by side; both lines show.
  menu->setSeparatorsCollapsible(false);
  start = addItem(MenuCommand::Start);
  pause = addItem(MenuCommand::Pause);
  // The stop item gets None, so addItem connects no command to it.
  stop = addItem(MenuCommand::None);
  hideItem(stop);
  backColor = addItem(MenuCommand::BackColor);
  preview = addItem(MenuCommand::Preview);
  sound = addItem(MenuCommand::Sound);
  spr0 = menu->addSeparator();
  openFile = addItem(MenuCommand::OpenFile);
  hideItem(openFile);
  operation = addItem(MenuCommand::Operation);
  hideItem(operation);
  scoreBoard = addItem(MenuCommand::ScoreBoard);
  hideItem(scoreBoard);
  spr1 = menu->addSeparator();
  toolbar = addItem(MenuCommand::Toolbar);
  content = addItem(MenuCommand::Content);
  about = addItem(MenuCommand::About);
  spr2 = menu->addSeparator();
  exit = addItem(MenuCommand::Exit);
  setItemText(toolbar, QStringLiteral("Toolbar"));
  setItemText(content, QStringLiteral("Help"), QStringLiteral("F1"));
  setItemText(about, QStringLiteral("About..."));
  // A separate menu, never added to the popup; setCaptions only gives it a title.
  help = new QMenu(window);
}

QAction* GameMenu::addItem(MenuCommand command) {
  QAction* action = menu->addAction(QString());
  // The window is the connection's context, so the connection goes when the window is destroyed;
  // the lambda calls run on this GameMenu.
  if (command != MenuCommand::None)
    QObject::connect(action, &QAction::triggered, window_, [this, command] { run(command); });
  return action;
}

void GameMenu::run(MenuCommand command) const {
  // find rather than operator[], so running a command never adds an empty entry; a missing or
  // empty handler does nothing.
  auto it = handlers_.find(command);
  if (it != handlers_.end() && it->second) it->second();
}

void GameMenu::setCaptions() {
  // The menu title differs by game; every other caption id is the same for both games.
  menu->setTitle(LoadResString(game_ == Game::Logic ? 132 : 133));
  setItemText(exit, LoadResString(134), QStringLiteral("F12"));
  setItemText(start, LoadResString(136), QStringLiteral("F2"));
  setItemText(pause, LoadResString(137), QStringLiteral("F3"));
  setItemText(stop, LoadResString(138));
  setItemText(preview, LoadResString(139), QStringLiteral("F5"));
  setItemText(openFile, LoadResString(128), QStringLiteral("F7"));
  setItemText(operation, LoadResString(113), QStringLiteral("F8"));
  help->setTitle(LoadResString(144));
  setItemText(backColor, LoadResString(143), QStringLiteral("F4"));
  setItemText(scoreBoard, LoadResString(152));
}

void GameMenu::setSoundCaption(const QString& caption) {
  // The bare caption is kept, so soundCaption returns it without the tab and F6.
  soundCaption_ = caption;
  setItemText(sound, caption, QStringLiteral("F6"));
}

}  // namespace shell
