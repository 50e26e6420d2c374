// The piece windows: built from a layout descriptor, scattered and turned. Each is
// a masked picture box showing its part of the whole picture, a view of the
// model's record of the same index.
#include "jigsaw/pieces/piece_outline.h"
#include "jigsaw/window/frm_eyes_game.h"
#include "platform/units.h"

using platform::PictureBox;
using platform::pixelsToTwips;
using platform::twipsToPixels;

void Frm_EyesGame::MakePieces(std::string& desc) {
  PictureBox* whole = Pic_show[990];
  if (!whole) return;
  // The outlines of an earlier cut go; the fitted picture stays.
  whole->cls();
  QImage& picture = whole->surface().image();
  for (const jigsaw::BuiltPiece& built : model_.addLayout(desc)) {
    PictureBox* piece = Pic_show.load(built.index, this);
    piece->resize(built.box.size().expandedTo(QSize(1, 1)));
    // Each piece shows the seams drawn so far, its own included.
    jigsaw::orOutline(picture, Pieces[static_cast<std::size_t>(built.index)], built.box);
    piece->paintPicture(picture, QRect(QPoint(), built.box.size()), built.box);
    piece->setWindowRegion(built.region);
    // Not opaque to the repaint: cutting the masks of a hundred pieces out of the
    // window's own repaint costs far more than painting the window under them.
    piece->setAttribute(Qt::WA_OpaquePaintEvent, false);
  }
  whole->update();
}

void Frm_EyesGame::SetNearList(int code) { model_.setNearLists(code); }

void Frm_EyesGame::ScatterPieces() {
  const PictureBox* whole = Pic_show[990];
  if (!whole) return;
  const jigsaw::ScatterArea area{outerWidthTwips(), outerHeightTwips(), pixelsToTwips(whole->width()),
                                 pixelsToTwips(whole->height()), size() * platform::TwipsPerPixel};
  for (const jigsaw::ScatterStep& step : model_.scatter(area)) {
    if (step.turn) showTurn(*step.turn);
    if (PictureBox* piece = Pic_show[step.piece])
      piece->move(twipsToPixels(step.place.x()), twipsToPixels(step.place.y()));
  }
}

void Frm_EyesGame::RotatePiece(int angle, int piece) {
  if (const auto turn = model_.turn(angle, piece)) showTurn(*turn);
}

void Frm_EyesGame::showTurn(const jigsaw::Turn& turn) {
  PictureBox* P = Pic_show[turn.piece];
  if (!P) return;
  // Turned about its top-left corner, repainted from the picture of its new angle.
  P->resize(turn.source.size().expandedTo(QSize(1, 1)));
  P->cls();
  if (const PictureBox* picture = Pic_show[turn.picture])
    P->paintPicture(picture->image(), QRect(QPoint(), turn.source.size()), turn.source);
  P->setWindowRegion(turn.region);

  // The drag shadow takes the new shape, just below the piece.
  if (PictureBox* shadow = Pic_show[0]) {
    shadow->hide();
    shadow->setWindowRegion(turn.region);
    shadow->setGeometry(twipsToPixels(pixelsToTwips(P->x()) + 50), twipsToPixels(pixelsToTwips(P->y()) + 50),
                        P->width(), P->height());
    shadow->raise();
  }
  P->raise();
}
