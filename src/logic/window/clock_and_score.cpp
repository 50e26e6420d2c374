// The game's clock and pause, and the end of a game: the win with its score,
// or the time running out.
#include <QTimer>

#include "logic/rules/score.h"
#include "logic/window/frm_logic_game.h"
#include "platform/trace.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/strings.h"
#include "shell/game_clock.h"
#include "shell/mmedia.h"
#include "shell/modmain.h"

using platform::LoadResString;

namespace {

// A counter label's number: the text from its sixth character on ("Step 42",
// "Time 0 0 7 3"), blanks ignored.
std::int64_t labelNumber(const QLabel* label) {
  const std::string text = label->text().mid(5).remove(QLatin1Char(' ')).toStdString();
  return platform::wholeNumber(platform::numericPrefix(text));
}

}  // namespace

void Frm_LogicGame::Timer1_Timer() {
  if (!shell::tickClock(LblTime, LblTimeEnd, Timer1)) return;
  blnTimeUp = true;
  shell::showTimeUpMessage(this);
}

// A won or timed-out game keeps its clock standing.
void Frm_LogicGame::mnu_pause_Click() { shell::togglePause(blnPause, Lblpause, Timer1, !blnIdle && !blnTimeUp); }

void Frm_LogicGame::WinGame() {
  if (Modmain::keyValue(SetStr, 'S') != 0) {
    // Aliases are named by the minute: a device still open from the start
    // jingle or the last win would take the new sound's alias.
    if (mmLogin) mmLogin->mmClose();
    if (mmSuccess) mmSuccess->mmClose();
    mmSuccess = std::make_unique<Mmedia>();
    mmSuccess->mmOpen(randomSoundFile(Modmain::SoundSuccess, 6));
    mmSuccess->mmPlay();
  }
  Timer1->stop();
  blnIdle = true;

  const std::int64_t steps = labelNumber(Lblstep);
  const std::int64_t seconds = labelNumber(LblTime);
  Score = logic::gameScore(steps, seconds, GridSize);
  platform::trace("logic won score=" + std::to_string(Score));
  if (!logic::scoreShown(Score)) return;
  platform::MsgBox(this, LoadResString(107) + QString::fromStdString(logic::scoreText(steps, seconds, Score)),
                   platform::msgbox::Information, LoadResString(108));
}
