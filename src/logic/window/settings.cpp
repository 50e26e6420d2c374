// The settings line applied: colours, background, tile numbers and frames.
#include "logic/rules/tile_rules.h"
#include "logic/window/frm_logic_game.h"
#include "platform/colors.h"
#include "shell/modmain.h"

void Frm_LogicGame::Setset() {
  SetStr = Modmain::Getset(shell::gameNumber(shell::Game::Logic));
  // A colour number out of range leaves the colours as they were.
  const std::int32_t colour = Modmain::keyColour(SetStr);
  if (colour >= 0 && colour <= platform::MaxColorNumber) backColour_ = colour;
  for (QLabel* label : {LblTime, Lblstep}) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, platform::colorFromNumber(backColour_));
    label->setPalette(palette);
  }
  DrawBackground();

  const double L = shell::keyRawValue(SetStr, 'L');
  const double K = shell::keyRawValue(SetStr, 'K');
  for (int i = 1; i <= GridSize * GridSize; ++i) {
    platform::PictureBox* tile = Pic_show[i];
    if (!tile) continue;
    tile->cls();
    if (logic::numbersWhenApplied(L)) drawNumber(*tile, i);
    if (logic::framesWhenApplied(K)) drawFrame(*tile);
  }
}

// The window shows its background colour; the tile file and the picture's
// frame come with the background of the finished game.
void Frm_LogicGame::DrawBackground() {
  surface_.setBackColor(platform::colorFromNumber(backColour_));
  surface_.setPicture(QImage());
  surface_.resize(size());
  surface_.cls();
  update();
}
