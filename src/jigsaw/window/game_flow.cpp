// New game, start game, the turned copies, the clock and pause.
#include <QFile>

#include "jigsaw/patterns/pattern_code.h"
#include "jigsaw/window/fitting.h"
#include "jigsaw/window/frm_eyes_game.h"
#include "jigsaw/window/turn_bitmap.h"
#include "platform/form_instance.h"
#include "platform/numbers.h"
#include "platform/trace.h"
#include "platform/units.h"
#include "shell/frm_login.h"
#include "shell/modmain.h"

using jigsaw::boardShadowBox;
using jigsaw::DragShadowBox;
using jigsaw::SourcePictureBox;
using jigsaw::turnedPictureBox;
using jigsaw::WholePictureBox;
using platform::PictureBox;
using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

void sizeBox(PictureBox& box, QSize pixels) {
  pixels = pixels.expandedTo(QSize(1, 1));
  box.resize(pixels);
}

}  // namespace

void Frm_EyesGame::OpenPic() { NewGame(); }

void Frm_EyesGame::PickRandomPicture() {
  const int k = platform::wholePart(platform::sharedRandom().next() * FrmLogin::PictureCount);
  if (PictureBox* source = Pic_show[SourcePictureBox])
    source->setPicture(platform::FormInstance<FrmLogin>::get().Image3(k));
}

void Frm_EyesGame::NewGame() {
  if (!model_.blnIdle() && !shell::askNewGame(this)) return;
  model_.stopClock();
  showPlayState();
  for (LineControl& line : Line1) line.visible = false;
  update();

  PictureBox* source = Pic_show.load(SourcePictureBox, this);
  source->setAutoSize(true);
  PictureBox* whole = Pic_show[WholePictureBox];
  whole->move(twipsToPixels(100), twipsToPixels(800));
  for (int angle : {90, 180, 270}) Pic_show.load(turnedPictureBox(angle), this);

  PickRandomPicture();
  Setset();
  if (!source->hasPicture()) return;

  setCursor(Qt::WaitCursor);
  const QImage& picture = source->picture();
  const jigsaw::FitSize fit = jigsaw::fitPicture(outerWidthTwips(), outerHeightTwips(),
                                                 pixelsToTwips(picture.width()), pixelsToTwips(picture.height()));
  sizeBox(*whole, {twipsToPixels(fit.width), twipsToPixels(fit.height)});
  // Dropping the old picture first lets the drawing reuse its memory.
  whole->setPicture(QImage());
  whole->paintPicture(picture, whole->rect(), picture.rect());
  whole->surface().keepAsPicture();
  Pic_show.unload(SourcePictureBox);
  unsetCursor();
  whole->show();

  model_.giveUp();
  StartGame();
}

void Frm_EyesGame::StartGame() {
  if (!model_.blnIdle() && !shell::askNewGame(this)) return;
  PictureBox* whole = Pic_show[WholePictureBox];
  if (!whole->hasPicture()) {
    NewGame();
    return;
  }

  setCursor(Qt::WaitCursor);
  // Up to a hundred piece windows come, go, turn and move: the window is
  // repainted once, when the game is ready, rather than after each of them.
  setUpdatesEnabled(false);
  Pic_show[DragShadowBox]->hide();
  Imgbak.visible = false;
  Shape1.visible = false;
  // Released without a close, so a jingle still playing plays to its end.
  releaseStartJingle();

  for (int index = 1; index <= boardShadowBox(model_.PieceNum()); ++index) Pic_show.unload(index);
  model_.startGame(whole->size(), settings().M.whole, settings().R.whole != 0);

  if (model_.CutMode() == 1)
    CutShapes();
  else
    CutPic();

  if (model_.blnRotate()) MakeTurnPics();
  ScatterPieces();

  for (int index = 1; index <= model_.PieceNum(); ++index)
    if (PictureBox* piece = Pic_show[index]) piece->show();
  Pic_show[DragShadowBox]->hide();
  whole->hide();

  DrawBackground();

  Pic_show[DragShadowBox]->hide();
  showPlayState();
  LblTime->show();
  refreshPreview();
  setUpdatesEnabled(true);
  unsetCursor();
  traceGame();
}

