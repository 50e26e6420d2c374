// The player's hands on the piece windows: a left press lifts a piece, moves drag
// it, the release drops it and tests a join; a right press turns it. The model
// decides; the window moves, masks and repaints its piece windows and plays the
// sounds of what the model answers.
#include <QMouseEvent>
#include <QTimer>

#include "jigsaw/pieces/join_rules.h"
#include "jigsaw/window/frm_eyes_game.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "platform/strings.h"
#include "platform/trace.h"
#include "platform/units.h"
#include "shell/mmedia.h"
#include "shell/modmain.h"
#include "shell/twips_layout.h"

using jigsaw::DragShadowBox;
using jigsaw::turnedPictureBox;
using platform::PictureBox;

namespace {

// Converts a Qt button to the number the handlers expect. Middle gives 4, and any other button
// gives 0.
int buttonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return jigsaw::LeftButton;
    case Qt::RightButton: return jigsaw::RightButton;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

}  // namespace

bool Frm_EyesGame::eventFilter(QObject* watched, QEvent* e) {
  const QEvent::Type type = e->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease)
    return GameFrame::eventFilter(watched, e);
  const int index = pieceIndexOf(watched);
  // Objects without the piece-index property also go to the frame.
  if (index < 0) return GameFrame::eventFilter(watched, e);
  auto* mouse = static_cast<QMouseEvent*>(e);
  // Twips inside the piece window.
  const QPointF at = mouse->position() * platform::TwipsPerPixel;
  const auto X = static_cast<float>(at.x()), Y = static_cast<float>(at.y());
  const int Shift = 0;  // no handler reads the modifier keys
  // A second press soon after the first is still a press: a quick second turn turns.
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
    Pic_show_MouseDown(index, buttonNumber(mouse->button()), Shift, X, Y);
  else if (type == QEvent::MouseMove)
    Pic_show_MouseMove(index, static_cast<int>(mouse->buttons().toInt()), Shift, X, Y);
  else
    Pic_show_MouseUp(index, buttonNumber(mouse->button()), Shift, X, Y);
  // Piece mouse events are consumed, so the boxes never handle them themselves.
  return true;
}

void Frm_EyesGame::Pic_show_MouseDown(int Index, int Button, int /*Shift*/, float X, float Y) {
  // The model decides the outcome, and pickUp and turn are each acted on independently.
  const jigsaw::Press press = model_.press(Index, Button, X, Y);
  if (press.pickUp) liftPiece(Index);
  if (press.turn) {
    showTurn(*press.turn);
    if (settings().soundOn()) platform::playSoundOnce(Modmain::SoundRotate, platform::SoundGameFlags);
  }
}

void Frm_EyesGame::Pic_show_MouseMove(int Index, int /*Button*/, int /*Shift*/, float X, float Y) {
  const std::optional<QPoint> place = model_.move(Index, X, Y);
  // With no place from the model, nothing moves.
  if (!place) return;
  if (PictureBox* piece = Pic_show[Index]) piece->move(pixelPlace(*place));
  // While dragging, the shadow trails 50 twips right and down.
  if (PictureBox* shadow = Pic_show[DragShadowBox]) shadow->move(pixelPlace(*place + QPoint(50, 50)));
  moveDragFrame(*place);
}

void Frm_EyesGame::Pic_show_MouseUp(int Index, int Button, int /*Shift*/, float X, float Y) {
  const jigsaw::Release release = model_.release(Index, Button, X, Y, outerSizeTwips());
  if (!release.accepted) return;
  if (release.drop) putDown(Index, *release.drop);
  if (!release.joinTested) return;
  // The open-hand cursor comes back only after a join was tested.
  if (PictureBox* piece = Pic_show[Index]) piece->setCursor(pieceCursor);
  showJoin(release.join);
}

void Frm_EyesGame::liftPiece(int index) {
  PictureBox* piece = Pic_show[index];
  PictureBox* shadow = Pic_show[DragShadowBox];
  if (!piece || !shadow) return;
  const QPoint place = placeOf(index);
  piece->raise();
  shadow->hide();
  shadow->setWindowRegion(piece->windowRegion());
  // At lift the shadow sits 30 right and 50 down; later moves place it at 50 and 50.
  shadow->setGeometry(QRect(pixelPlace(place + QPoint(30, 50)), piece->size()));
  shadow->raise();
  shadow->show();
  // The piece is raised again after the shadow so it stays on top.
  piece->raise();

  // The drag frame is drawn in the background colour.
  Shape1.borderColor = surface_.backColor();
  Shape1.bounds = QRect(place, piece->size() * platform::TwipsPerPixel);
  Shape1.visible = true;
  update(dragFrameArea());
  piece->setCursor(dragCursor);
}

