/*
 * Shows the modeless help window, which holds one read-only text. showHelp takes the single
 * instance from platform::FormInstance and shows, raises and activates it, so asking again brings
 * the open window forward. Form_Load fills the text from helpText and centres the window on
 * screen. Closing or destroying the window reports it released.
 */
#include "shell/frm_help.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

#include "platform/assets.h"
#include "platform/dialogs.h"
#include "platform/form_instance.h"
#include "shell/product_info.h"
#include "shell/twips_layout.h"

FrmHelp::FrmHelp() {
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(shell::twipsSize(6150, 6270));
  setWindowTitle(QStringLiteral("Help"));
  setWindowIcon(QIcon(platform::helpIconPath()));
  // The fixed size is set first, so rect() is the final client area and the text fills all of it.
  text1_ = new QPlainTextEdit(this);
  text1_->setGeometry(rect());
  text1_->setReadOnly(true);
  // The scroll bar is always shown, whatever the text's length.
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

FrmHelp::~FrmHelp() { platform::FormInstance<FrmHelp>::released(this); }

void FrmHelp::showHelp() {
  FrmHelp& help = platform::FormInstance<FrmHelp>::get();
  help.show();
  help.raise();
  help.activateWindow();
}

void FrmHelp::Form_Load() {
  text1_->setPlainText(helpText());
  // The callback gets the outer size, frame included, so the whole framed window is centred.
  platform::placeByFrame(this, [this](QSize outer) { return platform::centredOnScreen(this, outer); });
}

QString FrmHelp::helpText() {
  return QStringLiteral(
             "QUORVA PUZZLE\n"
             "\n"
             "Quorva Puzzle holds two picture puzzles. Each new game takes one of the "
             "built-in pictures at random, cuts it into pieces and mixes them up; you "
             "put the picture back together. A clock counts the seconds, and a whole "
             "picture earns a score.\n"
             "\n"
             "CHOOSING A GAME\n"
             "\n"
             "The start window offers three buttons: the jigsaw puzzle, the logic "
             "puzzle and Exit. Click a puzzle to open it. When you close a puzzle "
             "window you come back to the start window.\n"
             "\n"
             "THE LOGIC PUZZLE\n"
             "\n"
             "The picture is cut into square tiles, and one tile is left blank. Slide "
             "the tiles until every tile is back in its place.\n"
             "- Click a tile next to the blank to slide it into the blank, or press an "
             "arrow key to move a tile next to the blank into it.\n"
             "- When swapping is allowed, right-click one tile and then another to "
             "exchange the two.\n"
             "- F2 starts a new game, F3 pauses and resumes, F5 shows the preview "
             "of the whole picture.\n"
             "\n"
             "THE JIGSAW PUZZLE\n"
             "\n"
             "The picture is cut into pieces that lie scattered over the window. Fit "
             "them together: a piece dropped close to its place beside a neighbour "
             "joins it. The puzzle is solved when all pieces form one picture.\n"
             "- Drag a piece with the left mouse button.\n"
             "- When turning is on, right-click a piece to turn it a quarter turn.\n"
             "- F2 starts a new game, F3 pauses and resumes, F5 shows the preview "
             "of the whole picture.\n"
             "\n"
             "In both puzzles a right click on a free part of the window opens the "
             "game menu, and the small toolbar offers the same commands.\n"
             "\n"
             "SUPPORT AND QUESTIONS\n"
             "\n"
             "Web: %1\n"
             "Email: %2\n")
      .arg(Modmain::WebAddress(), Modmain::MailAddress());
}

void FrmHelp::closeEvent(QCloseEvent* event) {
  // QWidget's handler accepts the close, so every close releases the instance.
  QWidget::closeEvent(event);
  platform::FormInstance<FrmHelp>::released(this);
}
