/*
 * Builds and runs the modal about box: a fixed-size dialog laid out in twips with the launcher
 * icon, a bold version line, two underlined labels that open the web and mail addresses, and an OK
 * button. Clicks on the two labels reach the dialog through its event filter, where shell::isClick
 * decides what counts as one click. OK and plain Escape both close it. An accepted close, like
 * destruction, reports the form released to platform::FormInstance.
 */
#include "shell/frm_about.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/assets.h"
#include "platform/dialogs.h"
#include "platform/form_instance.h"
#include "shell/form_events.h"
#include "shell/modal_dialog.h"
#include "shell/product_info.h"
#include "shell/twips_layout.h"

namespace {

// The separator's top in twips; paintEvent converts it to pixels the same way the layout does.
constexpr int SeparatorTopTwips = 1920;

// The label does nothing on a click by itself; each caller installs the dialog's event filter on
// it.
QLabel* linkLabel(QWidget* parent, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(pal);
  label->setCursor(shell::linkCursor());
  return label;
}

}  // namespace

frmAbout::frmAbout() {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Every size and position here is in twips, turned into pixels by the shell::twips helpers.
  setFixedSize(shell::twipsSize(5730, 3555));
  setModal(true);
  setWindowTitle(QStringLiteral("About Quorva Puzzle"));

  image1_ = new QLabel(this);
  image1_->setGeometry(shell::twipsRect(240, 240, 480, 480));
  image1_->setScaledContents(true);
  image1_->setPixmap(QPixmap(platform::launcherIconPath()));

  lblVersion_ = new QLabel(QStringLiteral("Quorva Puzzle V2.0"), this);
  lblVersion_->setGeometry(shell::twipsRect(1050, 330, 4400, 330));
  QFont bold = lblVersion_->font();
  bold.setBold(true);
  lblVersion_->setFont(bold);

  lblDisclaimer_ = linkLabel(this, Modmain::WebAddress(), shell::twipsRect(240, 2280, 3900, 285));
  lblDisclaimer_->installEventFilter(this);
  label1_ = linkLabel(this, QStringLiteral("Email: ") + Modmain::MailAddress(),
                      shell::twipsRect(240, 2700, 3900, 285));
  label1_->installEventFilter(this);

  cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
  cmdOK_->setGeometry(shell::twipsRect(4380, 2880, 1140, 420));
  // As the default button, OK takes Enter.
  cmdOK_->setDefault(true);
  connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

// Releasing here as well covers a dialog deleted without an accepted close event.
frmAbout::~frmAbout() { platform::FormInstance<frmAbout>::released(this); }

void frmAbout::showModal() { shell::execCentred(platform::FormInstance<frmAbout>::get()); }

void frmAbout::Form_Load() { setWindowIcon(QIcon(platform::launcherIconPath())); }

void frmAbout::cmdOK_Click() { close(); }

void frmAbout::Label1_Click() {
  // The desktop's handler opens it; a missing mail program is no concern of ours.
  platform::openAddress(QStringLiteral("mailto:") + Modmain::MailAddress());
}

void frmAbout::lblDisclaimer_Click() { platform::openAddress(Modmain::WebAddress()); }

// The event is never consumed here, so the labels still get their own mouse handling.
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
  if (shell::isClick(watched, event)) {
    if (watched == label1_) Label1_Click();
    if (watched == lblDisclaimer_) lblDisclaimer_Click();
  }
  return QDialog::eventFilter(watched, event);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
  // OK is the cancel button too: Escape unloads the box like a click on it.
  if (shell::isPlainEscape(event)) {
    cmdOK_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

// The line runs from 240 twips in from the left edge to the same distance in from the right, since
// right is width() minus left.
void frmAbout::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // A sunken separator: grey over white.
  const int y = platform::twipsToPixels(SeparatorTopTwips);
  const int left = platform::twipsToPixels(240);
  const int right = width() - left;
  QPainter p(this);
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  p.drawLine(left, y, right, y);
  p.setPen(QPen(Qt::white, 2));
  // The two-pixel white line sits two pixels below the one-pixel grey one.
  p.drawLine(left, y + 2, right, y + 2);
}

void frmAbout::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  // A close that something ignored leaves the instance registered.
  if (event->isAccepted()) platform::FormInstance<frmAbout>::released(this);
}
