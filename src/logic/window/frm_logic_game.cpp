/*
 * Builds the logic puzzle window on the shared game frame. The constructor makes the fitted
 * picture view, a hidden tile template and a hidden natural-size picture, styles the clock, step
 * and pause labels, and routes the background-colour command. Tiles are later loaded as elements
 * 1..N*N of Pic_show, and their mouse events reach the game through eventFilter: a release inside
 * a tile becomes Pic_show_MouseUp, then Pic_show_Click for the left or right button. Releases over
 * the whole picture reach Form_MouseUp in form coordinates.
 */
#include "logic/window/frm_logic_game.h"

#include <QMouseEvent>
#include <QPointer>

#include "platform/assets.h"
#include "platform/colors.h"
#include "platform/form_instance.h"
#include "platform/units.h"
#include "shell/mmedia.h"

namespace {

// Same number as backColour_'s starting value, so the frame's first background and the colour
// applySettings keeps for an out-of-range setting agree.
constexpr std::int32_t DesignBackColour = 0x7000;

shell::FrameDesign design() {
  return {.game = shell::Game::Logic, .title = QStringLiteral("Quorva Logic Puzzle"),
          .iconPath = platform::logicIconPath(), .topLeft = {5, 0},
          .backColor = platform::colorFromNumber(DesignBackColour), .clock = {1815, 0, 0, 0}, .clockColor = Qt::black,
          .pause = {1770, -45}, .timeEnd = {6405, -45}, .progress = {3690, 112, 495, 240}, .fixedBorder = true};
}

// The clock and step labels stand on black.
void blackBackground(QLabel* label) {
  // Without auto-fill a label leaves its Window palette role unpainted, so the black would not
  // show.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::black);
  label->setPalette(palette);
}

}  // namespace

Frm_LogicGame::Frm_LogicGame() : GameFrame(design()) {
  Img_pic = new logic::ImageView(this);
  // ImageView reports positions in its own pixels; mapTo turns them into the form's, as if the
  // form itself had been clicked.
  Img_pic->onMouseUp = [this](Qt::MouseButton button, QPoint pos) {
    Img_pic_MouseUp(button, Img_pic->mapTo(this, pos));
  };

  // The tiles' template: never shown; its colours those of the system's windows.
  auto* model = new platform::PictureBox(this);
  model->setBackColor(palette().color(QPalette::Base));
  model->hide();
  // As element 0 it is the source ControlArray::load copies each new tile's properties from, back
  // colour included.
  Pic_show.adopt(0, model);
  PicShowAll = new platform::PictureBox(this);
  // Auto-size makes the box take the picture's natural size, which FitPicture reads as the source
  // width and height.
  PicShowAll->setAutoSize(true);
  PicShowAll->hide();

  blackBackground(LblTime);
  Lblstep = shell::makeGameLabel(this, QStringLiteral("0"), {105, 15}, {}, 13.5, Qt::black, false);
  blackBackground(Lblstep);
  // The pause label stands over the clock and covers it while shown.
  Lblpause->setAutoFillBackground(true);
  Lblpause->raise();

  mnu_logicgame = menuItems().menu;
  mnu_logiccolor = menuItems().backColor;
  // The shared frame's logic-colour command ends in this window's own handler.
  setCommand(shell::MenuCommand::LogicColor, [this] { mnu_logiccolor_Click(); });
}

Frm_LogicGame::~Frm_LogicGame() { platform::FormInstance<Frm_LogicGame>::released(this); }

void Frm_LogicGame::releaseForm() { platform::FormInstance<Frm_LogicGame>::released(this); }

void Frm_LogicGame::clientAreaFixed() {
  // The play area is held in twips, the unit of the picture's fitted rectangle.
  game_.setPlayArea(platform::pixelsToTwips(width()), platform::pixelsToTwips(height()));
}

void Frm_LogicGame::closeGame() {
  // Closes the success sound's device when the game closes.
  if (mmSuccess) mmSuccess->mmClose();
}

void Frm_LogicGame::Img_pic_MouseUp(Qt::MouseButton Button, QPoint pos) { Form_MouseUp(Button, pos); }

void Frm_LogicGame::mnu_openfile_Click() { NewGame(); }

void Frm_LogicGame::mnu_logiccolor_Click() { chooseBackground(); }

QPixmap Frm_LogicGame::previewPicture() const {
  // Empty until a picture has been picked.
  if (!PicShowAll->hasPicture()) return {};
  return QPixmap::fromImage(PicShowAll->picture());
}

QSize Frm_LogicGame::previewAspectTwips() const {
  // Empty until a picture is fitted; the twips width and height lose their fractions in the cast.
  if (!Img_pic->hasPicture()) return {};
  const logic::TwipsRect& r = Img_pic->twipsRect();
  return {static_cast<int>(r.width), static_cast<int>(r.height)};
}

bool Frm_LogicGame::eventFilter(QObject* watched, QEvent* e) {
  auto* tile = qobject_cast<platform::PictureBox*>(watched);
  const int index = tile ? tile->property("Index").toInt() : 0;
  // Tiles carry their index in the "Index" property set when cut. Index 0, a missing property or a
  // widget that no longer sits at its index (an unloaded tile awaiting deletion) goes to the
  // frame's filter.
  if (index <= 0 || Pic_show[index] != tile) return GameFrame::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // Each press is a click of its own, the second of a double click too.
      return true;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(e);
      // Released off the tile: the press is swallowed and no click follows.
      if (!tile->rect().contains(mouse->position().toPoint())) return true;
      const Qt::MouseButton button = mouse->button();
      // self turns null if the window is destroyed during Pic_show_MouseUp, and the click is then
      // skipped.
      QPointer<Frm_LogicGame> self(this);
      Pic_show_MouseUp(index, button);
      // Other buttons, such as the middle one, get the mouse-up but no click.
      if (self && (button == Qt::LeftButton || button == Qt::RightButton)) Pic_show_Click(index);
      return true;
    }
    default:
      return GameFrame::eventFilter(watched, e);
  }
}
