/*
 * Exercises the launcher window FrmLogin with a recording sound backend and scripted random
 * numbers. Loading it sets the sound paths and plays one jingle once the window is on screen.
 * Hovering its three image buttons swaps in highlighted pictures. Buttons 0 and 1 call the game
 * openers registered for them and hide the launcher, while button 2 or the close box unloads it
 * and closes the jingle device. Each test gets a fresh app folder. TearDown clears the openers and
 * deletes any launcher still loaded, so no test sees another's state.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "platform/form_instance.h"
#include "shell/frm_login.h"
#include "shell/modmain.h"
#include "support/recording_sound_backend.h"
#include "support/scripted_random.h"
#include "support/ui_helpers.h"
#include "support/app_folder.h"

using platform::FormInstance;

namespace {

class LauncherTest : public AppFolderTest {
 protected:
  void TearDown() override {
    // Clearing both openers keeps lambdas that captured this test's locals from being called
    // later.
    for (int i : {0, 1}) FrmLogin::setGameOpener(i, {});
    // The launcher can still be loaded but hidden after a game opened, so it is deleted here.
    if (FrmLogin* login = FormInstance<FrmLogin>::peek()) delete login;
    AppFolderTest::TearDown();
  }

  FrmLogin& openLauncher() {
    FrmLogin& login = FormInstance<FrmLogin>::get();
    login.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&login));
    // The jingle starts once the launcher is on screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return login.mmLogin() != nullptr; }));
    return login;
  }

  static bool bordered(const FrmLogin& login, int i) {
    return login.Image1(i)->frameShape() == QFrame::Box;
  }
  static QImage shown(const FrmLogin& login, int i) { return login.Image1(i)->pixmap().toImage(); }

  platform::RecordingSoundBackend sound;
};

}  // namespace

TEST_F(LauncherTest, LoadFillsSoundPathsAndPlaysOneOfFourJingles) {
  // The single scripted draw 0.8 is the one that picks the jingle; the login3.wav expected below
  // goes with that value.
  platform::ScriptedRandom script({0.8});
  FrmLogin& login = openLauncher();
  EXPECT_EQ(Modmain::SoundLogin, dir.path() + "/sound/login");
  EXPECT_EQ(Modmain::SoundRotate, dir.path() + "/sound/rotate.wav");
  EXPECT_EQ(script.log(), "Rr");  // reseed, then one draw
  const QStringList log = sound.log();
  // Exactly two sound commands are expected, an open followed by a play, which rules out a second
  // jingle.
  ASSERT_EQ(log.size(), 2);
  EXPECT_TRUE(log[0].startsWith("Open " + dir.path() + "/sound/login3.wav ALIAS wav")) << log[0].toStdString();
  EXPECT_TRUE(log[0].endsWith(" TYPE Waveaudio wait"));
  EXPECT_TRUE(log[1].startsWith("Play wav"));
  EXPECT_FALSE(login.blnButtonsReset);
}

TEST_F(LauncherTest, HoverHighlightsOneButtonAtATime) {
  FrmLogin& login = openLauncher();
  const QImage normal0 = shown(login, 0);
  testing_ui::mouseMoveTo(login.Image1(0), {20, 20});
  EXPECT_TRUE(bordered(login, 0));
  EXPECT_NE(shown(login, 0), normal0);  // the red hover picture
  EXPECT_FALSE(login.blnButtonsReset);

  // Straight to the next button: the old one is restored.
  testing_ui::mouseMoveTo(login.Image1(1), {30, 30});
  EXPECT_FALSE(bordered(login, 0));
  EXPECT_EQ(shown(login, 0), normal0);
  EXPECT_TRUE(bordered(login, 1));

  // Over the background: everything back to normal, once.
  testing_ui::mouseMoveTo(&login, {login.width() - 5, 5});
  // blnButtonsReset records that the reset has run, so more moves over the background do not
  // repeat it; entering a button clears it again.
  EXPECT_TRUE(login.blnButtonsReset);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(bordered(login, i));
  testing_ui::mouseMoveTo(login.Image1(2), {5, 5});
  EXPECT_TRUE(bordered(login, 2));
  EXPECT_FALSE(login.blnButtonsReset);
}

TEST_F(LauncherTest, GameButtonsOpenTheirGameAndHideTheLauncher) {
  FrmLogin& login = openLauncher();
  // No game window yet: the button opens nothing and the launcher stays.
  testing_ui::mouseClickAt(login.Image1(1), {10, 10});
  EXPECT_TRUE(login.isVisible());

  QWidget game;
  int opened = -1;
  FrmLogin::setGameOpener(0, [&] {
    opened = 0;
    game.show();
    return &game;
  });
  FrmLogin::setGameOpener(1, [&] {
    opened = 1;
    game.show();
    return &game;
  });
  for (int index : {0, 1}) {
    login.show();
    testing_ui::mouseClickAt(login.Image1(index), {10, 10});
    EXPECT_EQ(opened, index);
    EXPECT_FALSE(login.isVisible());
    // The same instance is still registered while hidden, so showing it again does not rebuild it.
    EXPECT_EQ(FormInstance<FrmLogin>::peek(), &login);  // hidden, still loaded
    // The launcher's jingle device goes, so no later player can collide with its alias.
    EXPECT_TRUE(sound.log().last().startsWith("Close wav")) << sound.log().last().toStdString();
  }
  // A right click is no click.
  login.show();
  opened = -1;
  // Only the left button opens a game.
  testing_ui::mouseClickAt(login.Image1(0), {10, 10}, Qt::RightButton);
  EXPECT_EQ(opened, -1);
  EXPECT_TRUE(login.isVisible());

  // A double click opens the game once, as a single click does.
  int opens = 0;
  // This opener does not show the game, because only the number of calls is checked.
  FrmLogin::setGameOpener(0, [&] {
    ++opens;
    return &game;
  });
  // The double click goes through the window handle at the button's mapped position, so the button
  // gets the whole event sequence.
  QTest::mouseDClick(login.windowHandle(), Qt::LeftButton, {}, login.Image1(0)->mapTo(&login, QPoint(10, 10)));
  QCoreApplication::processEvents();
  EXPECT_EQ(opens, 1);
}

TEST_F(LauncherTest, ExitButtonAndCloseBoxUnloadAndCloseTheJingle) {
  for (bool viaButton : {true, false}) {
    sound.clear();
    FrmLogin& login = openLauncher();
    // QPointer turns null when the launcher is deleted, which shows the unload really freed the
    // window.
    QPointer<FrmLogin> guard(&login);
    if (viaButton)
      testing_ui::mouseClickAt(login.Image1(2), {10, 10});
    else
      login.close();
    QApplication::processEvents();
    EXPECT_FALSE(FormInstance<FrmLogin>::loaded());
    const QStringList log = sound.log();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().startsWith("Close wav")) << log.last().toStdString();
    // The launcher is deleted through a posted deferred delete, so pending deletes are flushed
    // before the guard is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
  }
}

TEST_F(LauncherTest, AJingleWaitingForTheScreenNeverStartsAfterTheLauncherCloses) {
  FrmLogin& login = FormInstance<FrmLogin>::get();
  login.show();
  // Closing before events are processed means the queued start of the jingle finds the launcher
  // gone, so no sound command may be recorded.
  login.close();  // before the event loop has run
  QApplication::processEvents();
  EXPECT_TRUE(sound.log().isEmpty()) << sound.log().join('\n').toStdString();
}

TEST_F(LauncherTest, BuiltInPicturesHaveTheirSizes) {
  FrmLogin& login = openLauncher();
  const QSize sizes[] = {{600, 450}, {800, 600}, {450, 600}, {600, 450}, {600, 432},
                         {600, 458}, {600, 450}, {600, 450}, {600, 450}, {600, 450}};
  for (int k = 0; k < FrmLogin::PictureCount; ++k) EXPECT_EQ(login.Image3(k).size(), sizes[k]) << k;
  // Index 10, one past the table, and index -1 both give a null image.
  EXPECT_TRUE(login.Image3(10).isNull());
  EXPECT_TRUE(login.Image3(-1).isNull());
}
