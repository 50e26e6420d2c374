/*
 * Implements the shared game window. Construction builds the timer, labels, progress bar and popup
 * menu, mapping each shared command to a handler. Form_Load registers the window in the game
 * links, places it and reads settings. The first activation, queued from event or showEvent,
 * starts the game once. Every route to a command (menu item, function key, toolbar index) goes
 * through GameMenu::run. Each second Timer1_Timer advances the game's model and redraws the labels
 * from play() via showPlayState. Closing runs Form_Unload, which tears down players, files and
 * side windows, clears the link and shows the launcher again.
 */
#include "shell/game_frame.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/strings.h"
#include "shell/frm_about.h"
#include "shell/frm_color.h"
#include "shell/frm_help.h"
#include "shell/game_links.h"
#include "shell/game_side_windows.h"
#include "shell/mmedia.h"
#include "shell/modmain.h"

namespace shell {

// The border chosen here decides whether every later sizing by screen_ locks the window with
// setFixedSize or only resizes it.
GameFrame::GameFrame(const FrameDesign& design)
    : design_(design), screen_(design.fixedBorder ? ScreenCover::Border::Fixed : ScreenCover::Border::Sizable) {
  setWindowIcon(QIcon(design.iconPath));
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent draws the whole surface image, so Qt can skip erasing the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.setBackColor(design.backColor);

  // The timer stays stopped until showPlayState or the game starts it.
  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &GameFrame::Timer1_Timer);

  const bool pass = design.labelsPassMouse;
  // makeGameLabel creates each label hidden; showPlayState decides which ones show.
  LblTime = makeGameLabel(this, QStringLiteral("9 9 9 9"), design.clock.topLeft(), design.clock.size(), 13.5,
                          design.clockColor, pass);
  Lblpause = makeGameLabel(this, QStringLiteral("P A U S E !"), design.pause, {}, 24, Qt::red, pass);
  LblTimeEnd = makeGameLabel(this, QStringLiteral("T I M E   E N D"), design.timeEnd, {}, 24, Qt::red, pass);
  pbr1 = makeProgressBar(this, design.progress);

  // BackColor has no handler in this map; a game adds it through setCommand, and until then
  // GameMenu::run ignores that command.
  menu_ = std::make_unique<GameMenu>(this, design.game,
                                     CommandHandlers{
                                         {MenuCommand::Content, [this] { mnu_content_Click(); }},
                                         {MenuCommand::Start, [this] { mnu_start_Click(); }},
                                         {MenuCommand::Pause, [this] { mnu_pause_Click(); }},
                                         {MenuCommand::Preview, [this] { mnu_preview_Click(); }},
                                         {MenuCommand::Sound, [this] { mnu_sound_Click(); }},
                                         {MenuCommand::OpenFile, [this] { mnu_openfile_Click(); }},
                                         {MenuCommand::Operation, [this] { mnu_operation_Click(); }},
                                         {MenuCommand::ScoreBoard, [this] { mnu_mainjfb_Click(); }},
                                         {MenuCommand::Toolbar, [this] { mnu_toolbar_Click(); }},
                                         {MenuCommand::About, [this] { mnuabout_Click(); }},
                                         {MenuCommand::Exit, [this] { mnu_exit_Click(); }},
                                     });
  // These are the same actions the menu holds, so hiding or retitling one through these names
  // changes the popup.
  mnu_help = menu_->help;
  mnu_start = menu_->start;
  mnu_pause = menu_->pause;
  mnu_stop = menu_->stop;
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
  // The design caption until the settings say otherwise.
  menu_->setSoundCaption(QStringLiteral("Open Sound"));
}

GameFrame::~GameFrame() {
  // The link is cleared only while it still points here, so a newer window of the same game that
  // registered meanwhile keeps its link.
  if (Modmain::game(design_.game) == this) Modmain::setGame(design_.game, nullptr);
}

void GameFrame::Form_Load() {
  // Registering first makes Modmain::game return this window during the rest of the load.
  Modmain::setGame(design_.game, this);
  Modmain::blnPreviewOpen = false;
  Modmain::blnToolOpen = false;
  Modmain::FillSoundPaths();
  screen_.cover(*this, design_.topLeft);
  // Setset comes before the last line, which reads settings_ as Setset left it.
  Setset();
  clientAreaFixed();
  SetCaptions();
  // The jingle is kept in mmLogin so it can be closed or released later; the line below replaces
  // the constructor's placeholder sound caption.
  mmLogin = playStartJingle();
  menu_->setSoundCaption(settings_.soundCaption());
}

void GameFrame::SetCaptions() {
  setWindowTitle(design_.title);
  menu_->setCaptions();
}

