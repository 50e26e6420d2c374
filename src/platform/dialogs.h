#pragma once
// Message boxes, side tool windows and the desktop's address handler.
#include <QString>

class QWidget;

namespace platform {

// Message box styles and answers by their classic numbers.
namespace msgbox {
constexpr int OkOnly = 0;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int AnswerOk = 1;
constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;
}  // namespace msgbox

// A modal message box; returns the answer of the button pressed.
int MsgBox(QWidget* parent, const QString& prompt, int style, const QString& title);

// A small window with a tool title bar that stays above other windows.
void makeTopmostToolWindow(QWidget* window);

// Raises a topmost window again, without moving or sizing it.
void keepOnTop(QWidget* window);

// Hands a web or mail address to the desktop's handler: http, https and mailto
// only, never through a shell. Returns false for any other address.
bool openAddress(const QString& address);

}  // namespace platform
