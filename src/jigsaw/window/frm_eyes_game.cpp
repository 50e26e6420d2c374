#include "jigsaw/window/frm_eyes_game.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "jigsaw/window/commands.h"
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

using platform::LoadResString;
using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

using shell::twipsRect;

QLabel* makeLabel(QWidget* parent, const QString& caption, QRect twips, double points, QColor color) {
  auto* label = new QLabel(caption, parent);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(points);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  // The window's popup answers a right click over a label, as over the free area.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setGeometry(twipsRect(twips));
  if (twips.width() == 0) label->adjustSize();
  label->hide();
  return label;
}

QAction* addItem(QMenu* menu, QObject* receiver, void (Frm_EyesGame::*handler)(), Frm_EyesGame* game) {
  QAction* action = menu->addAction(QString());
  QObject::connect(action, &QAction::triggered, receiver, [game, handler] { (game->*handler)(); });
  return action;
}

void hideItem(QAction* action) {
  action->setVisible(false);
  action->setEnabled(false);
}

// "Caption<tab>F2": the shortcut text shows beside the item; the keys themselves
// are handled on release by the window.
void setItemText(QAction* action, const QString& caption, const QString& shortcut) {
  action->setText(shortcut.isEmpty() ? caption : caption + '\t' + shortcut);
}

}  // namespace

Frm_EyesGame::Frm_EyesGame() {
  setWindowIcon(QIcon(platform::jigsawIconPath()));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.setBackColor(platform::colorFromNumber(0xC0C0C0));

  const QCursor pieceCursor =
      platform::pictureCursor(platform::pieceCursorPath(), platform::PieceCursorHotspot, Qt::OpenHandCursor);
  for (int index : {0, 990}) {
    auto* box = new platform::PictureBox(this);
    box->setBackColor(platform::colorFromNumber(0x404040));
    box->setCursor(pieceCursor);
    box->hide();
    Pic_show.adopt(index, box);
  }

  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &Frm_EyesGame::Timer1_Timer);

  LblTime = makeLabel(this, QStringLiteral("9 9 9 9"), {105, 105, 990, 420}, 13.5,
                      platform::colorFromNumber(0x8000));
  Lblpause = makeLabel(this, QStringLiteral("P A U S E !"), {2175, 45, 0, 0}, 24, Qt::red);
  LblTimeEnd = makeLabel(this, QStringLiteral("T I M E   E N D"), {4785, 45, 0, 0}, 24, Qt::red);
  pbr1 = new QLabel(this);
  pbr1->setAutoFillBackground(true);
  QPalette barPalette = pbr1->palette();
  barPalette.setColor(QPalette::Window, platform::colorFromNumber(0x40));
  pbr1->setPalette(barPalette);
  pbr1->setGeometry(twipsRect(2220, 195, 495, 240));
  pbr1->hide();
  Label1 = new QLabel(this);
  Label1->setCursor(pieceCursor);
  Label1->hide();
  Label2 = new QLabel(this);
  Label2->setCursor(
      platform::pictureCursor(platform::dragCursorPath(), platform::DragCursorHotspot, Qt::ClosedHandCursor));
  Label2->hide();

  mnu_eyesgame = new QMenu(this);
  // The hidden items leave two separators side by side; both lines show.
  mnu_eyesgame->setSeparatorsCollapsible(false);
  connect(mnu_eyesgame, &QMenu::aboutToShow, this, &Frm_EyesGame::mnu_eyesgame_Click);
  mnu_start = addItem(mnu_eyesgame, this, &Frm_EyesGame::mnu_start_Click, this);
  mnu_pause = addItem(mnu_eyesgame, this, &Frm_EyesGame::mnu_pause_Click, this);
  mnu_stop = mnu_eyesgame->addAction(QString());
  hideItem(mnu_stop);
  mnu_eyescolor = addItem(mnu_eyesgame, this, &Frm_EyesGame::mnu_eyescolor_Click, this);
  mnu_preview = addItem(mnu_eyesgame, this, &Frm_EyesGame::mnu_preview_Click, this);
  mnu_sound = addItem(mnu_eyesgame, this, &Frm_EyesGame::mnu_sound_Click, this);
  mnu_spr0 = mnu_eyesgame->addSeparator();
  mnu_openfile = addItem(mnu_eyesgame, this, &Frm_EyesGame::mnu_openfile_Click, this);
  hideItem(mnu_openfile);
  mnu_operation = addItem(mnu_eyesgame, this, &Frm_EyesGame::mnu_operation_Click, this);
  hideItem(mnu_operation);
  mnu_mainjfb = addItem(mnu_eyesgame, this, &Frm_EyesGame::mnu_mainjfb_Click, this);
  hideItem(mnu_mainjfb);
  mnu_spr1 = mnu_eyesgame->addSeparator();
  mnu_toolbar = addItem(mnu_eyesgame, this, &Frm_EyesGame::mnu_toolbar_Click, this);
  mnu_content = addItem(mnu_eyesgame, this, &Frm_EyesGame::mnu_content_Click, this);
  mnuabout = addItem(mnu_eyesgame, this, &Frm_EyesGame::mnuabout_Click, this);
  mnu_spr2 = mnu_eyesgame->addSeparator();
  mnu_exit = addItem(mnu_eyesgame, this, &Frm_EyesGame::mnu_exit_Click, this);
  setItemText(mnu_toolbar, QStringLiteral("Toolbar"), {});
  setItemText(mnu_content, QStringLiteral("Help"), QStringLiteral("F1"));
  setItemText(mnuabout, QStringLiteral("About..."), {});
  mnu_help = new QMenu(this);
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

  QRect screen(0, 0, 800, 600);
  if (const QScreen* s = QGuiApplication::primaryScreen()) screen = s->geometry();
  move(twipsToPixels(5), twipsToPixels(10));
  resize(std::max(1, twipsToPixels(pixelsToTwips(screen.width()) - 10)),
         std::max(1, twipsToPixels(pixelsToTwips(screen.height()) - 600)));

  Setset();
  SetCaptions();
  PieceNum = 0;
  blnIdle = true;
  blnDrag = false;
  blnActivated = false;
  blnPause = false;

  mmLogin = playStartJingle();
  setSoundCaption(Modmain::keyValue(SetStr, 'S') != 0 ? QStringLiteral("Close Sound")
                                                      : QStringLiteral("Open Sound"));
}

