// New game, start of a game, the picture's place, and the end of a won game.
#include "logic/rules/score.h"
#include "logic/window/frm_logic_game.h"
#include "platform/dialogs.h"
#include "platform/form_instance.h"
#include "platform/numbers.h"
#include "platform/strings.h"
#include "platform/trace.h"
#include "platform/units.h"
#include "shell/frm_login.h"
#include "shell/mmedia.h"
#include "shell/modmain.h"
#include "shell/twips_layout.h"

using platform::pixelsToTwips;

void Frm_LogicGame::NewGame() {
  if (!play().idle() && !shell::askNewGame(this)) return;
  game_.stopClock();
  showPlayState();
  PickRandomPicture();
  if (!PicShowAll->hasPicture()) return;
  int mode = 0;
  FitPicture(mode);
  Img_pic->show();
  StartGame();
}

void Frm_LogicGame::PickRandomPicture() {
  const int k = platform::wholePart(platform::sharedRandom().next() * FrmLogin::PictureCount);
  PicShowAll->setPicture(platform::FormInstance<FrmLogin>::get().Image3(k));
}

void Frm_LogicGame::FitPicture(int& mode) {
  (void)mode;  // the window only ever fits in mode 0
  const float sw = static_cast<float>(pixelsToTwips(PicShowAll->width()));
  const float sh = static_cast<float>(pixelsToTwips(PicShowAll->height()));
  if (auto fit = game_.fit(sw, sh)) Img_pic->setTwipsRect(*fit);
  Img_pic->setPicture(PicShowAll->picture());
}

void Frm_LogicGame::StartGame() {
  setCursor(Qt::WaitCursor);
  applySettings(false);
  // The start jingle plays to its end; its player stays until a win or the
  // close, which close its device.
  game_.start(settings().D.read, Img_pic->twipsRect());
  pbr1->resize(shell::twipsSize(500, 240));
  pbr1->show();
  CutTiles();
  ShuffleTiles();
  for (int i = 1; i <= board().tileCount(); ++i) placeTile(i);
  showPlayState();
  LblTime->show();
  showStep();
  Lblstep->show();
  pbr1->hide();
  refreshPreview();
  setFocus();
  setTileCursors(nullptr);
  for (int i = 1; i <= board().tileCount(); ++i)
    if (platform::PictureBox* tile = Pic_show[i]) tile->show();
  unsetCursor();
  if (platform::tracing()) platform::trace("logic game tiles=" + std::to_string(board().tileCount()) + tracedPicture());
}

void Frm_LogicGame::WinGame(const logic::Move& move) {
  for (int i = 1; i <= board().tileCount(); ++i)
    if (platform::PictureBox* tile = Pic_show[i]) tile->hide();
  Img_pic->show();
  if (settings().soundOn()) {
    // Aliases are named by the minute: a device still open from the start
    // jingle or the last win would take the new sound's alias.
    closeStartJingle();
    if (mmSuccess) mmSuccess->mmClose();
    mmSuccess = std::make_unique<Mmedia>();
    mmSuccess->mmOpen(randomSoundFile(Modmain::SoundSuccess, 6));
    mmSuccess->mmPlay();
  }
  showPlayState();
  platform::trace("logic won score=" + std::to_string(move.score));
  if (!logic::scoreShown(move.score)) return;
  platform::MsgBox(this,
                   platform::LoadResString(107) +
                       QString::fromStdString(logic::scoreText(move.steps, move.seconds, move.score)),
                   platform::msgbox::Information, platform::LoadResString(108));
}
