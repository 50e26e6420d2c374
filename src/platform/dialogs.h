#pragma once
// Message boxes, side tool windows and the desktop's address handler.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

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

// Gives the keyboard back to `window` once a dialog over it has gone: without a
// window manager nobody else does. Nothing when it is gone or hidden.
void returnKeyboardTo(QWidget* window);

// A small window with a tool title bar that stays above other windows.
void makeTopmostToolWindow(QWidget* window);

// Raises a topmost window again, without moving or sizing it.
void keepOnTop(QWidget* window);

// A window manager's frame counts once the platform reports margins with a side
// and none negative. While the frame is being built the margins may come as if it
// were 1 x 1, such as (0, 0, -607, -393): that frame is not known yet.
bool isKnownFrame(const QMargins& margins);

// The margins of the frame around a top-level window; none while it is not known.
QMargins knownFrameMargins(const QWidget* window);

// A top-level window's outer rectangle: its client area grown by its known frame.
QRect outerFrame(const QWidget* window);

// Places a top-level window by its outer frame: `place` gets the frame's size
// and answers where the frame's top-left corner goes. A window manager frames a
// window only once it is on screen, so the place is taken again, once, when the
// frame becomes known; after that the window is the user's to move.
void placeByFrame(QWidget* window, std::function<QPoint(QSize outer)> place);

// Where a frame of `outer` size stands centred on the available area of the
// window's screen, kept inside that area where it fits.
QPoint centredOnScreen(const QWidget* window, QSize outer);

// Keeps a frame of `outer` size at `topLeft` inside the available area of the
// window's screen where it fits; where it does not, its top-left corner shows.
QPoint keptOnScreen(const QWidget* window, QPoint topLeft, QSize outer);

// Hands a web or mail address to the desktop's handler: http, https and mailto
// only, never through a shell. Returns false for any other address.
bool openAddress(const QString& address);

}  // namespace platform
