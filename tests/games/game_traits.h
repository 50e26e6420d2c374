#pragma once
// What the tests of the shared game frame need to know of each game: its
// windows, how the launcher opens it, its settings line, and the few things its
// own game shows differently.
#include <gtest/gtest.h>

#include <QAction>
#include <QByteArray>
#include <QColor>
#include <QLabel>
#include <QMenu>
#include <QString>
#include <string>
#include <type_traits>
#include <vector>

#include "jigsaw/window/eyes_game_peer.h"
#include "jigsaw/window/open_jigsaw_game.h"
#include "logic/window/logic_game_peer.h"
#include "logic/window/open_logic_game.h"
#include "platform/colors.h"
#include "shell/frm_eyes_preview.h"
#include "shell/frm_jigsawtool.h"
#include "shell/frm_logic_preview.h"
#include "shell/frm_tool.h"
#include "shell/game_links.h"
#include "shell/modmain.h"
#include "support/ui_helpers.h"

namespace games {

// The places of the windows 1..count of a control array.
template <class Boxes>
std::vector<QPoint> placesOf(const Boxes& boxes, int count) {
  std::vector<QPoint> places;
  for (int i = 1; i <= count; ++i) places.push_back(boxes[i] ? boxes[i]->pos() : QPoint(-1, -1));
  return places;
}

struct Jigsaw {
  using Window = Frm_EyesGame;
  using Toolbar = Frm_jigsawtool;
  using Preview = Frm_EyesPreview;

  static constexpr int launcherButton = 0;
  static QWidget* openFromLauncher() { return OpenJigsawGame(); }
  static constexpr const char* title = "Quorva Jigsaw Puzzle";
  static constexpr bool fixedBorder = false;  // the player cannot resize the window
  static constexpr const char* menuTitle = "Jigsaw puzzle";
  static QMenu* menu(const Window& w) { return w.mnu_eyesgame; }
  static QAction* colourItem(const Window& w) { return w.mnu_eyescolor; }
  static GameWindow* registered() { return Modmain::jigsawGame(); }
  // A sound only this game names at load.
  static const QString& ownSound() { return Modmain::SoundRotate; }
  static constexpr const char* ownSoundFile = "sound/rotate.wav";

  // Every draw 0.15: picture 1 (800 x 600), jingle 0, level and cut-mode digits 0.
  static std::vector<double> draws() { return {0.15}; }
  // A settings read with a file draws the level and the cut-mode digit afresh.
  static constexpr const char* settingsDraws = "rr";

  // Its background code as stored: the game's letter, the texture (01), the colour number.
  static constexpr const char* code = "E0132768";
  // Its line in the settings file, and as the window holds it once read.
  static QByteArray storedLine(const QByteArray& background = code, char sound = '1') {
    return "G1,B" + background + ",D1,R0,M0,S" + sound + ",P3,";
  }
  static QString lineRead(const QByteArray& background = code) { return "G1,B" + background + ",D0,R0,M0,S1,P3,"; }
  static constexpr const char* defaultLine = "G1,BE0132768,D0,R0,M0,S1,P0,";
  // The settings file after a rewrite of its own line (below).
  static QByteArray rewritten(const QByteArray& ownLine);
  static constexpr const char* tileFile = "bakdatae";
  static QColor plainBackground() { return platform::colorFromNumber(0x404040); }
  // The labels in the settings colour.
  static std::vector<QLabel*> counters(const Window& w) { return {w.LblTime}; }

  static void expectFirstGame(const Window& w) {
    EXPECT_TRUE(w.Pic_show[jigsaw::WholePictureBox]->hasPicture());
  }
  static void setClock(Window& w, int seconds) { EyesGamePeer::clockAt(w, seconds); }
  static void endGame(Window& w) { EyesGamePeer::finish(w); }
  static std::vector<QPoint> places(const Window& w) { return placesOf(w.Pic_show, w.model().PieceNum()); }
  // A piece lifted, its drag frame shown.
  static void takeHold(Window& w) { w.Pic_show_MouseDown(1, jigsaw::LeftButton, 0, 0, 0); }
  static ::testing::AssertionResult holds(const Window& w, bool held) {
    if (w.model().blnDrag() == held && w.Shape1.visible == held) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "lifted " << w.model().blnDrag() << ", frame " << w.Shape1.visible;
  }
  // Where the scripted scatter puts no piece.
  static QPoint freeSpot(const Window&) { return {500, 400}; }
};

struct Logic {
  using Window = Frm_LogicGame;
  using Toolbar = Frm_tool;
  using Preview = Frm_LogicPreview;

