/*
 * Runs the background dialog. Form_Load decodes the game's strcolor code, reloads the saved tile
 * file, marks the saved texture's thumbnail and restores the swatch colour. A thumbnail click, a
 * release on the palette picture or a toggle of the check box changes picAll_ or swatchColor_, and
 * ShowTile then rebuilds picRGB_ through MakeTile and repaints the preview. OK saves picRGB_ to
 * the game's tile file and writes a new code into strcolor only when that save succeeds. Cancel
 * writes "cancel" instead.
 */
#include "shell/frm_color.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/assets.h"
#include "platform/colors.h"
#include "platform/form_instance.h"
#include "platform/picture_box.h"
#include "platform/strings.h"
#include "shell/background_code.h"
#include "shell/color_model.h"
#include "shell/form_events.h"
#include "shell/modal_dialog.h"
#include "shell/modmain.h"
#include "shell/twips_layout.h"

namespace {

using shell::twipsRect;

// Thumbnail index at each place of the 4 x 4 grid, row by row.
constexpr int ThumbnailLefts[4] = {4320, 5115, 5910, 6720};
// Lefts are indexed by column and tops by row, both in twips. For example, row 1, column 0 holds
// texture 12 at left 4320, top 2825.
constexpr int ThumbnailTops[4] = {2040, 2825, 3610, 4395};
constexpr int ThumbnailAt[4][4] = {{0, 1, 8, 9}, {12, 3, 10, 11}, {2, 5, 6, 13}, {4, 7, 14, 15}};

// A picture box with a sunken 3D border, as the design draws them.
platform::PictureBox* framedPictureBox(QWidget* parent, const QRect& outer) {
  // The frame draws the two-pixel sunken border. The box sits two pixels in on every side, in
  // frame coordinates. For an outer rect at (7,9) sized 100x50, the box is at (2,2) sized 96x46.
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setLineWidth(2);
  frame->setGeometry(outer);
  auto* box = new platform::PictureBox(frame);
  box->setGeometry(outer.adjusted(0, 0, -4, -4).translated(-outer.topLeft() + QPoint(2, 2)));
  return box;
}

// A texture file that failed to load gives an empty pixmap, so its label stays blank.
QPixmap pixmapOf(const QImage& image) { return image.isNull() ? QPixmap() : QPixmap::fromImage(image); }

}  // namespace

Frm_color::Frm_color() {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(shell::twipsSize(7485, 5745));
  setModal(true);

  palette_ = framedPictureBox(this, twipsRect(105, 135, 3840, 1830));
  palette_->setCursor(Qt::CrossCursor);
  palette_->setPicture(QImage(platform::palettePath()));
  // The filter catches releases on the palette; they are the colour picks.
  palette_->installEventFilter(this);
  preview_ = framedPictureBox(this, twipsRect(105, 2040, 3840, 3555));

  lblbak1_ = new QLabel(this);
  lblbak1_->setGeometry(twipsRect(4320, 285, 705, 705));
  lblbak1_->setAutoFillBackground(true);
  setSwatchColor(DesignSwatchColor);

  imgshow_ = new QLabel(this);
  imgshow_->setGeometry(twipsRect(5265, 285, 705, 705));
  imgshow_->setScaledContents(true);

  check1_ = new QCheckBox(QStringLiteral("Back Picture"), this);
  check1_->setGeometry(twipsRect(4320, 1590, 1770, 315));
  // The box is checked before the signal is connected, so construction builds no tile.
  check1_->setChecked(true);
  connect(check1_, &QCheckBox::toggled, this, [this] { Check1_Click(); });

  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      const int index = ThumbnailAt[row][col];
      auto* thumb = new QLabel(this);
      thumb->setGeometry(twipsRect(ThumbnailLefts[col], ThumbnailTops[row], 705, 705));
      thumb->setScaledContents(true);
      thumb->installEventFilter(this);
      // Each texture is read once here; a later click only copies it from textures_.
      textures_[index] = QImage(platform::texturePath(index));
      thumb->setPixmap(pixmapOf(textures_[index]));
      image1_[index] = thumb;
    }
  }

  cmdOK_ = new QPushButton(this);
  cmdOK_->setGeometry(twipsRect(4845, 5250, 1155, 420));
  connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  cmdcancel_ = new QPushButton(this);
  cmdcancel_->setGeometry(twipsRect(6180, 5250, 1155, 420));
  connect(cmdcancel_, &QPushButton::clicked, this, [this] { Cmdcancel_Click(); });

  // The empty tile until Form_Load finds a saved tile file.
  picRGB_ = colormodel::MakePlainTile(QSize(DesignTilePixels, DesignTilePixels), DesignTileColor);
}

Frm_color::~Frm_color() { platform::FormInstance<Frm_color>::released(this); }

void Frm_color::showModal() { shell::execCentred(platform::FormInstance<Frm_color>::get()); }

platform::PictureBox* Frm_color::Picture1(int index) const {
  // Only indexes 0 and 2 name a box; any other gives null.
  return index == 0 ? palette_ : index == 2 ? preview_ : nullptr;
}

QLabel* Frm_color::Image1(int index) const {
  return index >= 0 && index < 16 ? image1_[static_cast<std::size_t>(index)] : nullptr;
}

