// The window's background: the tile file repeated from the top-left corner
// (or the background colour alone), and the moulded frame around the picture.
#include "logic/rules/picture_frame.h"
#include "logic/window/frm_logic_game.h"
#include "platform/assets.h"
#include "platform/colors.h"
#include "platform/units.h"

namespace {

const QImage& frameBitmap(int id) { return shell::builtInImage(platform::frameBitmapPath(id)); }

float twips(int pixels) { return static_cast<float>(platform::pixelsToTwips(pixels)); }

}  // namespace

void Frm_LogicGame::DrawBackground() {
  const QColor back = platform::colorFromNumber(backColour_);
  surface_.setBackColor(back);
  // The whole surface is painted afresh and kept as the background picture, so
  // nothing of an earlier, larger frame stays under the new one.
  shell::tileBackground(surface_, size(), shell::Game::Logic, back);
  drawPictureFrame();
  update();
}

void Frm_LogicGame::drawPictureFrame() {
  // Before the first picture there is nothing to frame; hidden under the tiles
  // the picture still counts.
  if (!Img_pic->hasPicture()) return;
  const logic::FrameEdges edges{twips(frameBitmap(logic::FrameTop).height()),
                                twips(frameBitmap(logic::FrameRight).width()),
                                twips(frameBitmap(logic::FrameBottom).height()),
                                twips(frameBitmap(logic::FrameLeft).width())};
  for (const logic::FramePiece& piece : logic::framePieces(Img_pic->twipsRect(), edges)) {
    const QImage& bitmap = frameBitmap(piece.id);
    surface_.paintPicture(bitmap, logic::pixelRect(piece.place), bitmap.rect());
  }
}