  static constexpr int launcherButton = 1;
  static QWidget* openFromLauncher() { return OpenLogicGame(); }
  static constexpr const char* title = "Quorva Logic Puzzle";
  static constexpr bool fixedBorder = true;  // the player cannot resize the window
  static constexpr const char* menuTitle = "Logic Puzzle";
  static QMenu* menu(const Window& w) { return w.mnu_logicgame; }
  static QAction* colourItem(const Window& w) { return w.mnu_logiccolor; }
  static GameWindow* registered() { return Modmain::logicGame(); }
  static const QString& ownSound() { return Modmain::SoundMove; }
  static constexpr const char* ownSoundFile = "sound/move";

  // Draws in order at load: the level digit (when a settings file exists), the
  // jingle; at a new game: the picture (800 x 600), the level digit (1: N = 4),
  // the blank (8 of 16).
  static std::vector<double> draws() { return {0.15, 0.15, 0.15, 0.15, 0.5}; }
  // A settings read with a file draws the level digit afresh.
  static constexpr const char* settingsDraws = "r";

  static constexpr const char* code = "F0132768";
  static QByteArray storedLine(const QByteArray& background = code, char sound = '1') {
    return "G0,B" + background + ",D1,M1,L0,K1,S" + sound + ",";
  }
  // The level digit drawn again is 1, as stored.
  static QString lineRead(const QByteArray& background = code) { return QString::fromLatin1(storedLine(background)); }
  static constexpr const char* defaultLine = "G0,BF0132768,D1,M1,L0,K1,S1,";
  static QByteArray rewritten(const QByteArray& ownLine);
  static constexpr const char* tileFile = "bakdatal";
  static QColor plainBackground() { return platform::colorFromNumber(32768); }
  static std::vector<QLabel*> counters(const Window& w) { return {w.LblTime, w.Lblstep}; }

  static void expectFirstGame(const Window& w) {
    EXPECT_EQ(w.board().tileCount(), 16);
    EXPECT_TRUE(w.Pic_show[16]->isVisible());
  }
  static void setClock(Window& w, int seconds) { LogicGamePeer::setClock(w, seconds); }
  static void endGame(Window& w) { LogicGamePeer::endGame(w); }
  static std::vector<QPoint> places(const Window& w) { return placesOf(w.Pic_show, w.board().tileCount()); }
  // A tile picked by a right click, to be exchanged by the next.
  static void takeHold(Window& w) {
    platform::PictureBox* tile = w.Pic_show[1];
    testing_ui::mouseClickAt(tile, tile->rect().center(), Qt::RightButton);
  }
  static ::testing::AssertionResult holds(const Window& w, bool held) {
    if ((w.board().pickedIndex() != 0) == held) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "picked " << w.board().pickedIndex();
  }
  // Left of the play area.
  static QPoint freeSpot(const Window& w) { return {5, w.height() - 5}; }
};

// The settings file as both games find it: a blank line between their lines and
// a line of neither after them.
inline QByteArray storedSettings() { return Logic::storedLine() + "\r\n\r\n" + Jigsaw::storedLine() + "\r\nnote\r\n"; }

// That file rewritten with a game's own line changed: the blank line goes and an
// empty one ends the file.
inline QByteArray Jigsaw::rewritten(const QByteArray& ownLine) {
  return Logic::storedLine() + "\r\n" + ownLine + "\r\nnote\r\n\r\n";
}
inline QByteArray Logic::rewritten(const QByteArray& ownLine) {
  return ownLine + "\r\n" + Jigsaw::storedLine() + "\r\nnote\r\n\r\n";
}

using Both = ::testing::Types<Jigsaw, Logic>;

struct Names {
  template <class Game>
  static std::string GetName(int) {
    return std::is_same_v<Game, Jigsaw> ? "Jigsaw" : "Logic";
  }
};

}  // namespace games