void GameFrame::Form_Activate() {
  // A window closed before its queued first activation starts no game.
  if (blnActivated || !isVisible()) return;
  // Set before the work below, so the extra Form_Activate calls queued by event and showEvent
  // return at once.
  blnActivated = true;
  // If the frame margins are known now and not yet allowed for, the window shrinks once and the
  // game lays out its client area again.
  if (screen_.allowForFrame(*this)) clientAreaFixed();
  startFirstGame();
  showSideWindowsUnlessLoaded(design_.game);
  activateWindow();
  setFocus();
}

void GameFrame::Form_MouseUp(Qt::MouseButton Button, QPoint pos) {
  // Only the right button opens the popup, at the click point in screen coordinates.
  if (Button == Qt::RightButton) menu_->menu->popup(mapToGlobal(pos));
}

// Runs on every resize and window-state change, telling the side windows whether this window is
// now minimised.
void GameFrame::Form_Resize() { sideWindowsFollowMinimised(design_.game, isMinimized()); }

// Empty here; a game overriding them handles its own keys, and runKeyCommand is the shared way to
// run a function key's command.
void GameFrame::Form_KeyDown(int) {}
void GameFrame::Form_KeyUp(int) {}

bool GameFrame::runKeyCommand(int key) {
  // Example: Qt::Key_F3 maps to Pause and runs mnu_pause_Click; Qt::Key_F9 maps to None and
  // returns false, leaving the key to the game.
  const MenuCommand command = commandForKey(key);
  if (command == MenuCommand::None) return false;
  menu_->run(command);
  return true;
}

// An index with no command, such as 7, gives None, and run finds no handler for it in the map
// built here.
void GameFrame::PMenu(int i) { menu_->run(commandForToolbar(i)); }

void GameFrame::setCommand(MenuCommand command, std::function<void()> handler) {
  menu_->setHandler(command, std::move(handler));
}

void GameFrame::Timer1_Timer() {
  // The game's model advances one second; true only on the tick that runs out the time.
  const bool timeUp = tickClock();
  if (timeUp) {
    // The end label gets its final text, with the exclamation mark, before showPlayState makes it
    // visible.
    LblTimeEnd->setText(QStringLiteral("T I M E   E N D !"));
    LblTimeEnd->adjustSize();
  }
  showPlayState();
  // The message comes last, so the updated labels are already in place when it appears.
  if (timeUp)
    platform::MsgBox(this, platform::LoadResString(109), platform::msgbox::Critical, platform::LoadResString(110));
}

void GameFrame::showPlayState() {
  // Every label and the timer are derived from the game's PlayState, so calling this after any
  // change keeps them in step.
  const PlayState& state = play();
  LblTime->setText(QString::fromStdString(clockText(state.seconds())));
  // The clock text is wider than the jigsaw label's design size: show all of it.
  LblTime->adjustSize();
  Lblpause->setVisible(state.paused());
  LblTimeEnd->setVisible(state.timeUp());
  // start is called only while the timer is idle, because starting an active QTimer restarts it
  // and would reset its one-second phase.
  if (!state.clockRunning())
    Timer1->stop();
  else if (!Timer1->isActive())
    Timer1->start();
}

// Start does the same as the open-file command, which each game defines.
void GameFrame::mnu_start_Click() { mnu_openfile_Click(); }

void GameFrame::mnu_pause_Click() {
  // The game flips its model first; showPlayState then shows or hides the pause label and stops or
  // restarts Timer1.
  togglePause();
  showPlayState();
}

void GameFrame::mnu_operation_Click() { Setset(); }

void GameFrame::mnu_preview_Click() {
  // previewReady is true unless a game overrides it to skip the preview.
  if (previewReady()) showPreview(design_.game);
}

// The caption names what the next switch does. Every road (key, menu item,
// toolbar) ends here, so a loaded toolbar's sound label follows it from here.
void GameFrame::mnu_sound_Click() {
  // When the write gives back no line, settings_ keeps its previous values and the caption below
  // stays as it was.
  if (auto line = Modmain::WriteSoundToggle(gameNumber(design_.game), settings_.line))
    settings_ = GameSettings::read(*line);
  menu_->setSoundCaption(settings_.soundCaption());
  toolbarShowsSoundCaption(design_.game, soundCaption());
}

void GameFrame::mnu_toolbar_Click() { showToolbar(design_.game); }
void GameFrame::mnu_content_Click() { FrmHelp::showHelp(); }
void GameFrame::mnuabout_Click() { frmAbout::showModal(); }
void GameFrame::mnu_exit_Click() { close(); }

