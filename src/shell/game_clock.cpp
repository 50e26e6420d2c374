/*
 * Runs a game clock on labels and a QTimer the caller owns: tickClock advances the caption from
 * the label's own text through nextClock, togglePause flips the flag, the pause label and the
 * timer together, and showTimeUpMessage is the caller's follow-up once a tick reports time up.
 */
#include "shell/game_clock.h"

#include <QLabel>
#include <QTimer>

#include "platform/dialogs.h"
#include "platform/strings.h"
#include "shell/clock_text.h"

namespace shell {

bool tickClock(QLabel* LblTime, QLabel* LblTimeEnd, QTimer* Timer1) {
  // The label's text is the only count kept, so nothing else needs resetting between games.
  const ClockTick tick = nextClock(LblTime->text().toStdString());
  LblTime->setText(QString::fromStdString(tick.caption));
  LblTime->adjustSize();
  if (!tick.timeUp) return false;
  LblTimeEnd->setText(QStringLiteral("T I M E   E N D !"));
  LblTimeEnd->adjustSize();
  LblTimeEnd->show();
  Timer1->stop();
  return true;
}

void showTimeUpMessage(QWidget* window) {
  platform::MsgBox(window, platform::LoadResString(109), platform::msgbox::Critical, platform::LoadResString(110));
}

void togglePause(bool& blnPause, QLabel* Lblpause, QTimer* Timer1, bool clockMayRun) {
  if (blnPause) {
    blnPause = false;
    Lblpause->hide();
    if (clockMayRun) Timer1->start();
  } else {
    Lblpause->show();
    Timer1->stop();
    blnPause = true;
  }
}

}  // namespace shell
