#include "jigsaw/window/frm_eyes_game.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "platform/assets.h"
#include "platform/colors.h"
#include "platform/cursors.h"
#include "platform/form_instance.h"
#include "platform/strings.h"
#include "platform/units.h"
#include "shell/frm_login.h"
#include "shell/game_links.h"
#include "shell/mmedia.h"
#include "shell/modmain.h"
#include "shell/twips_layout.h"

using jigsaw::DragShadowBox;
using jigsaw::WholePictureBox;
using platform::LoadResString;
using platform::pixelsToTwips;
using platform::twipsToPixels;

Frm_EyesGame::Frm_EyesGame()
    : pieceCursor(
          platform::pictureCursor(platform::pieceCursorPath(), platform::PieceCursorHotspot, Qt::OpenHandCursor)),
      dragCursor(
          platform::pictureCursor(platform::dragCursorPath(), platform::DragCursorHotspot, Qt::ClosedHandCursor)) {
  setWindowIcon(QIcon(platform::jigsawIconPath()));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.setBackColor(platform::colorFromNumber(0xC0C0C0));

  for (int index : {DragShadowBox, WholePictureBox}) {
    auto* box = new platform::PictureBox(this);
    box->setBackColor(platform::colorFromNumber(0x404040));
    box->setCursor(pieceCursor);
    box->hide();
    Pic_show.adopt(index, box);
  }
  // The drag shadow takes the mouse like the pieces, and ignores it.
  watchPieceWindow(*Pic_show[DragShadowBox], DragShadowBox);

  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &Frm_EyesGame::Timer1_Timer);

  LblTime = shell::makeGameLabel(this, QStringLiteral("9 9 9 9"), {105, 105}, {990, 420}, 13.5,
                                 platform::colorFromNumber(0x8000), true);
  Lblpause = shell::makeGameLabel(this, QStringLiteral("P A U S E !"), {2175, 45}, {}, 24, Qt::red, true);
  LblTimeEnd = shell::makeGameLabel(this, QStringLiteral("T I M E   E N D"), {4785, 45}, {}, 24, Qt::red, true);
  pbr1 = shell::makeProgressBar(this, {2220, 195, 495, 240});

  using shell::MenuCommand;
  menu_ = std::make_unique<shell::GameMenu>(
      this, shell::Game::Jigsaw,
      shell::CommandHandlers{
          {MenuCommand::Content, [this] { mnu_content_Click(); }},
          {MenuCommand::Start, [this] { mnu_start_Click(); }},
          {MenuCommand::Pause, [this] { mnu_pause_Click(); }},
          {MenuCommand::EyesColor, [this] { mnu_eyescolor_Click(); }},
          {MenuCommand::Preview, [this] { mnu_preview_Click(); }},
          {MenuCommand::Sound, [this] { mnu_sound_Click(); }},
          {MenuCommand::OpenFile, [this] { mnu_openfile_Click(); }},
          {MenuCommand::Operation, [this] { mnu_operation_Click(); }},
          {MenuCommand::ScoreBoard, [this] { mnu_mainjfb_Click(); }},
          {MenuCommand::Toolbar, [this] { mnu_toolbar_Click(); }},
          {MenuCommand::About, [this] { mnuabout_Click(); }},
          {MenuCommand::Exit, [this] { mnu_exit_Click(); }},
      });
  mnu_eyesgame = menu_->menu;
  connect(mnu_eyesgame, &QMenu::aboutToShow, this, &Frm_EyesGame::mnu_eyesgame_Click);
  mnu_help = menu_->help;
  mnu_start = menu_->start;
  mnu_pause = menu_->pause;
  mnu_stop = menu_->stop;
  mnu_eyescolor = menu_->backColor;
  mnu_preview = menu_->preview;
  mnu_sound = menu_->sound;
  mnu_spr0 = menu_->spr0;
  mnu_openfile = menu_->openFile;
  mnu_operation = menu_->operation;
  mnu_mainjfb = menu_->scoreBoard;
  mnu_spr1 = menu_->spr1;
  mnu_toolbar = menu_->toolbar;
  mnu_content = menu_->content;
  mnuabout = menu_->about;
  mnu_spr2 = menu_->spr2;
  mnu_exit = menu_->exit;
}

Frm_EyesGame::~Frm_EyesGame() {
  if (Modmain::jigsawGame() == this) Modmain::setJigsawGame(nullptr);
  platform::FormInstance<Frm_EyesGame>::released(this);
}

void Frm_EyesGame::Form_Load() {
  Modmain::setJigsawGame(this);
  Modmain::blnPreviewOpen = false;
  Modmain::blnToolOpen = false;
  Modmain::FillSoundPaths();

  screen_.cover(*this, {5, 10});

  Setset();
  SetCaptions();
  blnActivated = false;

  mmLogin = playStartJingle();
  menu_->setSoundCaption(shell::soundCaptionFor(SetStr));
}