void GameFrame::readSettings() { settings_ = GameSettings::read(Modmain::Getset(gameNumber(design_.game))); }

// Frm_color::strcolor is shared static state: it carries the current background code into the
// modal dialog and brings the answer back out.
void GameFrame::chooseBackground() {
  Frm_color::strcolor = settings_.background;
  Frm_color::showModal();
  const QString answer = Frm_color::strcolor;
  if (isCancelAnswer(answer)) return;
  // The new background is drawn before the settings file is written; Setset at the end applies the
  // line again.
  DrawBackground();
  if (auto line = Modmain::WriteBackground(gameNumber(design_.game), settings_.line, answer))
    settings_ = GameSettings::read(*line);
  Setset();
}

// Resetting drops this window's hold on the jingle without closing it; closeStartJingle stops it
// instead.
void GameFrame::releaseStartJingle() { mmLogin.reset(); }

void GameFrame::closeStartJingle() {
  if (mmLogin) mmLogin->mmClose();
}

void GameFrame::refreshPreview() { shell::refreshPreview(design_.game); }

std::string GameFrame::tracedPicture() const {
  // Example: a preview aspect of 4800 by 3600 twips gives " picture=4800x3600".
  const QSize picture = previewAspectTwips();
  return " picture=" + std::to_string(picture.width()) + "x" + std::to_string(picture.height());
}

QString GameFrame::soundCaption() const { return menu_->soundCaption(); }

QRect GameFrame::geometryTwips() const { return outerGeometryTwips(*this); }

QIcon GameFrame::gameIcon() const { return windowIcon(); }

// allowForFrame is asked on every event, but it acts only on Move and WindowActivate, and only
// once.
bool GameFrame::event(QEvent* e) {
  // The client area is final once the window manager's frame is known.
  if (screen_.allowForFrame(*this, e)) clientAreaFixed();
  // Each activation before the first game has started queues Form_Activate; its blnActivated guard
  // makes the repeats harmless.
  if (e->type() == QEvent::WindowActivate && !blnActivated) {
    // The first game starts once the window is on screen and the event is done.
    QTimer::singleShot(0, this, &GameFrame::Form_Activate);
  }
  return QWidget::event(e);
}

void GameFrame::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Some window systems never activate a window that opens beside another.
  if (!blnActivated) QTimer::singleShot(0, this, &GameFrame::Form_Activate);
}

void GameFrame::keyPressEvent(QKeyEvent* e) {
  // A held function key runs its command once; a held arrow key goes on.
  if (e->isAutoRepeat() && commandForKey(e->key()) != MenuCommand::None) return;
  Form_KeyDown(e->key());
}

void GameFrame::keyReleaseEvent(QKeyEvent* e) {
  // The releases of auto-repeat are not the player's.
  if (e->isAutoRepeat()) return;
  Form_KeyUp(e->key());
}

void GameFrame::mouseReleaseEvent(QMouseEvent* e) {
  // The position is in this widget's coordinates, which is what childAt and Form_MouseUp expect.
  const QPoint pos = e->position().toPoint();
  // Over a child window, or a label that keeps its clicks, nothing happens here.
  if (childAt(pos)) return;
  Form_MouseUp(e->button(), pos);
}

void GameFrame::resizeEvent(QResizeEvent* e) {
  // The surface is resized with the window before the game's Form_Resize work runs.
  QWidget::resizeEvent(e);
  surface_.resize(size());
  Form_Resize();
}

void GameFrame::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Minimising changes the window state without always resizing, so Form_Resize runs here too.
  if (e->type() == QEvent::WindowStateChange) Form_Resize();
}

void GameFrame::closeEvent(QCloseEvent* e) {
  // The close is always accepted; Form_Unload does the teardown.
  e->accept();
  Form_Unload();
}

void GameFrame::Form_Unload() {
  // Stopped first so no clock tick reaches a game that is being torn down.
  Timer1->stop();
  closeStartJingle();
  // The jingle is closed, then released.
  mmLogin.reset();
  closeGame();
  deleteScratchFiles();
  unloadSideWindows(design_.game);
  // The same guard as the destructor, which finds the link already cleared once this has run.
  if (Modmain::game(design_.game) == this) Modmain::setGame(design_.game, nullptr);
  releaseForm();
  // The launcher comes back last, after this window has let go of its shared instance.
  showLauncher();
}

void GameFrame::paintEvent(QPaintEvent*) {
  // The stored surface image is drawn first, then the game's own controls over it; child widgets
  // paint above both.
  QPainter p(this);
  p.drawImage(0, 0, surface_.image());
  paintControls(p);
}

}  // namespace shell
