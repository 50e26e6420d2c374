/*
 * Builds the floating toolbar shared by both games: ten labels placed from twips, three of them
 * hidden, each turning red under the mouse and, when clicked, running the game's menu command of
 * its own index through PMenu. A Design supplies what differs per toolbar, including the callback
 * that finds the game window. That callback is asked again on each use and may return null, so
 * every command first checks for a game. Form_Load raises Modmain::blnToolOpen and places the
 * window beside the game; closing lowers the flag once through Form_Unload and then hands teardown
 * to the subclass's releaseInstance.
 */
#include "shell/toolbar_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include "platform/dialogs.h"
#include "platform/units.h"
#include "shell/form_events.h"
#include "shell/game_window.h"
#include "shell/modmain.h"
#include "shell/twips_layout.h"

namespace {

constexpr int ClientWidthTwips = 1335;
constexpr int LabelLeftTwips = 75;
constexpr int LabelWidthTwips = 1185;
constexpr int LabelHeightTwips = 285;
// Tops of labels 0..8; the hidden 5..7 stand under label 4. Label 9 differs per toolbar.
constexpr int LabelTopsTwips[ToolbarWindow::LabelCount - 1] = {105, 495, 885, 1260, 1650,
                                                               1650, 1650, 1650, 2025};
// A caption's index is also the command number LblMenu_Click passes to PMenu, so index 3 is the
// sound item whose text showSoundCaption replaces.
constexpr const char* Captions[ToolbarWindow::LabelCount] = {
    "Restart", "Pause", "Preview", "Close Sound", "Backcolor",
    "Open Pic.", "Option", "ScoreBoard", "About", "Exit"};

// The scroll-bar colour of the classic system scheme.
const QColor ScrollBarColor(200, 200, 200);

}  // namespace

ToolbarWindow::ToolbarWindow(const Design& design) : design_(design) {
  platform::makeTopmostToolWindow(this);
  setFixedSize(shell::twipsSize(ClientWidthTwips, design.heightTwips));
  setMouseTracking(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ScrollBarColor);
  setPalette(pal);
  setAutoFillBackground(true);

  const QCursor cursor = shell::linkCursor();
  for (int i = 0; i < LabelCount; ++i) {
    auto* label = new QLabel(QString::fromLatin1(Captions[i]), this);
    const bool last = i == LabelCount - 1;
    label->setGeometry(shell::twipsRect(last ? design.lastLabelLeftTwips : LabelLeftTwips,
                                        last ? design.lastLabelTopTwips : LabelTopsTwips[i],
                                        LabelWidthTwips, LabelHeightTwips));
    label->setMouseTracking(true);
    label->setCursor(cursor);
    // Sends the label's mouse moves and clicks through eventFilter, which finds the label's index
    // by comparing it with each entry of lblMenu_.
    label->installEventFilter(this);
    // The open-picture, option and score-board commands have no label shown.
    label->setVisible(i < 5 || i > 7);
    lblMenu_[static_cast<std::size_t>(i)] = label;
  }
  // Index -1 matches no label, so every caption starts black.
  setLabelColors(-1);
}

QLabel* ToolbarWindow::LblMenu(int index) const {
  return index >= 0 && index < LabelCount ? lblMenu_[static_cast<std::size_t>(index)] : nullptr;
}

void ToolbarWindow::Form_Load() {
  Modmain::blnToolOpen = true;
  platform::keepOnTop(this);
  GameWindow* game = design_.game ? design_.game() : nullptr;
  if (!game) return;
  const QRect g = game->geometryTwips();
  const bool besideGameRight = design_.besideGameRight;
  // Places in twips, by the outer frames of both windows.
  platform::placeByFrame(this, [g, besideGameRight](QSize outer) {
    const int widthTwips = platform::pixelsToTwips(outer.width());
    const int left = besideGameRight ? g.x() + g.width() - widthTwips : g.x();
    const int top = besideGameRight ? g.y() : g.y() + 1500;
    return QPoint(platform::twipsToPixels(left), platform::twipsToPixels(top));
  });
  showSoundCaption(game->soundCaption());
}

void ToolbarWindow::showSoundCaption(const QString& caption) { LblMenu(3)->setText(caption); }

void ToolbarWindow::LblMenu_Click(int index) {
  GameWindow* game = design_.game ? design_.game() : nullptr;
  if (!game) return;
  // The command may close the game window and with it this toolbar.
  QPointer<ToolbarWindow> self(this);
  // Any exception from the command is dropped here, so the caption refresh below still runs.
  try {
    game->PMenu(index);
  } catch (...) {
  }
  // Only command 3 changes the sound caption, and it is refreshed only while this toolbar still
  // exists; the game is looked up again because the command may have closed it.
  if (index != 3 || !self) return;
  if (GameWindow* after = design_.game()) showSoundCaption(after->soundCaption());
}

void ToolbarWindow::LblMenu_MouseMove(int index) { setLabelColors(index); }

void ToolbarWindow::Form_MouseMove() {
  setLabelColors(-1);
  activateWindow();
}

void ToolbarWindow::Form_Unload() {
  // The flag turns a second call into a no-op, so the open flag is cleared only once.
  if (unloaded_) return;
  unloaded_ = true;
  Modmain::blnToolOpen = false;
}

void ToolbarWindow::setLabelColors(int redIndex) {
  for (int i = 0; i < LabelCount; ++i) {
    QLabel* label = lblMenu_[static_cast<std::size_t>(i)];
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, i == redIndex ? QColor(255, 0, 0) : QColor(0, 0, 0));
    label->setPalette(pal);
  }
}

bool ToolbarWindow::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < LabelCount; ++i) {
    if (watched != lblMenu_[static_cast<std::size_t>(i)]) continue;
    if (event->type() == QEvent::MouseMove) {
      // Handled here: left to the label it would reach the toolbar's background too.
      LblMenu_MouseMove(i);
      return true;
    }
    if (shell::isClick(watched, event)) {
      LblMenu_Click(i);
      return true;
    }
    // A label's other events fall through to the base filter.
    break;
  }
  return QWidget::eventFilter(watched, event);
}

void ToolbarWindow::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  Form_MouseMove();
}

void ToolbarWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // The frame is inset 15 twips from the left and top and 30 from the right of the 1335-twip
  // client, with light top and left lines against dark right and bottom lines, each 3 pixels wide.
  const int left = platform::twipsToPixels(15);
  const int top = platform::twipsToPixels(15);
  const int right = platform::twipsToPixels(1305);
  const int bottom = platform::twipsToPixels(design_.frameBottomTwips);
  QPainter p(this);
  p.setPen(QPen(design_.lightEdges, 3));
  p.drawLine(left, top, left, bottom);
  p.drawLine(left, top, right, top);
  p.setPen(QPen(design_.darkEdges, 3));
  p.drawLine(right, top, right, bottom);
  p.drawLine(left, bottom, right, bottom);
}

void ToolbarWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  Form_Unload();
  // Teardown of the instance is left to the subclass, after the open flag has been cleared.
  releaseInstance();
}
