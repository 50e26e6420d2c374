/*
 * Drives the about box and the help window through real widget events and checks their text,
 * links, closing keys, placement on screen and where keyboard focus goes afterwards. The about box
 * is always opened modally through runAbout, which hands the open dialog to a test callback and
 * unloads it, with a failure, if the callback left it open. AddressRecorder takes over the
 * desktop's URL handlers, so link clicks are recorded instead of starting other programs. The help
 * window is modeless and reached through FormInstance as a single instance. The focus test
 * registers a fake game with Modmain and must clear it before the fake goes out of scope.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "fake_game_window.h"
#include "platform/form_instance.h"
#include "shell/frm_about.h"
#include "shell/frm_help.h"
#include "shell/frm_jigsawtool.h"
#include "shell/game_links.h"
#include "shell/product_info.h"
#include "support/ui_helpers.h"

using platform::FormInstance;

namespace {

// Stands in for the desktop's browser and mail program.
class AddressRecorder : public QObject {
  Q_OBJECT
 public:
  // Registering this object for the three schemes sends each QDesktopServices::openUrl call on
  // them to the open slot for as long as the recorder lives.
  AddressRecorder() {
    for (const char* scheme : {"http", "https", "mailto"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
  }
  // Removing the handlers in the destructor keeps later tests from calling into a destroyed
  // recorder.
  ~AddressRecorder() override {
    for (const char* scheme : {"http", "https", "mailto"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  // Holds addresses in the order they were opened; the tests check both the count and the order.
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

// Opens the about box modally, lets `act` work it and reports whether it closed.
bool runAbout(const std::function<void(frmAbout&)>& act) {
  // The second lambda gets the modal widget that the first lambda opened; the cast fails if some
  // other kind of modal appeared.
  const bool shown = testing_ui::answerNextModal([] { frmAbout::showModal(); }, [&](QWidget* modal) {
    auto* about = qobject_cast<frmAbout*>(modal);
    EXPECT_TRUE(about);
    if (about) act(*about);
    // Unloading here ends the modal even when the callback did not close it, so one failing case
    // does not leave the box up for the next run.
    if (FormInstance<frmAbout>::loaded()) {
      ADD_FAILURE() << "the about box stayed open";
      FormInstance<frmAbout>::unload();
    }
  });
  // True only when the helper reported the modal and no about instance is still loaded afterwards.
  return shown && !FormInstance<frmAbout>::loaded();
}

}  // namespace

TEST(AboutBox, ShowsTheProductAndClosesByOkEnterOrEscape) {
  EXPECT_TRUE(runAbout([](frmAbout& about) {
    EXPECT_EQ(about.windowTitle(), "About Quorva Puzzle");
    EXPECT_EQ(about.lblVersion()->text(), "Quorva Puzzle V2.0");
    // The disclaimer label shows the web address itself, while Label1 puts "Email: " in front of
    // the mail address.
    EXPECT_EQ(about.lblDisclaimer()->text(), Modmain::WebAddress());
    EXPECT_EQ(about.Label1()->text(), "Email: " + Modmain::MailAddress());
    EXPECT_TRUE(about.lblDisclaimer()->font().underline());
    EXPECT_FALSE(about.windowIcon().isNull());
    EXPECT_FALSE(about.Image1()->pixmap().isNull());
    QPushButton* ok = about.cmdOK();
    testing_ui::mouseClickAt(ok, ok->rect().center());
  }));
  // Return and Escape go to the dialog widget, not to a button, so each key has to close the box
  // on its own.
  EXPECT_TRUE(runAbout([](frmAbout& about) { QTest::keyClick(&about, Qt::Key_Return); }));
  EXPECT_TRUE(runAbout([](frmAbout& about) { QTest::keyClick(&about, Qt::Key_Escape); }));
}

TEST(AboutBox, LinksGoToTheDesktopHandler) {
  AddressRecorder desktop;
  EXPECT_TRUE(runAbout([](frmAbout& about) {
    // A point 5 pixels in from each label's corner lands on its text; the recorder must get the
    // web address first, then a mailto address built from the mail address.
    testing_ui::mouseClickAt(about.lblDisclaimer(), QPoint(5, 5));
    testing_ui::mouseClickAt(about.Label1(), QPoint(5, 5));
    about.close();
  }));
  ASSERT_EQ(desktop.opened.size(), 2);
  EXPECT_EQ(desktop.opened[0], QUrl(Modmain::WebAddress()));
  EXPECT_EQ(desktop.opened[1], QUrl("mailto:" + Modmain::MailAddress()));

  // A double click opens the address once.
  desktop.opened.clear();
  EXPECT_TRUE(runAbout([](frmAbout& about) {
    QWidget* link = about.lblDisclaimer();
    // The double click is sent to the window at the label's position mapped into dialog
    // coordinates, so the label gets the full press, release and double-click sequence, and only
    // one open may come of it.
    QTest::mouseDClick(about.windowHandle(), Qt::LeftButton, {}, link->mapTo(&about, QPoint(5, 5)));
    QCoreApplication::processEvents();
    about.close();
  }));
  EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl(Modmain::WebAddress())});
}

// Checks that the help window is modeless, that its text holds the expected sections, and that a
// second showHelp reuses the same instance.
TEST(HelpWindow, OneModelessWindowWithTheHelpText) {
  FrmHelp::showHelp();
  FrmHelp* first = FormInstance<FrmHelp>::peek();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(first->isModal());
  EXPECT_EQ(first->windowTitle(), "Help");
  // The text control must fill the whole client area of the window.
  EXPECT_EQ(first->Text1()->geometry(), first->rect());
  EXPECT_EQ(first->Text1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

  // Sections in order, the keys and the support addresses.
  const QString text = first->Text1()->toPlainText();
  // Each heading must come after the previous one. Starting at 0 also requires the first heading
  // to sit past index 0, and a missing heading gives -1, which fails.
  qsizetype at = 0;
  for (const char* heading : {"CHOOSING A GAME", "THE LOGIC PUZZLE", "THE JIGSAW PUZZLE",
                              "SUPPORT AND QUESTIONS"}) {
    const qsizetype next = text.indexOf(QLatin1String(heading));
    EXPECT_GT(next, at) << heading;
    at = next;
  }
  for (const QString& word : {QString("arrow key"), QString("F2"), QString("F3"), QString("F5"),
                              QString("right-click"), Modmain::WebAddress(), Modmain::MailAddress()})
    EXPECT_TRUE(text.contains(word)) << word.toStdString();

  // Hiding keeps the instance loaded, so the second showHelp has to show the same window again
  // rather than create a new one.
  first->hide();
  FrmHelp::showHelp();
  EXPECT_EQ(FormInstance<FrmHelp>::peek(), first);
  EXPECT_TRUE(first->isVisible());

  // Closing unloads the instance. Flushing the posted deferred deletes makes the window go before
  // the next test starts.
  first->close();
  EXPECT_FALSE(FormInstance<FrmHelp>::loaded());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

#include "about_help_test.moc"

// Centred by the whole frame on the available screen, not by the client area.
static void expectCentredByFrame(const QWidget& window) {
  // The frame geometry includes the title bar and borders, unlike size().
  const QRect frame = window.frameGeometry();
  const QPoint centre = window.screen()->availableGeometry().center();
  // If the frame and client sizes were equal, centring by frame and by client area would look the
  // same, so this check fails on a platform that draws no frames.
  EXPECT_NE(frame.size(), window.size()) << "this platform draws frames, so the test can tell";
  // One pixel of slack allows for rounding when an odd width or height is halved.
  EXPECT_LE(std::abs(frame.center().x() - centre.x()), 1);
  EXPECT_LE(std::abs(frame.center().y() - centre.y()), 1);
}

TEST(AboutBox, OpensCentredAndHandsTheKeysBackToTheGame) {
  // The about box opened from a toolbar: afterwards the game's keys must work at
  // once, so the game window, not the toolbar, takes the keyboard back.
  FakeGameWindow game;
  // StrongFocus lets the game widget take keyboard focus, so focusWidget can report it afterwards.
  game.widget.setFocusPolicy(Qt::StrongFocus);
  game.widget.show();
  Modmain::setJigsawGame(&game);
  Frm_jigsawtool& tool = FormInstance<Frm_jigsawtool>::get();
  tool.show();
  tool.activateWindow();
  // The toolbar must be the active window before the about box opens, so the later checks show
  // focus moving to the game rather than back to the toolbar.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));

  EXPECT_TRUE(runAbout([](frmAbout& about) {
    expectCentredByFrame(about);
    about.close();
  }));
  EXPECT_TRUE(QTest::qWaitForWindowActive(&game.widget));
  EXPECT_EQ(QApplication::focusWidget(), &game.widget);

  // Unloading the toolbar and clearing the game pointer means nothing keeps a reference to the
  // fake, which lives on the stack.
  FormInstance<Frm_jigsawtool>::unload();
  Modmain::setJigsawGame(nullptr);
}

TEST(HelpWindow, OpensCentredByItsFrame) {
  FrmHelp::showHelp();
  FrmHelp* help = FormInstance<FrmHelp>::peek();
  ASSERT_TRUE(help);
  // The frame geometry is only reliable once the window is exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  expectCentredByFrame(*help);
  FormInstance<FrmHelp>::unload();
}
