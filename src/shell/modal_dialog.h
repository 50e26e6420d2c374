#pragma once
// Modal dialogs of the games: centred on the screen by their outer frame, and
// handing the keyboard back to the game window when they close, so the game's
// keys work again at once.
class QDialog;

namespace shell {

// Runs `dialog` modally; returns its result. The dialog may be gone afterwards.
int execCentred(QDialog& dialog);

}  // namespace shell