void Frm_EyesGame::CutPic() {
  const int code = jigsaw::patternCodeFromKeys(settings().D.read, settings().P.read, platform::sharedRandom());
  std::string desc = std::to_string(code);
  if (!jigsaw::cutByCode(code, desc, platform::sharedRandom())) return;
  MakePieces(desc);
  SetNearList(code);
}

void Frm_EyesGame::MakeTurnPics() {
  int barTwips = 500;
  pbr1->resize(twipsToPixels(barTwips), pbr1->height());
  pbr1->show();

  const PictureBox* whole = Pic_show[WholePictureBox];
  const int wt = pixelsToTwips(whole->width());
  const int ht = pixelsToTwips(whole->height());
  const QString scratch = Modmain::appFile(QStringLiteral("temp.bmp"));
  // Each copy is the one before it turned a quarter more.
  for (int angle : {90, 180, 270}) {
    PictureBox* copy = Pic_show.load(turnedPictureBox(angle), this);
    PictureBox* source = Pic_show[turnedPictureBox(angle - 90)];
    const bool across = angle != 180;
    sizeBox(*copy, {twipsToPixels(across ? ht : wt), twipsToPixels(across ? wt : ht)});
    copy->setPicture(QImage());  // unshared, so the turn writes in place
    TurnBmp(*source, *copy);
    // The turned drawing becomes the copy's picture in memory; the scratch file
    // is written as before, but a folder that cannot be written changes nothing.
    QFile::remove(scratch);
    copy->image().save(scratch, "BMP");
    copy->surface().keepAsPicture();
    barTwips += 1000;
    pbr1->resize(twipsToPixels(barTwips), pbr1->height());
  }
  pbr1->hide();
}

void Frm_EyesGame::TurnBmp(PictureBox& src, PictureBox& dest) {
  const QImage& s = src.surface().image();
  if (s.isNull() || &src == &dest) return;
  // The destination takes the turned size, so no pixel lands outside it.
  sizeBox(dest, QSize(s.height(), s.width()));
  dest.surface().image() = jigsaw::quarterTurn(s);
  dest.update();
}

bool Frm_EyesGame::tickClock() {
  const jigsaw::Tick tick = model_.tick(outerSizeTwips());
  // A piece held as the time runs out is put down, its drag frame with it.
  if (tick.timeUp) showHeldDrop(tick.dropped);
  return tick.timeUp;
}

void Frm_EyesGame::togglePause() {
  // A piece held when the game pauses is put down where it is, without a join.
  showHeldDrop(model_.togglePause(outerSizeTwips()));
}

// What the project's measuring and real-display tools need to know of a new game:
// its cut, the picture's proportions the preview takes (twips), and where each
// piece window lies, where a press takes it and where it belongs (game window
// pixels; homes in whole-picture pixels).
void Frm_EyesGame::traceGame() const {
  if (!platform::tracing()) return;
  platform::trace("jigsaw game cut=" + std::to_string(model_.CutMode()) + " pieces=" +
                  std::to_string(model_.PieceNum()) + " rotation=" + std::to_string(model_.blnRotate() ? 1 : 0) +
                  tracedPicture());
  for (int k = 1; k <= model_.PieceNum(); ++k) {
    const PictureBox* piece = Pic_show[k];
    if (!piece || !piece->isVisible()) continue;
    // A press anywhere in the largest rectangle of the window's shape takes the piece.
    QRect inside;
    for (const QRect& r : piece->windowRegion())
      if (r.width() * r.height() > inside.width() * inside.height()) inside = r;
    const QPoint grab = piece->pos() + inside.center();
    const jigsaw::Piece& record = model_.piece(k);
    platform::trace("jigsaw piece " + std::to_string(k) + " window=" + std::to_string(piece->x()) + "," +
                    std::to_string(piece->y()) + "," + std::to_string(piece->width()) + "," +
                    std::to_string(piece->height()) + " grab=" + std::to_string(grab.x()) + "," +
                    std::to_string(grab.y()) + " home=" + std::to_string(record.Left) + "," +
                    std::to_string(record.Top) + " angle=" + std::to_string(record.Angle) + " near=" + record.Near);
  }
}