void Frm_EyesGame::SetCaptions() {
  setWindowTitle(QStringLiteral("Quorva Jigsaw Puzzle"));
  mnu_eyesgame->setTitle(LoadResString(133));
  setItemText(mnu_exit, LoadResString(134), QStringLiteral("F12"));
  setItemText(mnu_start, LoadResString(136), QStringLiteral("F2"));
  setItemText(mnu_pause, LoadResString(137), QStringLiteral("F3"));
  setItemText(mnu_stop, LoadResString(138), {});
  setItemText(mnu_preview, LoadResString(139), QStringLiteral("F5"));
  setItemText(mnu_openfile, LoadResString(128), QStringLiteral("F7"));
  setItemText(mnu_operation, LoadResString(113), QStringLiteral("F8"));
  setItemText(mnu_eyescolor, LoadResString(143), QStringLiteral("F4"));
  mnu_help->setTitle(LoadResString(144));
  setItemText(mnu_mainjfb, LoadResString(152), {});
}

void Frm_EyesGame::setSoundCaption(const QString& caption) {
  soundCaption_ = caption;
  setItemText(mnu_sound, caption, QStringLiteral("F6"));
}

QString Frm_EyesGame::soundCaption() const { return soundCaption_; }

// The window manager frames the window only once it is on screen. The size set
// at load is the whole window's, frame and title bar included, so the frame is
// then taken off it, once.
void Frm_EyesGame::allowForFrame() {
  const QWindow* window = windowHandle();
  if (frameKnown_ || !window || window->frameMargins().isNull()) return;
  frameKnown_ = true;
  resize(size().shrunkBy(window->frameMargins()).expandedTo(QSize(1, 1)));
}