void Frm_EyesGame::SetCaptions() {
  setWindowTitle(QStringLiteral("Quorva Jigsaw Puzzle"));
  menu_->setCaptions();
}

QString Frm_EyesGame::soundCaption() const { return menu_->soundCaption(); }

void Frm_EyesGame::Form_Activate() {
  // A window closed before its queued first activation starts no game.
  if (blnActivated || !isVisible()) return;
  blnActivated = true;
  screen_.allowForFrame(*this);
  StartGame();
  showSideWindows();
  activateWindow();
  setFocus();
}

void Frm_EyesGame::Form_KeyUp(int KeyCode) { menu_->run(shell::commandForKey(KeyCode)); }

void Frm_EyesGame::PMenu(int& i) { menu_->run(shell::commandForToolbar(i)); }

void Frm_EyesGame::Form_MouseUp(Qt::MouseButton Button, QPoint pos) {
  if (Button == Qt::RightButton) mnu_eyesgame->popup(mapToGlobal(pos));
}

void Frm_EyesGame::mnu_start_Click() { mnu_openfile_Click(); }
void Frm_EyesGame::mnu_openfile_Click() { OpenPic(); }
void Frm_EyesGame::mnu_operation_Click() { Setset(); }
void Frm_EyesGame::mnu_exit_Click() { close(); }

void Frm_EyesGame::mnu_eyesgame_Click() {
  show();
  activateWindow();
}

int Frm_EyesGame::outerWidthTwips() const { return geometryTwips().width(); }
int Frm_EyesGame::outerHeightTwips() const { return geometryTwips().height(); }

QRect Frm_EyesGame::geometryTwips() const { return shell::outerGeometryTwips(*this); }

QIcon Frm_EyesGame::gameIcon() const { return windowIcon(); }

QPixmap Frm_EyesGame::previewPicture() const {
  const platform::PictureBox* whole = Pic_show[WholePictureBox];
  if (!whole || !whole->hasPicture()) return {};
  // The picture as the cut left it, with its light seams.
  return QPixmap::fromImage(whole->image());
}

QSize Frm_EyesGame::previewAspectTwips() const {
  const platform::PictureBox* whole = Pic_show[WholePictureBox];
  if (!whole) return {};
  return {pixelsToTwips(whole->width()), pixelsToTwips(whole->height())};
}

bool Frm_EyesGame::event(QEvent* e) {
  screen_.allowForFrame(*this, e);
  if (e->type() == QEvent::WindowActivate && !blnActivated) {
    // The first game starts once the window is on screen and the event is done.
    QTimer::singleShot(0, this, &Frm_EyesGame::Form_Activate);
  }
  return QWidget::event(e);
}

void Frm_EyesGame::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Some window systems never activate a window that opens beside another.
  if (!blnActivated) QTimer::singleShot(0, this, &Frm_EyesGame::Form_Activate);
}

void Frm_EyesGame::keyReleaseEvent(QKeyEvent* e) {
  // One command per press: the releases of auto-repeat are not the user's.
  if (e->isAutoRepeat()) return;
  Form_KeyUp(e->key());
}

void Frm_EyesGame::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  // Releases over a piece window that it left unhandled arrive here too.
  if (childAt(pos)) return;
  Form_MouseUp(e->button(), pos);
}

void Frm_EyesGame::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  surface_.resize(size());
  Form_Resize();
}

void Frm_EyesGame::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) Form_Resize();
}

void Frm_EyesGame::closeEvent(QCloseEvent* e) {
  e->accept();
  Form_Unload();
}

void Frm_EyesGame::Form_Unload() {
  Timer1->stop();
  if (mmLogin) {
    mmLogin->mmClose();
    mmLogin.reset();
  }
  shell::deleteScratchFiles();
  unloadSideWindows();
  if (Modmain::jigsawGame() == this) Modmain::setJigsawGame(nullptr);
  platform::FormInstance<Frm_EyesGame>::released(this);
  shell::showLauncher();
}

void Frm_EyesGame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, surface_.image());

  // The controls drawn on the surface lie under every child window.
  if (Imgbak.visible && !Imgbak.picture.isNull())
    p.drawImage(shell::twipsRect(Imgbak.bounds),
                Imgbak.picture);
  for (const LineControl& line : Line1) {
    if (!line.visible) continue;
    p.setPen(QPen(line.color, 2));
    p.drawLine(shell::twipsPoint(line.from), shell::twipsPoint(line.to));
  }
  if (Shape1.visible) {
    p.setPen(QPen(Shape1.borderColor, 1));
    p.setBrush(Qt::NoBrush);
    const QRect r = shell::twipsRect(Shape1.bounds);
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}