void Frm_color::Form_Load() {
  // The texture and the colour are optional in the code; a missing part keeps its design value.
  const shell::BackgroundCode code = shell::readBackgroundCode(strcolor);

  // A missing or unreadable tile file leaves the empty design tile.
  const QImage loaded = shell::readTileImage(Modmain::appFile(shell::tileFileName(code.logic)));
  if (!loaded.isNull()) picRGB_ = loaded.convertToFormat(QImage::Format_RGB32);
  // The preview first shows the stored tile as it was saved, before anything is rebuilt.
  paintPreview();

  if (code.texture) {
    // Any texture number is kept, even one outside 0..15. For 20, picAllTag_ becomes 20, no
    // thumbnail is marked and picAll_ stays empty, so OK writes 20 back.
    picAllTag_ = *code.texture;
    if (*code.texture >= 0 && *code.texture < 16) {
      picAll_ = textures_[static_cast<std::size_t>(*code.texture)];
      markThumbnail(*code.texture);
      imgshow_->setPixmap(pixmapOf(picAll_));
    }
  }
  if (code.color) setSwatchColor(*code.color);

  LoadCaptions();
}

void Frm_color::LoadCaptions() {
  // Window and button captions come from resource strings.
  setWindowTitle(platform::LoadResString(101));
  cmdOK_->setText(platform::LoadResString(102));
  cmdcancel_->setText(platform::LoadResString(103));
  // The logic game's icon whichever game asks; taken from the resources, so
  // the logic game window is never loaded for it.
  setWindowIcon(QIcon(platform::logicIconPath()));
}

void Frm_color::Image1_Click(int index) {
  if (index < 0 || index >= 16) return;
  // The tag is set before ShowTile, so a later OK saves the index that matches the new tile.
  markThumbnail(index);
  picAll_ = textures_[static_cast<std::size_t>(index)];
  imgshow_->setPixmap(pixmapOf(picAll_));
  picAllTag_ = index;
  ShowTile();
}

// Any mouse button picks. The position is in the palette box's coordinates, and the contains test
// also stops a release dragged outside the box.
void Frm_color::Picture1_MouseUp(int index, Qt::MouseButton, QPoint pos) {
  if (index != 0) return;
  // A release off the palette picture picks nothing.
  const QImage& picture = palette_->picture();
  if (!picture.rect().contains(pos)) return;
  setSwatchColor(platform::numberFromColor(picture.pixelColor(pos)));
  ShowTile();
}

void Frm_color::Check1_Click() { ShowTile(); }

void Frm_color::cmdOK_Click() {
  // A code starting with 'F' is the logic game's; it selects which tile file and code form are
  // written.
  const bool logic = strcolor.startsWith(QLatin1Char('F'));
  // The code changes only when its tile is safely on disk; otherwise the game
  // keeps the code it had, as after the close box.
  if (shell::saveTileFile(Modmain::appFile(shell::tileFileName(logic)), picRGB_))
    strcolor = shell::writeBackgroundCode(logic, picAllTag_, swatchColor_);
  close();
}

void Frm_color::Cmdcancel_Click() {
  // The game tests for this answer with shell::isCancelAnswer.
  strcolor = QStringLiteral("cancel");
  close();
}

void Frm_color::MakeTile() {
  if (!check1_->isChecked()) {
    // Unchecked gives a plain tile of the swatch colour at the current tile size.
    picRGB_ = colormodel::MakePlainTile(picRGB_.size(), swatchColor_);
    return;
  }
  // Without a texture (an index outside 00..15 came in) there is nothing to colour.
  if (picAll_.isNull()) return;
  picRGB_ = colormodel::MakeTile(picAll_, swatchColor_);
}

void Frm_color::ShowTile() {
  // The override is restored after the paint, so each ShowTile leaves the cursor as it found it.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MakeTile();
  paintPreview();
  QApplication::restoreOverrideCursor();
}

void Frm_color::paintPreview() {
  // The preview's back colour is the swatch colour; colormodel::ShowTile then draws the tile onto
  // the surface's image.
  preview_->surface().setBackColor(platform::colorFromNumber(swatchColor_));
  colormodel::ShowTile(preview_->surface().image(), picRGB_, swatchColor_);
  preview_->update();
}

void Frm_color::markThumbnail(int index) {
  // Every thumbnail is reset, so an index outside 0..15 leaves none bordered.
  for (int i = 0; i < 16; ++i) {
    QLabel* thumb = image1_[static_cast<std::size_t>(i)];
    thumb->setFrameShape(i == index ? QFrame::Box : QFrame::NoFrame);
    thumb->setLineWidth(1);
  }
  marked_ = index;
}

void Frm_color::setSwatchColor(std::int32_t color) {
  swatchColor_ = color;
  QPalette pal = lblbak1_->palette();
  pal.setColor(QPalette::Window, platform::colorFromNumber(color));
  lblbak1_->setPalette(pal);
}

bool Frm_color::eventFilter(QObject* watched, QEvent* event) {
  // The release is passed on, not consumed.
  if (watched == palette_ && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    Picture1_MouseUp(0, mouse->button(), mouse->position().toPoint());
    return false;
  }
  if (shell::isClick(watched, event)) {
    for (int i = 0; i < 16; ++i)
      if (watched == image1_[static_cast<std::size_t>(i)]) Image1_Click(i);
  }
  return QDialog::eventFilter(watched, event);
}

void Frm_color::keyPressEvent(QKeyEvent* event) {
  // Only OK, Cancel and the close box end the dialog: it has no cancel key and
  // no default button (a button with the focus takes Enter itself).
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter and the cancel key are swallowed, so QDialog's default and reject handling never closes
  // the dialog.
  if (enter || event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Frm_color::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  // Only an accepted close releases the instance.
  if (event->isAccepted()) platform::FormInstance<Frm_color>::released(this);
}
