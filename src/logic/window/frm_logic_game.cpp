#include "logic/window/frm_logic_game.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "platform/assets.h"
#include "platform/colors.h"
#include "platform/form_instance.h"
#include "platform/units.h"
#include "shell/frm_logic_preview.h"
#include "shell/frm_tool.h"
#include "shell/game_links.h"
#include "shell/game_side_windows.h"
#include "shell/mmedia.h"
#include "shell/modmain.h"

using platform::pixelsToTwips;
using SideWindows = shell::GameSideWindows<Frm_tool, Frm_LogicPreview>;

namespace {

constexpr std::int32_t DesignBackColour = 0x7000;

// The clock and step labels stand on black.
void blackBackground(QLabel* label) {
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::black);
  label->setPalette(palette);
}

}  // namespace

Frm_LogicGame::Frm_LogicGame() {
  setWindowIcon(QIcon(platform::logicIconPath()));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.setBackColor(platform::colorFromNumber(DesignBackColour));

  Img_pic = new logic::ImageView(this);
  Img_pic->onMouseUp = [this](Qt::MouseButton button, QPoint pos) {
    Img_pic_MouseUp(button, Img_pic->mapTo(this, pos));
  };

  // The tiles' template: never shown; its colours those of the system's windows.
  auto* model = new platform::PictureBox(this);
  model->setBackColor(palette().color(QPalette::Base));
  model->setProperty("Tag", QStringLiteral("0"));
  model->hide();
  Pic_show.adopt(0, model);
  PicShowAll = new platform::PictureBox(this);
  PicShowAll->setAutoSize(true);
  PicShowAll->hide();

  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &Frm_LogicGame::Timer1_Timer);

  LblTime = shell::makeGameLabel(this, QStringLiteral("9 9 9 9"), {1815, 0}, {}, 13.5, Qt::black, false);
  blackBackground(LblTime);
  Lblstep = shell::makeGameLabel(this, QStringLiteral("0"), {105, 15}, {}, 13.5, Qt::black, false);
  blackBackground(Lblstep);
  Lblpause = shell::makeGameLabel(this, QStringLiteral("P A U S E !"), {1770, -45}, {}, 24, Qt::red, false);
  Lblpause->setAutoFillBackground(true);
  LblTimeEnd = shell::makeGameLabel(this, QStringLiteral("T I M E   E N D"), {6405, -45}, {}, 24, Qt::red, false);
  pbr1 = shell::makeProgressBar(this, {3690, 112, 495, 240});

  using shell::MenuCommand;
  menu_ = std::make_unique<shell::GameMenu>(
      this, shell::Game::Logic,
      shell::CommandHandlers{
          {MenuCommand::Content, [this] { mnu_content_Click(); }},
          {MenuCommand::Start, [this] { mnu_start_Click(); }},
          {MenuCommand::Pause, [this] { mnu_pause_Click(); }},
          {MenuCommand::LogicColor, [this] { mnu_logiccolor_Click(); }},
          {MenuCommand::Preview, [this] { mnu_preview_Click(); }},
          {MenuCommand::Sound, [this] { mnu_sound_Click(); }},
          {MenuCommand::OpenFile, [this] { mnu_openfile_Click(); }},
          {MenuCommand::Operation, [this] { mnu_operation_Click(); }},
          {MenuCommand::ScoreBoard, [this] { mnu_mainjfb_Click(); }},
          {MenuCommand::Toolbar, [this] { mnu_toolbar_Click(); }},
          {MenuCommand::About, [this] { mnuabout_Click(); }},
          {MenuCommand::Exit, [this] { mnu_exit_Click(); }},
      });
  mnu_logicgame = menu_->menu;
  mnu_help = menu_->help;
  mnu_start = menu_->start;
  mnu_pause = menu_->pause;
  mnu_stop = menu_->stop;
  mnu_logiccolor = menu_->backColor;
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
  // Design captions until the string table's are set at load.
  menu_->setSoundCaption(QStringLiteral("Open Sound"));
}

Frm_LogicGame::~Frm_LogicGame() {
  if (Modmain::logicGame() == this) Modmain::setLogicGame(nullptr);
  platform::FormInstance<Frm_LogicGame>::released(this);
}

void Frm_LogicGame::Form_Load() {
  Modmain::setLogicGame(this);
  Modmain::blnPreviewOpen = false;
  Modmain::blnToolOpen = false;
  Modmain::FillSoundPaths();
  screen_.cover(*this, {5, 0});
  Pic_show[0]->setProperty("Tag", QStringLiteral("0"));
  blnActivated = false;
  blnIdle = true;
  Setset();
  fixPlayArea();
  SetCaptions();
  mmLogin = playStartJingle();
  menu_->setSoundCaption(shell::soundCaptionFor(SetStr));
}