void Frm_EyesGame::moveDragFrame(QPoint place) {
  const QRect before = dragFrameArea();
  Shape1.bounds.moveTopLeft(place);
  update(before);
  // Both the old and the new areas are repainted, so the old frame is erased.
  update(dragFrameArea());
}

// The area is padded by one pixel on each side to cover the pen's edge.
QRect Frm_EyesGame::dragFrameArea() const { return shell::twipsRect(Shape1.bounds).adjusted(-1, -1, 1, 1); }

void Frm_EyesGame::putDown(int index, QPoint place) {
  hideDragFrame();
  PictureBox* piece = Pic_show[index];
  if (!piece) return;
  piece->move(pixelPlace(place));
  if (PictureBox* shadow = Pic_show[DragShadowBox]) {
    shadow->setGeometry(QRect(pixelPlace(place + QPoint(50, 50)), piece->size()));
    shadow->show();
  }
}

void Frm_EyesGame::hideDragFrame() {
  // An already hidden frame causes no repaint.
  if (!Shape1.visible) return;
  Shape1.visible = false;
  update(dragFrameArea());
}

void Frm_EyesGame::showHeldDrop(const std::optional<jigsaw::HeldDrop>& held) {
  hideDragFrame();
  if (!held) return;
  putDown(held->piece, held->place);
  if (PictureBox* piece = Pic_show[held->piece]) piece->setCursor(pieceCursor);
}

void Frm_EyesGame::showJoin(const jigsaw::Join& join) {
  // A Join of Nothing changes no window and writes no trace.
  if (join.result == jigsaw::Join::Nothing) return;
  platform::trace("jigsaw join into=" + std::to_string(join.into) + " absorbed=" + std::to_string(join.absorbed) +
                  (join.result == jigsaw::Join::Completed ? " completed score=" + std::to_string(join.score) : ""));
  PictureBox* group = Pic_show[join.into];
  PictureBox* shadow = Pic_show[DragShadowBox];
  if (!group || !shadow) return;
  group->setWindowRegion(join.region);
  // The absorbed piece is hidden, and the group window takes the joined size and mask.
  if (PictureBox* absorbed = Pic_show[join.absorbed]) absorbed->hide();
  shadow->hide();
  // The size is kept at least 1×1 pixel.
  group->setGeometry(QRect(pixelPlace(join.place), join.size.expandedTo(QSize(1, 1))));
  group->cls();
  // The group is repainted from the turned copy matching its angle.
  if (const PictureBox* picture = Pic_show[turnedPictureBox(join.angle)])
    group->paintPicture(picture->image(), QRect(QPoint(), join.size), join.source);
  if (join.groupShadow) {
    shadow->setWindowRegion(join.region);
    shadow->setGeometry(QRect(pixelPlace(join.place + QPoint(50, 50)), group->size()));
    shadow->raise();
    group->raise();
    shadow->show();
  }
  // The drag frame is hidden only when the model reports the drag ended.
  if (join.dragEnded) hideDragFrame();

  // A plain join plays one of two sounds and stops here; any other result goes on to completion.
  if (join.result == jigsaw::Join::Joined) {
    if (settings().soundOn()) playRandomSound(Modmain::SoundTogether, 2);
    return;
  }
  // Completion plays one of six success sounds and closes the start jingle.
  if (settings().soundOn()) {
    playRandomSound(Modmain::SoundSuccess, 6);
    closeStartJingle();
  }
  showPlayState();
  // A score of 0 shows no message.
  if (join.score == 0) return;
  // The text comes from resource string 107 filled with the seconds and score, and is shown with
  // resource string 108.
  const std::string text = jigsaw::scoreText(platform::LoadResString(107).toStdString(), join.seconds, join.score);
  platform::MsgBox(this, QString::fromStdString(text), platform::msgbox::Information, platform::LoadResString(108));
}

