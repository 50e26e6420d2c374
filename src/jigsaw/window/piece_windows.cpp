// The piece windows: built from a layout descriptor or by the shape cut,
// scattered and turned. Each is a masked picture box showing its part of the
// whole picture, a view of the model's record of the same index.
#include "jigsaw/pieces/piece_outline.h"
#include "jigsaw/window/frm_eyes_game.h"
#include "platform/units.h"
#include "shell/modmain.h"

using jigsaw::DragShadowBox;
using jigsaw::turnedPictureBox;
using jigsaw::WholePictureBox;
using platform::PictureBox;
using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

// The control-array index a piece window's mouse events carry.
constexpr char IndexProperty[] = "Pic_show";

}  // namespace

PictureBox* Frm_EyesGame::loadPieceWindow(int index) {
  PictureBox* box = Pic_show.load(index, this);
  watchPieceWindow(*box, index);
  return box;
}

void Frm_EyesGame::watchPieceWindow(PictureBox& box, int index) {
  box.setProperty(IndexProperty, index);
  box.installEventFilter(this);
  // Not opaque to the repaint: cutting the masks of a hundred pieces out of the
  // window's own repaint costs far more than painting the window under them.
  box.setAttribute(Qt::WA_OpaquePaintEvent, false);
}

int Frm_EyesGame::pieceIndexOf(const QObject* object) const {
  const QVariant index = object->property(IndexProperty);
  return index.isValid() ? index.toInt() : -1;
}

void Frm_EyesGame::showBuiltPiece(const jigsaw::BuiltPiece& built, jigsaw::Outline outline) {
  PictureBox* whole = Pic_show[WholePictureBox];
  QImage& picture = whole->surface().image();
  PictureBox* piece = loadPieceWindow(built.index);
  piece->resize(built.box.size().expandedTo(QSize(1, 1)));
  // Each piece shows the seams drawn so far, its own included.
  jigsaw::orOutline(picture, model_.piece(built.index), built.box, outline);
  piece->paintPicture(picture, QRect(QPoint(), built.box.size()), built.box);
  piece->setWindowRegion(built.region);
}

void Frm_EyesGame::MakePieces(std::string& desc) {
  PictureBox* whole = Pic_show[WholePictureBox];
  if (!whole) return;
  // The outlines of an earlier cut go; the fitted picture stays.
  whole->cls();
  for (const jigsaw::BuiltPiece& built : model_.addLayout(desc)) showBuiltPiece(built, jigsaw::Outline::FirstPrimitive);
  whole->update();
}

void Frm_EyesGame::CutShapes() {
  PictureBox* whole = Pic_show[WholePictureBox];
  if (!whole) return;
  whole->cls();
  const std::vector<jigsaw::BuiltPiece> built =
      model_.cutShapes(settings().D.whole, settings().P.whole);
  for (const jigsaw::BuiltPiece& piece : built) {
    if (piece.index != model_.PieceNum()) {
      showBuiltPiece(piece, jigsaw::Outline::EveryPrimitive);
      continue;
    }
    // The board: the whole picture with every outline, a hole per shape.
    PictureBox* board = loadPieceWindow(piece.index);
    board->resize(whole->size());
    board->setPicture(whole->image());
    board->setWindowRegion(piece.region);
  }
  whole->update();
  SetNearList(9999);
}

void Frm_EyesGame::SetNearList(int code) { model_.setNearLists(code); }

void Frm_EyesGame::ScatterPieces() {
  const PictureBox* whole = Pic_show[WholePictureBox];
  if (!whole) return;
  const jigsaw::ScatterArea area{outerWidthTwips(), outerHeightTwips(), pixelsToTwips(whole->width()),
                                 pixelsToTwips(whole->height()), size() * platform::TwipsPerPixel};
  for (const jigsaw::ScatterStep& step : model_.scatter(area)) {
    if (step.turn) showTurn(*step.turn);
    if (PictureBox* piece = Pic_show[step.piece]) piece->move(pixelPlace(step.place));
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
  if (const PictureBox* picture = Pic_show[turnedPictureBox(turn.angle)])
    P->paintPicture(picture->image(), QRect(QPoint(), turn.source.size()), turn.source);
  P->setWindowRegion(turn.region);

  // The drag shadow takes the new shape, just below the piece.
  if (PictureBox* shadow = Pic_show[DragShadowBox]) {
    shadow->hide();
    shadow->setWindowRegion(turn.region);
    shadow->setGeometry(QRect(pixelPlace(placeOf(turn.piece) + QPoint(50, 50)), P->size()));
    shadow->raise();
  }
  P->raise();
}

QPoint Frm_EyesGame::placeOf(int piece) const {
  return piece >= 0 && piece <= model_.PieceNum() ? model_.window(piece).place : QPoint();
}

QPoint Frm_EyesGame::pixelPlace(QPoint twips) { return {twipsToPixels(twips.x()), twipsToPixels(twips.y())}; }
