#include "shell/frm_login.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <map>

#include "platform/assets.h"
#include "platform/colors.h"
#include "platform/form_instance.h"
#include "platform/trace.h"
#include "platform/units.h"
#include "shell/form_events.h"
#include "shell/mmedia.h"
#include "shell/modmain.h"
#include "shell/product_info.h"
#include "shell/twips_layout.h"

using platform::twipsToPixels;

namespace {

std::map<int, FrmLogin::GameOpener>& openers() {
  static std::map<int, FrmLogin::GameOpener> o;
  return o;
}

// Design positions of the three buttons, in twips.
constexpr QPoint ButtonTwips[3] = {{240, 360}, {240, 2505}, {6885, 5145}};

}  // namespace

FrmLogin::FrmLogin() {
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  setFixedSize(twipsToPixels(9120), twipsToPixels(5910));
  setWindowTitle(Modmain::WebAddress());
  setWindowIcon(QIcon(platform::launcherIconPath()));
  setMouseTracking(true);
  background_.load(platform::launcherBackgroundPath());
  for (int i = 0; i < platform::LauncherButtonCount; ++i)
    image2_[static_cast<std::size_t>(i)].load(platform::launcherButtonPath(i));

  const QCursor pointer = shell::linkCursor();
  for (int i = 0; i < 3; ++i) {
    auto* button = new QLabel(this);
    button->setMouseTracking(true);
    button->setCursor(pointer);
    button->installEventFilter(this);
    image1_[static_cast<std::size_t>(i)] = button;
    showButton(i, i, false);
  }
}

FrmLogin::~FrmLogin() { platform::FormInstance<FrmLogin>::released(this); }

QImage FrmLogin::Image3(int k) const {
  if (k < 0 || k >= PictureCount) return {};
  // Decoded when asked for: the launcher opens at once, and a game needs one
  // picture at a time, so only the last one is kept decoded.
  if (lastPicture_ != k || decoded_.isNull()) {
    decoded_ = QImage(platform::builtInPicturePath(k));
    lastPicture_ = k;
  }
  return decoded_;
}

void FrmLogin::setGameOpener(int index, GameOpener opener) { openers()[index] = std::move(opener); }

void FrmLogin::Form_Load() {
  blnButtonsReset = false;
  Modmain::FillSoundPaths();
}

void FrmLogin::playJingleOnce() {
  if (jinglePlayed_) return;
  jinglePlayed_ = true;
  mmLogin_ = playStartJingle();
}

void FrmLogin::showButton(int index, int pictureIndex, bool border) {
  QLabel* button = image1_[static_cast<std::size_t>(index)];
  const QPixmap& picture = image2_[static_cast<std::size_t>(pictureIndex)];
  button->setPixmap(picture);
  // The picture keeps its place; a border is drawn one pixel around it.
  QRect place(shell::twipsPoint(ButtonTwips[index]), picture.isNull() ? QSize(1, 1) : picture.size());
  if (border) {
    place.adjust(-1, -1, 1, 1);
    button->setFrameStyle(QFrame::Box | QFrame::Plain);
    button->setLineWidth(1);
  } else {
    button->setFrameStyle(QFrame::NoFrame);
  }
  button->setGeometry(place);
  button->setProperty("bordered", border);
}

void FrmLogin::resetButtons() {
  for (int i = 0; i < 3; ++i) showButton(i, i, false);
}

void FrmLogin::Image1_MouseMove(int index) {
  if (image1_[static_cast<std::size_t>(index)]->property("bordered").toBool()) return;
  blnButtonsReset = false;
  resetButtons();
  showButton(index, index + 3, true);
}

void FrmLogin::Form_MouseMove() {
  if (blnButtonsReset) return;
  blnButtonsReset = true;
  resetButtons();
}

void FrmLogin::Image1_Click(int index) {
  if (index == 0 || index == 1) {
    auto it = openers().find(index);
    // Until a game window exists its button opens nothing, and the launcher stays.
    QWidget* game = (it != openers().end() && it->second) ? it->second() : nullptr;
    if (!game) return;
    setVisible(false);
    // The game has its own jingle. A device left open would keep its alias, the
    // file ending and the minute, for the whole run, and a game's player opened in
    // that minute of a later hour would fail and play the launcher's jingle.
    if (mmLogin_) mmLogin_->mmClose();
    return;
  }
  close();
}

void FrmLogin::mouseMoveEvent(QMouseEvent* event) {
  Form_MouseMove();
  QWidget::mouseMoveEvent(event);
}

bool FrmLogin::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < 3; ++i) {
    if (watched != image1_[static_cast<std::size_t>(i)]) continue;
    switch (event->type()) {
      case QEvent::MouseMove:
        Image1_MouseMove(i);
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
        // A double click opens a game once, as a single click does.
        if (shell::isClick(watched, event) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
          Image1_Click(i);
        return true;
      default:
        return false;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FrmLogin::Form_Unload() {
  jinglePlayed_ = true;  // a jingle still waiting to start never starts
  if (mmLogin_) mmLogin_->mmClose();
  platform::FormInstance<FrmLogin>::released(this);
  // Closing the launcher ends the program, help window and all.
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

void FrmLogin::closeEvent(QCloseEvent* event) {
  event->accept();
  Form_Unload();
}

void FrmLogin::paintEvent(QPaintEvent*) {
  // The jingle starts once the launcher is on screen: setting up the sound
  // output can take a while, and the window should not wait for it.
  if (!jinglePlayed_) {
    platform::trace("launcher painted");
    QTimer::singleShot(0, this, &FrmLogin::playJingleOnce);
  }
  QPainter p(this);
  p.fillRect(rect(), platform::colorFromNumber(0xFF8080));
  if (!background_.isNull()) p.drawPixmap(0, 0, background_);
}
