// Settings application, and the background with the board decoration of the
// running game.
#include <QLabel>

#include "jigsaw/window/frm_eyes_game.h"
#include "platform/assets.h"
#include "platform/colors.h"
#include "platform/units.h"
#include "shell/modmain.h"
#include "shell/twips_layout.h"

using jigsaw::boardShadowBox;
using jigsaw::WholePictureBox;
using platform::PictureBox;
using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

constexpr int TemplateBackColor = 0x404040;

}  // namespace

// readSettings runs first so that settings() already holds the new line when the clock colour is
// read from it; the background is then redrawn with the new settings.
void Frm_EyesGame::Setset() {
  readSettings();
  QPalette palette = LblTime->palette();
  palette.setColor(QPalette::WindowText, platform::colorFromNumber(settings().colour));
  LblTime->setPalette(palette);
  DrawBackground();
}

void Frm_EyesGame::DrawBackground() {
  tileBackground();
  // The decoration depends on the cut mode. Mode 1 (shape cut) gets the framed board, and mode 0
  // gets the target outline. A game with one piece gets only the tiles.
  if (model_.CutMode() == 1 && model_.PieceNum() > 1)
    decorateBoard();
  else if (model_.CutMode() == 0 && model_.PieceNum() > 1)
    drawTargetOutline();
  update();
}

void Frm_EyesGame::tileBackground() {
  shell::tileBackground(surface_, size(), shell::Game::Jigsaw, platform::colorFromNumber(TemplateBackColor));
}

void Frm_EyesGame::decorateBoard() {
  const int B = model_.PieceNum();  // the board
  // The board is the last piece window, index PieceNum; if it is not loaded nothing is decorated.
  PictureBox* board = Pic_show[B];
  if (!board) return;
  // The outline lines belong to cut mode 0, so they are hidden under the board.
  for (LineControl& line : Line1) line.visible = false;
  const int SW = pixelsToTwips(board->width());
  const int SH = pixelsToTwips(board->height());
  // The board's right edge sits 1600 twips in from the window's outer width, with its top at 500
  // twips. Example: an outer width of 12000 and a board 4000 twips wide put its left edge at 6400
  // twips.
  board->move(twipsToPixels(outerWidthTwips() - 1600 - SW), twipsToPixels(500));
  // The place is read back from the moved window, so the model keeps the position after pixel
  // rounding.
  const int L = pixelsToTwips(board->x());
  const int T = pixelsToTwips(board->y());
  model_.placeWindow(B, {L, T});

  const struct {
    int id;
    QRect twips;
  } frame[] = {
      {102, {L, T - 150, SW + 2, 150}},       {104, {L + SW, T, 150, SH + 2}},
      {106, {L, T + SH, SW + 2, 150}},        {108, {L - 150, T, 150, SH + 2}},
      {101, {L - 150, T - 150, 150, 150}},    {103, {L + SW, T - 150, 150, 150}},
      {105, {L + SW, T + SH, 150, 150}},      {107, {L - 150, T + SH, 150, 150}},
  };
  // Edges use ids 102 to 108 as 150-twip bands, and corners use ids 101 to 107 as 150-twip
  // squares; each bitmap is stretched into its rectangle.
  for (const auto& part : frame) {
    const QImage& bitmap = shell::builtInImage(platform::frameBitmapPath(part.id));
    surface_.paintPicture(bitmap, shell::twipsRect(part.twips),
                          bitmap.rect());
  }

  Imgbak.bounds = QRect(L - 10, T - 10, SW + 10, SH + 10);
  Imgbak.picture = shell::builtInImage(platform::boardCanvasPath());

  // The shadow window is reloaded on each redraw, so no earlier geometry or mask survives.
  Pic_show.unload(boardShadowBox(B));
  PictureBox* shadow = loadPieceWindow(boardShadowBox(B));
  shadow->setBackColor(Qt::black);
  shadow->setGeometry(twipsToPixels(L + 30), twipsToPixels(T + 30), board->width(), board->height());
  shadow->setWindowRegion(board->windowRegion());
  // The shadow under the board, every other piece above it.
  board->lower();
  // Lowered after the board, so the shadow ends up beneath it.
  shadow->lower();
  shadow->show();
  Imgbak.visible = true;
}

void Frm_EyesGame::drawTargetOutline() {
  const PictureBox* whole = Pic_show[WholePictureBox];
  if (!whole) return;
  const int W = pixelsToTwips(whole->width());
  const int H = pixelsToTwips(whole->height());
  const int X = outerWidthTwips() - 1600 - W;
  const QColor dark = platform::colorFromNumber(0x404040);
  const QColor light = platform::colorFromNumber(0xFFFFFF);
  // The top and left sides are dark and the others light, enclosing the picture plus 10 twips.
  // Example: W=4000 and H=3000 give a box from X to X+4010 across and from 500 to 3510 down.
  Line1[0] = {{X, 500}, {X, H + 510}, dark, true};
  Line1[1] = {{X, 500}, {X + W + 10, 500}, dark, true};
  Line1[2] = {{X + W + 10, 500}, {X + W + 10, H + 510}, light, true};
  Line1[3] = {{X, H + 510}, {X + W + 10, H + 510}, light, true};
}