void Frm_LogicGame::fixPlayArea() {
  const logic::PlayArea area = logic::playAreaFor(pixelsToTwips(width()), pixelsToTwips(height()));
  AreaLeft = area.left;
  AreaTop = area.top;
  AreaWidth = area.width;
  AreaHeight = area.height;
}

void Frm_LogicGame::SetCaptions() {
  setWindowTitle(QStringLiteral("Quorva Logic Puzzle"));
  menu_->setCaptions();
}

void Frm_LogicGame::Form_Activate() {
  // A window closed before its queued first activation starts no game.
  if (blnActivated || !isVisible()) return;
  blnActivated = true;
  if (screen_.allowForFrame(*this)) fixPlayArea();
  NewGame();
  SideWindows::showUnlessLoaded();
  activateWindow();
  setFocus();
}

void Frm_LogicGame::Form_Resize() { SideWindows::followMinimised(isMinimized()); }

void Frm_LogicGame::Form_MouseUp(Qt::MouseButton Button, QPoint pos) {
  if (Button == Qt::RightButton) mnu_logicgame->popup(mapToGlobal(pos));
}

void Frm_LogicGame::Img_pic_MouseUp(Qt::MouseButton Button, QPoint pos) { Form_MouseUp(Button, pos); }

QString Frm_LogicGame::soundCaption() const { return menu_->soundCaption(); }

QPixmap Frm_LogicGame::previewPicture() const {
  if (!PicShowAll->hasPicture()) return {};
  return QPixmap::fromImage(PicShowAll->picture());
}

QSize Frm_LogicGame::previewAspectTwips() const {
  if (!Img_pic->hasPicture()) return {};
  const logic::TwipsRect& r = Img_pic->twipsRect();
  return {static_cast<int>(r.width), static_cast<int>(r.height)};
}

QRect Frm_LogicGame::geometryTwips() const { return shell::outerGeometryTwips(*this); }

QIcon Frm_LogicGame::gameIcon() const { return windowIcon(); }

bool Frm_LogicGame::event(QEvent* e) {
  // The play area follows the client area that the window manager's frame leaves.
  if (screen_.allowForFrame(*this, e)) fixPlayArea();
  if (e->type() == QEvent::WindowActivate && !blnActivated) {
    // The first game starts once the window is on screen and the event is done.
    QTimer::singleShot(0, this, &Frm_LogicGame::Form_Activate);
  }
  return QWidget::event(e);
}

void Frm_LogicGame::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Some window systems never activate a window that opens beside another.
  if (!blnActivated) QTimer::singleShot(0, this, &Frm_LogicGame::Form_Activate);
}

bool Frm_LogicGame::eventFilter(QObject* watched, QEvent* e) {
  auto* tile = qobject_cast<platform::PictureBox*>(watched);
  const int index = tile ? tile->property("Index").toInt() : 0;
  if (index <= 0 || Pic_show[index] != tile) return QWidget::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // Each press is a click of its own, the second of a double click too.
      return true;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(e);
      if (!tile->rect().contains(mouse->position().toPoint())) return true;
      const Qt::MouseButton button = mouse->button();
      QPointer<Frm_LogicGame> self(this);
      Pic_show_MouseUp(index, button);
      if (self && (button == Qt::LeftButton || button == Qt::RightButton)) Pic_show_Click(index);
      return true;
    }
    default:
      return QWidget::eventFilter(watched, e);
  }
}

void Frm_LogicGame::keyPressEvent(QKeyEvent* e) {
  // A held function key runs its command once; a held arrow key goes on sliding.
  if (e->isAutoRepeat() && shell::commandForKey(e->key()) != shell::MenuCommand::None) return;
  Form_KeyDown(e->key());
}

void Frm_LogicGame::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  // Over a label nothing happens.
  if (childAt(pos)) return;
  Form_MouseUp(e->button(), pos);
}

void Frm_LogicGame::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  surface_.resize(size());
  Form_Resize();
}

void Frm_LogicGame::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) Form_Resize();
}

void Frm_LogicGame::closeEvent(QCloseEvent* e) {
  e->accept();
  Form_Unload();
}

void Frm_LogicGame::Form_Unload() {
  Timer1->stop();
  if (mmLogin) mmLogin->mmClose();
  if (mmSuccess) mmSuccess->mmClose();
  shell::deleteScratchFiles();
  SideWindows::unload();
  if (Modmain::logicGame() == this) Modmain::setLogicGame(nullptr);
  platform::FormInstance<Frm_LogicGame>::released(this);
  shell::showLauncher();
}

void Frm_LogicGame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, surface_.image());
}