void Frm_EyesGame::Form_Activate() {
  // A window closed before its queued first activation starts no game.
  if (blnActivated || !isVisible()) return;
  blnActivated = true;
  allowForFrame();
  StartGame();
  showSideWindows();
  activateWindow();
  setFocus();
}

void Frm_EyesGame::Form_KeyUp(int KeyCode) {
  runCommand(static_cast<int>(jigsaw::commandForKey(KeyCode)));
}

void Frm_EyesGame::PMenu(int& i) { runCommand(static_cast<int>(jigsaw::commandForToolbar(i))); }

void Frm_EyesGame::runCommand(int command) {
  using jigsaw::MenuCommand;
  switch (static_cast<MenuCommand>(command)) {
    case MenuCommand::Content: mnu_content_Click(); break;
    case MenuCommand::Start: mnu_start_Click(); break;
    case MenuCommand::Pause: mnu_pause_Click(); break;
    case MenuCommand::EyesColor: mnu_eyescolor_Click(); break;
    case MenuCommand::Preview: mnu_preview_Click(); break;
    case MenuCommand::Sound: mnu_sound_Click(); break;
    case MenuCommand::OpenFile: mnu_openfile_Click(); break;
    case MenuCommand::Operation: mnu_operation_Click(); break;
    case MenuCommand::About: mnuabout_Click(); break;
    case MenuCommand::Exit: mnu_exit_Click(); break;
    case MenuCommand::None: break;
  }
}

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

int Frm_EyesGame::outerWidthTwips() const { return pixelsToTwips(frameGeometry().width()); }
int Frm_EyesGame::outerHeightTwips() const { return pixelsToTwips(frameGeometry().height()); }

QRect Frm_EyesGame::geometryTwips() const {
  const QRect frame = frameGeometry();
  return {pixelsToTwips(frame.x()), pixelsToTwips(frame.y()), pixelsToTwips(frame.width()),
          pixelsToTwips(frame.height())};
}

QIcon Frm_EyesGame::gameIcon() const { return windowIcon(); }

QPixmap Frm_EyesGame::previewPicture() const {
  const platform::PictureBox* whole = Pic_show[990];
  if (!whole || !whole->hasPicture()) return {};
  // The picture as the cut left it, with its light seams.
  return QPixmap::fromImage(whole->image());
}

QSize Frm_EyesGame::previewAspectTwips() const {
  const platform::PictureBox* whole = Pic_show[990];
  if (!whole) return {};
  return {pixelsToTwips(whole->width()), pixelsToTwips(whole->height())};
}

bool Frm_EyesGame::event(QEvent* e) {
  if (e->type() == QEvent::Move || e->type() == QEvent::WindowActivate) allowForFrame();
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
  QFile::remove(Modmain::appFile(QStringLiteral("temp001")));
  QFile::remove(Modmain::appFile(QStringLiteral("temp.bmp")));
  unloadSideWindows();
  if (Modmain::jigsawGame() == this) Modmain::setJigsawGame(nullptr);
  platform::FormInstance<Frm_EyesGame>::released(this);
  if (FrmLogin* login = platform::FormInstance<FrmLogin>::peek()) login->setVisible(true);
}

void Frm_EyesGame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, surface_.image());

  // The controls drawn on the surface lie under every child window.
  if (Imgbak.visible && !Imgbak.picture.isNull())
    p.drawImage(twipsRect(Imgbak.bounds),
                Imgbak.picture);
  for (const LineControl& line : Line1) {
    if (!line.visible) continue;
    p.setPen(QPen(line.color, 2));
    p.drawLine(shell::twipsPoint(line.from), shell::twipsPoint(line.to));
  }
  if (Shape1.visible) {
    p.setPen(QPen(Shape1.borderColor, 1));
    p.setBrush(Qt::NoBrush);
    const QRect r = twipsRect(Shape1.bounds);
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}
