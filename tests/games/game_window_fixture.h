#pragma once
// Either game window as a player meets it, in a program folder of its own, with
// a silent sound backend and the game's scripted random source. Typed tests run
// each case once per game; the game's differences come from its traits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "game_traits.h"
#include "platform/form_instance.h"
#include "platform/units.h"
#include "shell/frm_color.h"
#include "shell/frm_help.h"
#include "shell/frm_login.h"
#include "support/app_folder.h"
#include "support/form_cleanup.h"
#include "support/recording_sound_backend.h"
#include "support/scripted_random.h"
#include "support/ui_helpers.h"

namespace games {

using platform::FormInstance;

inline const QString NewGameQuestion = QStringLiteral("Another new game?");

// A key pressed and let go as the window system sends them: the jigsaw acts as it
// is let go, the logic game as it goes down.
inline void key(QWidget& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
  QKeyEvent down(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
  QApplication::sendEvent(&w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
  QApplication::sendEvent(&w, &up);
}

// Runs action and answers its message box; its text, "<no box>" when none opened.
inline QString answerBox(const std::function<void()>& action, const QString& button, int waitMs = 2000) {
  return testing_ui::answerMessage(action, button, waitMs).text;
}

// The window's outer size on this screen: 10 twips narrower, 600 twips lower.
inline QSize screenLessMargins() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  return {platform::twipsToPixels(screen.width() * 15 - 10), platform::twipsToPixels(screen.height() * 15 - 600)};
}

template <class Game>
class GameWindowTest : public AppFolderTest {
 protected:
  using Window = typename Game::Window;

  void SetUp() override {
    AppFolderTest::SetUp();
    // The launcher stays loaded while a game runs; hidden, it plays no jingle
    // and draws no number.
    FormInstance<FrmLogin>::get();
  }

  void TearDown() override {
    testing_ui::closeAndUnload<Window, FrmLogin, Frm_color, FrmHelp>();
    AppFolderTest::TearDown();
  }

  // Loaded but not shown, so no game starts behind the test's back.
  Window& load() { return FormInstance<Window>::get(); }

  // The way the launcher opens it, with the first game started.
  Window& open() {
    auto* game = static_cast<Window*>(Game::openFromLauncher());
    game->Form_Activate();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(game));
    return *game;
  }

  // The clock run out: the tick that shows 9999, its message answered.
  static void runOutOfTime(Window& w) {
    Game::setClock(w, 9998);
    answerBox([&] { w.Timer1_Timer(); }, "OK");
  }

  static bool paused(const Window& w) { return w.model().play().paused(); }
  static QColor surfaceAt(const Window& w, int x, int y) { return w.surface().image().pixelColor(x, y); }

  platform::RecordingSoundBackend sound;
  platform::ScriptedRandom script{Game::draws()};
};

}  // namespace games
