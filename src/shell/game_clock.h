#pragma once
// The game clock both windows run: a label that counts seconds up to 9999, a
// label that shows when the time is up, and the pause toggle.
class QLabel;
class QTimer;
class QWidget;

namespace shell {

// One tick of the one-second timer: LblTime counts on. On the tick that shows
// 9999 the time is up: LblTimeEnd shows "T I M E   E N D !", the timer stops and
// the answer is true; the window then marks its game and calls showTimeUpMessage.
bool tickClock(QLabel* LblTime, QLabel* LblTimeEnd, QTimer* Timer1);

// The modal time-up message.
void showTimeUpMessage(QWidget* window);

// The pause toggle. On resume the clock starts again only while clockMayRun: a
// game is running and its time is not up.
void togglePause(bool& blnPause, QLabel* Lblpause, QTimer* Timer1, bool clockMayRun);

}  // namespace shell
