// The settings line applied: colours, background, tile numbers and frames.
#include "logic/rules/tile_rules.h"
#include "logic/window/frm_logic_game.h"
#include "platform/colors.h"

// Setset applies the settings in full. applySettings reads them, keeps the colour number only when
// it lies in 0..MaxColorNumber, uses it for the clock and step text and the pause label's
// background, and redraws the background. With decorateTiles set, it also clears each loaded tile
// and redraws its number and frame by the L and K settings; StartGame passes false because
// CutTiles then decorates the fresh tiles.
void Frm_LogicGame::Setset() { applySettings(true); }

void Frm_LogicGame::applySettings(bool decorateTiles) {
  readSettings();
  // A colour number out of range leaves the colours as they were.
  const std::int32_t colour = settings().colour;
  if (colour >= 0 && colour <= platform::MaxColorNumber) backColour_ = colour;
  const QColor back = platform::colorFromNumber(backColour_);
  for (QLabel* label : {LblTime, Lblstep}) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, back);
    label->setPalette(palette);
  }
  QPalette pause = Lblpause->palette();
  pause.setColor(QPalette::Window, back);
  Lblpause->setPalette(pause);
  DrawBackground();
  if (!decorateTiles) return;

  const bool numbers = logic::numbersWhenApplied(settings().L.read);
  const bool frames = logic::framesWhenApplied(settings().K.read);
  for (int i = 1; i <= board().tileCount(); ++i) {
    platform::PictureBox* tile = Pic_show[i];
    if (!tile) continue;
    tile->cls();
    if (numbers) setNumberFont(*tile);
    decorateTile(*tile, i, numbers, frames);
  }
}
