#pragma once
// The logic window as a player meets it: opened the way the launcher opens it,
// in a program folder of its own, with a silent sound backend and a scripted
// random source.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <optional>
#include <vector>

#include "logic/window/frm_logic_game.h"
#include "logic/window/logic_game_peer.h"
#include "logic/window/open_logic_game.h"
#include "platform/form_instance.h"
#include "platform/sound.h"
#include "platform/units.h"
#include "shell/frm_login.h"
#include "support/app_folder.h"
#include "support/form_cleanup.h"
#include "support/recording_sound_backend.h"
#include "support/scripted_random.h"
#include "support/ui_helpers.h"

class LogicGameTest : public AppFolderTest {
 protected:
  using Peer = LogicGamePeer;

  void SetUp() override {
    AppFolderTest::SetUp();
    // The launcher stays loaded while a game runs; hidden, it plays no jingle
    // and draws no number.
    platform::FormInstance<FrmLogin>::get();
    // Draws in order at load: the level digit (when a settings file exists),
    // the jingle; at a new game: the picture (800 x 600), the level digit (1:
    // N = 4), the blank (8 of 16).
    scriptDraws({0.15, 0.15, 0.15, 0.15, 0.5});
  }

  void scriptDraws(std::vector<double> values) {
    script.reset();
    script.emplace(std::move(values));
  }

  void TearDown() override {
    testing_ui::closeAndUnload<Frm_LogicGame, FrmLogin>();
    AppFolderTest::TearDown();
  }

  // Loaded but not shown, so no game starts behind the test's back.
  Frm_LogicGame& load() { return platform::FormInstance<Frm_LogicGame>::get(); }

  // The way the launcher opens it, with the first game started.
  Frm_LogicGame& open() {
    auto* game = static_cast<Frm_LogicGame*>(OpenLogicGame());
    game->Form_Activate();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(game));
    return *game;
  }

  static platform::PictureBox* tile(const Frm_LogicGame& g, int i) { return g.Pic_show[i]; }

  // Clicks through the window system, so the tile under the pointer takes it.
  static void clickTile(const Frm_LogicGame& g, int i, Qt::MouseButton button = Qt::LeftButton) {
    platform::PictureBox* t = tile(g, i);
    ASSERT_TRUE(t && t->isVisible()) << i;
    testing_ui::mouseClickAt(t, t->rect().center(), button);
  }

  static void press(Frm_LogicGame& g, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    bool autoRepeat = false) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(&g, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(&g, &up);
  }

  // The tile standing in home cell `cell`, by its place on the window.
  static int tileInCell(Frm_LogicGame& g, int cell) {
    logic::TileBoard& b = Peer::board(g);
    for (int i = 1; i <= b.tileCount(); ++i)
      if (b.rowOf(i) * b.gridSize() + b.columnOf(i) == cell - 1) return i;
    return 0;
  }

  // A neighbour of the blank on the board, 0 when none in that direction.
  static int neighbour(Frm_LogicGame& g, int dRow, int dColumn) {
    logic::TileBoard& b = Peer::board(g);
    const int n = b.gridSize();
    const int r = b.rowOf(b.blankIndex()) + dRow;
    const int c = b.columnOf(b.blankIndex()) + dColumn;
    if (r < 0 || r >= n || c < 0 || c >= n) return 0;
    return tileInCell(g, r * n + c + 1);
  }

  static QPoint pixelPlace(Frm_LogicGame& g, int i) {
    const logic::TileBoard& b = Peer::board(g);
    return logic::pixelRect({b.place(i).left, b.place(i).top, b.tileW(), b.tileH()}).topLeft();
  }

  using MessageSeen = testing_ui::MessageSeen;

  static MessageSeen answerMessage(const std::function<void()>& action, const QString& button) {
    return testing_ui::answerMessage(action, button);
  }

  // The same, the box's text alone.
  static QString answerBox(const std::function<void()>& action, const QString& button) {
    return answerMessage(action, button).text;
  }

  // Everything home except the blank and tile `other`, which stand in each
  // other's cells: one slide of `other` wins.
  static void oneSlideFromWhole(Frm_LogicGame& g, int other) {
    logic::TileBoard& b = Peer::board(g);
    for (int i = 1; i <= b.tileCount(); ++i) Peer::put(g, i, i);
    Peer::put(g, b.blankIndex(), other);
    Peer::put(g, other, b.blankIndex());
  }

  // A tile whose home is beside the blank's home.
  static int besideBlank(const Frm_LogicGame& g) {
    const int blank = g.board().blankIndex();
    const int n = g.board().gridSize();
    return blank % n != 0 ? blank + 1 : blank - 1;
  }

  int moveSounds() const {
    int count = 0;
    for (const QString& entry : sound.log())
      if (entry.startsWith("playSoundOnce " + path("sound/move"))) ++count;
    return count;
  }

  platform::RecordingSoundBackend sound;
  std::optional<platform::ScriptedRandom> script;
};
