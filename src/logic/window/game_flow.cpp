// New game, start of a game and the picture's place.
#include <QTimer>

#include "logic/rules/tile_rules.h"
#include "logic/window/frm_logic_game.h"
#include "platform/trace.h"
#include "platform/form_instance.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/units.h"
#include "shell/frm_login.h"
#include "shell/frm_logic_preview.h"
#include "shell/frm_tool.h"
#include "shell/game_side_windows.h"
#include "shell/mmedia.h"
#include "shell/twips_layout.h"

using platform::pixelsToTwips;

void Frm_LogicGame::NewGame() {
  if (!blnIdle && !shell::askNewGame(this)) return;
  Timer1->stop();
  PickRandomPicture();
  if (!PicShowAll->hasPicture()) return;
  int mode = 0;
  FitPicture(mode);
  Img_pic->show();
  blnIdle = true;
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
  if (auto fit = logic::fitPicture(sw, sh, {AreaLeft, AreaTop, AreaWidth, AreaHeight})) Img_pic->setTwipsRect(*fit);
  Img_pic->setPicture(PicShowAll->picture());
}

void Frm_LogicGame::StartGame() {
  setCursor(Qt::WaitCursor);
  applySettings(false);
  // The start jingle plays to its end; its player stays until a win or the
  // close, which close its device.
  GridSize = logic::gridSizeForLevel(shell::keyRawValue(SetStr, 'D'));
  pbr1->resize(shell::twipsSize(500, 240));
  pbr1->show();
  CutTiles();
  ShuffleTiles();
  for (int i = 1; i <= board_.tileCount(); ++i) placeTile(i);
  LblTime->setText(QStringLiteral("Time 0 0 0 0"));
  LblTime->adjustSize();
  LblTime->show();
  Timer1->start();
  showStep();
  Lblstep->show();
  blnPause = false;
  Lblpause->hide();
  blnTimeUp = false;
  LblTimeEnd->hide();
  blnIdle = false;
  board_.clearPick();
  pbr1->hide();
  shell::GameSideWindows<Frm_tool, Frm_LogicPreview>::refreshPreview();
  setFocus();
  setTileCursors(nullptr);
  for (int i = 1; i <= board_.tileCount(); ++i)
    if (platform::PictureBox* tile = Pic_show[i]) tile->show();
  unsetCursor();
  platform::trace("logic game tiles=" + std::to_string(board_.tileCount()));
}
