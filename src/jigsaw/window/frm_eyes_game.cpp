/*
 * Builds the jigsaw window on the shared game frame. The constructor creates the drag-shadow and
 * whole-picture boxes and wires the game menu and the background-colour command. The remaining
 * methods relay keys and menu clicks, answer the frame's preview queries from the whole-picture
 * box, and paint the surface-drawn canvas, lines and drag frame beneath every child window.
 */
#include "jigsaw/window/frm_eyes_game.h"

#include <QMenu>
#include <QPainter>

#include "platform/assets.h"
#include "platform/colors.h"
#include "platform/cursors.h"
#include "platform/form_instance.h"
#include "platform/units.h"
#include "shell/twips_layout.h"

using jigsaw::DragShadowBox;
using jigsaw::WholePictureBox;
using platform::pixelsToTwips;

namespace {

shell::FrameDesign design() {
  return {.game = shell::Game::Jigsaw, .title = QStringLiteral("Quorva Jigsaw Puzzle"),
          .iconPath = platform::jigsawIconPath(), .topLeft = {5, 10}, .backColor = platform::colorFromNumber(0xC0C0C0),
          .clock = {105, 105, 990, 420}, .clockColor = platform::colorFromNumber(0x8000), .pause = {2175, 45},
          .timeEnd = {4785, 45}, .progress = {2220, 195, 495, 240}, .labelsPassMouse = true};
}

}  // namespace

Frm_EyesGame::Frm_EyesGame()
    : GameFrame(design()),
      pieceCursor(
          platform::pictureCursor(platform::pieceCursorPath(), platform::PieceCursorHotspot, Qt::OpenHandCursor)),
      dragCursor(
          platform::pictureCursor(platform::dragCursorPath(), platform::DragCursorHotspot, Qt::ClosedHandCursor)) {
  // Only these two fixed boxes are created here; piece windows are loaded later by index.
  for (int index : {DragShadowBox, WholePictureBox}) {
    auto* box = new platform::PictureBox(this);
    box->setBackColor(platform::colorFromNumber(0x404040));
    box->setCursor(pieceCursor);
    box->hide();
    Pic_show.adopt(index, box);
  }
  // The drag shadow takes the mouse like the pieces, and ignores it.
  watchPieceWindow(*Pic_show[DragShadowBox], DragShadowBox);

  mnu_eyesgame = menuItems().menu;
  // Opening the game menu brings this window forward.
  connect(mnu_eyesgame, &QMenu::aboutToShow, this, &Frm_EyesGame::mnu_eyesgame_Click);
  mnu_eyescolor = menuItems().backColor;
  setCommand(shell::MenuCommand::EyesColor, [this] { mnu_eyescolor_Click(); });
}

// The destructor also reports the release, so deletion without releaseForm still clears the form
// instance.
Frm_EyesGame::~Frm_EyesGame() { platform::FormInstance<Frm_EyesGame>::released(this); }

void Frm_EyesGame::releaseForm() { platform::FormInstance<Frm_EyesGame>::released(this); }

void Frm_EyesGame::Form_KeyUp(int KeyCode) { runKeyCommand(KeyCode); }

void Frm_EyesGame::mnu_openfile_Click() { OpenPic(); }

void Frm_EyesGame::mnu_eyescolor_Click() { chooseBackground(); }

void Frm_EyesGame::mnu_eyesgame_Click() {
  show();
  activateWindow();
}

int Frm_EyesGame::outerWidthTwips() const { return geometryTwips().width(); }
int Frm_EyesGame::outerHeightTwips() const { return geometryTwips().height(); }
QSize Frm_EyesGame::outerSizeTwips() const { return geometryTwips().size(); }

bool Frm_EyesGame::previewReady() const {
  const platform::PictureBox* whole = Pic_show[WholePictureBox];
  // Ready only when the whole-picture box exists and holds a picture.
  return whole && whole->hasPicture();
}

QPixmap Frm_EyesGame::previewPicture() const {
  if (!previewReady()) return {};
  // The picture as the cut left it, with its light seams.
  return QPixmap::fromImage(Pic_show[WholePictureBox]->image());
}

QSize Frm_EyesGame::previewAspectTwips() const {
  const platform::PictureBox* whole = Pic_show[WholePictureBox];
  if (!whole) return {};
  return {pixelsToTwips(whole->width()), pixelsToTwips(whole->height())};
}

void Frm_EyesGame::paintControls(QPainter& p) {
  // The controls drawn on the surface lie under every child window.
  if (Imgbak.visible && !Imgbak.picture.isNull()) p.drawImage(shell::twipsRect(Imgbak.bounds), Imgbak.picture);
  for (const LineControl& line : Line1) {
    if (!line.visible) continue;
    p.setPen(QPen(line.color, 2));
    p.drawLine(shell::twipsPoint(line.from), shell::twipsPoint(line.to));
  }
  if (Shape1.visible) {
    p.setPen(QPen(Shape1.borderColor, 1));
    p.setBrush(Qt::NoBrush);
    const QRect r = shell::twipsRect(Shape1.bounds);
    // Shrinking by one pixel keeps the one-pixel pen inside the bounds.
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}
