// The game as a player meets it: the built program on the real X11 platform,
// window-manager-free and under openbox, driven by real X input events.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>

#include "e2e/x_session.h"

namespace {

using e2e::TopWindow;
using e2e::XSession;

// Window sizes and places the game gives its windows, in pixels (15 twips each).
constexpr QSize LauncherSize(608, 394);
constexpr QPoint JigsawButton(16 + 30, 24 + 20);
constexpr QPoint LogicButton(16 + 30, 167 + 20);
constexpr QPoint ExitButton(459 + 20, 343 + 8);
constexpr QPoint ColorCancel(412 + 38, 350 + 14);
constexpr QPoint ColorOk(323 + 38, 350 + 14);
const QString JigsawTitle = "Quorva Jigsaw Puzzle";
const QString LogicTitle = "Quorva Logic Puzzle";

const QByteArray Settings = "G0,BF0132768,D1,M1,L0,K1,S1,\r\nG1,BE0132768,D0,R0,M0,S1,P0,\r\n";

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// The game's first window: the launcher, centred on the screen.
TopWindow waitForLauncher(XSession& x) {
  EXPECT_TRUE(x.waitFor([&] { return !x.windows().empty(); }, 15000)) << x.gameLog().toStdString();
  const auto all = x.windows();
  if (all.size() != 1) {
    ADD_FAILURE() << "expected the launcher alone, saw " << all.size() << " windows";
    return {};
  }
  return all.front();
}

QRect screenRect(const XSession& x) { return QRect(QPoint(0, 0), x.screenshot().size()); }

// The smallest rectangle within `area` holding every pixel that differs between
// the two screenshots; empty when none does.
QRect changedArea(const QImage& before, const QImage& after, const QRect& area) {
  QRect changed;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x)
      if (a[x] != b[x]) changed |= QRect(x, y, 1, 1);
  }
  return changed;
}

// A piece as the game reports it when QUORVA_TRACE is set (game window pixels).
struct TracedPiece {
  QRect window;
  QPoint grab;
  QPoint home;
  int angle = 0;
  QStringList near;
};

struct TracedGame {
  int cut = -1;
  std::map<int, TracedPiece> pieces;
};

// The last jigsaw game the log reports, once all its pieces are in.
std::optional<TracedGame> lastJigsawGame(const QString& log, int gamesBefore) {
  const QStringList lines = log.split('\n');
  int games = 0, start = -1;
  for (int i = 0; i < lines.size(); ++i)
    if (lines[i].contains(" jigsaw game ")) ++games, start = i;
  if (games <= gamesBefore || start < 0) return std::nullopt;
  TracedGame game;
  static const QRegularExpression head(R"(jigsaw game cut=(\d+) pieces=(\d+))");
  static const QRegularExpression piece(
      R"(jigsaw piece (\d+) window=(-?\d+),(-?\d+),(\d+),(\d+) grab=(-?\d+),(-?\d+) home=(-?\d+),(-?\d+) angle=(\d+) near=(\S*))");
  const auto h = head.match(lines[start]);
  if (!h.hasMatch()) return std::nullopt;
  game.cut = h.captured(1).toInt();
  const int count = h.captured(2).toInt();
  for (int i = start + 1; i < lines.size(); ++i) {
    const auto m = piece.match(lines[i]);
    if (!m.hasMatch()) continue;
    TracedPiece p;
    p.window = QRect(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt());
    p.grab = QPoint(m.captured(6).toInt(), m.captured(7).toInt());
    p.home = QPoint(m.captured(8).toInt(), m.captured(9).toInt());
    p.angle = m.captured(10).toInt();
    p.near = m.captured(11).split('_', Qt::SkipEmptyParts);
    game.pieces[m.captured(1).toInt()] = p;
  }
  if (int(game.pieces.size()) < count) return std::nullopt;
  return game;
}

int countOf(const QString& log, const QString& what) { return int(log.count(what)); }

// The proportions (twips) of the picture of the last game the log reports.
QSize lastPicture(const QString& log) {
  static const QRegularExpression picture(R"( game .* picture=(\d+)x(\d+))");
  QSize last;
  for (auto it = picture.globalMatch(log); it.hasNext();) {
    const auto m = it.next();
    last = QSize(m.captured(1).toInt(), m.captured(2).toInt());
  }
  return last;
}

class RealDisplay : public ::testing::Test {
 protected:
  // Starts the game in a program folder holding `settings` (none when null) and
  // the built background tiles.
  void start(XSession& x, const QByteArray& settings = Settings,
             XSession::Folder folder = XSession::Folder::Writable) {
    ASSERT_TRUE(x.error().isEmpty()) << x.error().toStdString();
    const QDir built = QFileInfo(qEnvironmentVariable("QUORVA_GAME")).dir();
    for (const char* tile : {"bakdatal", "bakdatae"}) QFile::copy(built.filePath(tile), x.programFile(tile));
    if (!settings.isNull()) writeFile(x.programFile("fav.dll"), settings);
    ASSERT_TRUE(x.startGame(folder));
  }

  // Opens a game from the launcher and waits for its first game with its
  // toolbar and preview.
  TopWindow openGame(XSession& x, const TopWindow& launcher, QPoint button, const QString& title) {
    x.click(launcher.client.topLeft() + button);
    const auto game = x.waitForWindow(title);
    EXPECT_TRUE(game) << x.gameLog().toStdString();
    EXPECT_TRUE(x.waitForWindow("Preview")) << "the preview shows at the first game";
    EXPECT_TRUE(x.waitFor([&] { return x.windows().size() == 3; })) << "game, toolbar and preview";
    EXPECT_FALSE(x.window(launcher.title)) << "the launcher hides while a game is open";
    EXPECT_TRUE(x.waitForFocus(title)) << "keys go to the game, not its side windows";
    return game.value_or(TopWindow{});
  }
  TopWindow openJigsaw(XSession& x, const TopWindow& launcher) {
    return openGame(x, launcher, JigsawButton, JigsawTitle);
  }

  // Under a window manager, at a few delays after the opening: every minimise of
  // the game window takes all its side windows off the screen, even when the
  // window manager hands one of them the activation as the game goes; every
  // restore brings them back.
  void minimiseAndRestore(QPoint button, const QString& title) {
    XSession x({.windowManager = true});
    start(x);
    const TopWindow launcher = waitForLauncher(x);
    const auto shown = [&] {
      QStringList titles;
      for (const TopWindow& w : x.windows()) titles << w.title;
      return titles.join(", ").toStdString();
    };
    for (const int delayMs : {1500, 3000, 5000}) {
      const TopWindow game = openGame(x, launcher, button, title);
      x.settle(delayMs);
      for (int round = 1; round <= 2; ++round) {
        x.minimise(game.id);
        EXPECT_TRUE(x.waitFor([&] { return x.windows().empty(); }, 5000))
            << "minimised " << delayMs << " ms after opening, round " << round << ": " << shown();
        // A side window shown again by a late activation would show within this.
        EXPECT_FALSE(x.waitFor([&] { return !x.windows().empty(); }, 1500))
            << "minimised " << delayMs << " ms after opening, round " << round << ": " << shown();
        x.restore(game.id);
        EXPECT_TRUE(x.waitFor([&] { return x.window(title) && x.window("quorva") && x.window("Preview"); }))
            << "restored " << delayMs << " ms after opening, round " << round << ": " << shown();
      }
      closeGame(x, title, launcher);
    }
    exitProgram(x, launcher);
  }

  // Under a window manager the preview's title bar is no part of its picture:
  // whichever road shows the preview (the first game, F5 after its close box, a
  // new game), its client area keeps the picture's proportions at its height.
  void previewKeepsTheProportions(QPoint button, const QString& title) {
    XSession x({.windowManager = true});
    start(x);
    const TopWindow launcher = waitForLauncher(x);
    openGame(x, launcher, button, title);
    const auto expectProportions = [&](const char* road, int games) {
      ASSERT_TRUE(x.waitFor([&] { return countOf(x.gameLog(), "picture=") >= games; })) << x.gameLog().toStdString();
      const QSize picture = lastPicture(x.gameLog());
      ASSERT_FALSE(picture.isEmpty()) << road;
      std::optional<TopWindow> preview;
      int expected = 0;
      // The window manager frames the preview after it shows, and a new game's
      // width reaches the screen a little after its trace: look again after a pause.
      const auto proportional = [&] {
        preview = x.window("Preview");
        if (!preview || preview->frame == preview->client) return false;
        expected = qRound(double(preview->client.height()) * picture.width() / picture.height());
        return std::abs(preview->client.width() - expected) <= 1;
      };
      x.waitFor(proportional, 5000);
      x.settle(500);
      x.waitFor(proportional, 3000);
      ASSERT_TRUE(preview && preview->frame != preview->client) << road << ": no framed preview";
      EXPECT_NEAR(preview->client.width(), expected, 1)
          << road << ": " << preview->client.width() << " x " << preview->client.height() << " for a picture of "
          << picture.width() << " x " << picture.height() << " twips";
    };
    expectProportions("first game", 1);

    const auto preview = x.window("Preview");
    ASSERT_TRUE(preview);
    x.closeWindow(preview->id);
    ASSERT_TRUE(x.waitForWindowGone("Preview"));
    ASSERT_TRUE(x.waitForFocus(title));
    x.key("F5");
    ASSERT_TRUE(x.waitForWindow("Preview")) << "F5 opens the closed preview again";
    expectProportions("F5 after the close box", 1);

    for (int game = 2; game <= 3; ++game) {
      ASSERT_TRUE(x.waitForFocus(title));
      x.key("F2");
      ASSERT_TRUE(x.waitForFocus("Question"));
      x.key("Return");
      expectProportions("a new game", game);
    }
    closeGame(x, title, launcher);
    exitProgram(x, launcher);
  }

  // Closes the game window with its exit key; the launcher comes back.
  void closeGame(XSession& x, const QString& title, const TopWindow& launcher) {
    EXPECT_TRUE(x.waitForFocus(title));
    x.key("F12");
    EXPECT_TRUE(x.waitForWindowGone(title));
    EXPECT_TRUE(x.waitForWindow(launcher.title)) << "the launcher shows again";
    EXPECT_FALSE(x.window("Preview")) << "the side windows go with their game";
  }

  // Ends the program with the launcher's exit button.
  void exitProgram(XSession& x, const TopWindow& launcher) {
    x.click(launcher.client.topLeft() + ExitButton);
    EXPECT_EQ(x.waitForGameExit(10000), 0) << x.gameLog().toStdString();
  }
};

TEST_F(RealDisplay, LauncherJigsawBackgroundDialogAndBack) {
  XSession x({});
  start(x);
  const TopWindow launcher = waitForLauncher(x);
  EXPECT_EQ(launcher.client.size(), LauncherSize);
  EXPECT_LE((launcher.frame.center() - screenRect(x).center()).manhattanLength(), 2) << "centred";

  const TopWindow game = openJigsaw(x, launcher);
  // The screen less 10 twips of width and 600 of height; no frame without a window manager.
  EXPECT_EQ(game.frame, QRect(0, 0, 1919, 1040));

  x.key("F4");
  const auto dialog = x.waitForWindow("Color");
  ASSERT_TRUE(dialog) << x.gameLog().toStdString();
  EXPECT_LE((dialog->frame.center() - screenRect(x).center()).manhattanLength(), 2) << "centred";
  x.click(dialog->client.topLeft() + ColorCancel);
  EXPECT_TRUE(x.waitForWindowGone("Color"));

  closeGame(x, JigsawTitle, launcher);
  exitProgram(x, launcher);
  EXPECT_EQ(readFile(x.programFile("fav.dll")), Settings) << "no command that writes ran";
}

TEST_F(RealDisplay, JigsawPiecesAreDraggedJoinedAndTurned) {
  XSession x({});
  // Square grids without rotation first: a piece and its neighbour are easy to place.
  start(x, "G1,BE0132768,D0,R0,M0,S1,P2,\r\n");
  const TopWindow launcher = waitForLauncher(x);
  const TopWindow game = openJigsaw(x, launcher);

  // The cut mode is drawn afresh for every game: new games until a pattern cut.
  std::optional<TracedGame> cut;
  for (int games = 0; games < 12; ++games) {
    ASSERT_TRUE(x.waitFor([&] { return (cut = lastJigsawGame(x.gameLog(), games)).has_value(); }))
        << x.gameLog().toStdString();
    if (cut->cut == 0) break;
    ASSERT_TRUE(x.waitForFocus(JigsawTitle));
    x.key("F2");
    ASSERT_TRUE(x.waitForFocus("Question"));
    x.key("Return");
  }
  ASSERT_EQ(cut->cut, 0) << "no pattern cut in twelve games";

  // A neighbour pair whose meeting place lies inside the window and whose
  // moving piece is not covered by a later (higher) piece where it is taken.
  const auto covered = [&](int k, QPoint p) {
    for (const auto& [other, piece] : cut->pieces)
      if (other > k && piece.window.contains(p)) return true;
    return false;
  };
  const QRect client(QPoint(0, 0), game.client.size());
  int a = 0, b = 0;
  QPoint target;
  QStringList everyPiece;  // a cut whose pieces have no lists of their own tries them all
  for (const auto& [k, piece] : cut->pieces) everyPiece << "P" + QString::number(k);
  for (const auto& [ka, pa] : cut->pieces) {
    for (const QString& token : pa.near.isEmpty() ? everyPiece : pa.near) {
      const int kb = token.mid(1).toInt();
      if (kb == ka) continue;
      const auto it = cut->pieces.find(kb);
      if (it == cut->pieces.end() || covered(kb, it->second.grab)) continue;
      const QPoint place = pa.window.topLeft() + (it->second.home - pa.home);
      if (!client.adjusted(20, 60, -20, -20).contains(QRect(place, it->second.window.size()))) continue;
      a = ka, b = kb, target = place;
      break;
    }
    if (b) break;
  }
  ASSERT_TRUE(b) << "no neighbour pair to join\n" << x.gameLog().toStdString();
  const TracedPiece& moving = cut->pieces[b];
  const QPoint from = game.client.topLeft() + moving.grab;
  const QPoint to = from + (target - moving.window.topLeft());
  const QImage before = x.screenshot();
  x.drag(from, to);
  EXPECT_TRUE(x.waitFor([&] { return countOf(x.gameLog(), " jigsaw join ") == 1; }))
      << "piece " << b << " dropped beside " << a << " joins it";
  x.settle(200);
  const QImage after = x.screenshot();
  EXPECT_NE(before.copy(QRect(to - QPoint(3, 3), QSize(7, 7))), after.copy(QRect(to - QPoint(3, 3), QSize(7, 7))))
      << "the piece shows where it was dropped";

  // With rotation on, a right press turns a piece a quarter turn.
  writeFile(x.programFile("fav.dll"), "G1,BE0132768,D0,R1,M0,S1,P2,\r\n");
  int games = countOf(x.gameLog(), " jigsaw game ");
  for (int tries = 0; tries < 12; ++tries) {
    ASSERT_TRUE(x.waitForFocus(JigsawTitle));
    x.key("F2");
    ASSERT_TRUE(x.waitForFocus("Question"));
    x.key("Return");
    ASSERT_TRUE(x.waitFor([&] { return (cut = lastJigsawGame(x.gameLog(), games)).has_value(); }));
    ++games;
    if (cut->cut == 0) break;
  }
  ASSERT_EQ(cut->cut, 0);
  const auto top = std::prev(cut->pieces.end());  // the highest piece lies on top
  const QRect box = top->second.window.translated(game.client.topLeft());
  x.settle(200);
  const QImage unturned = x.screenshot(box);
  x.click(game.client.topLeft() + top->second.grab, 3);
  EXPECT_TRUE(x.waitFor([&] { return x.screenshot(box) != unturned; })) << "the piece turned";
  EXPECT_TRUE(x.gameRunning());

  closeGame(x, JigsawTitle, launcher);
  exitProgram(x, launcher);
}

TEST_F(RealDisplay, LogicTilesSlideByArrowKeysAndClicks) {
  XSession x({});
  start(x);
  const TopWindow launcher = waitForLauncher(x);
  x.click(launcher.client.topLeft() + LogicButton);
  const auto game = x.waitForWindow(LogicTitle);
  ASSERT_TRUE(game) << x.gameLog().toStdString();
  ASSERT_TRUE(x.waitFor([&] { return x.windows().size() == 3; })) << "game, toolbar and preview";
  ASSERT_TRUE(x.waitForFocus(LogicTitle));
  x.settle(500);

  // Below the step and clock labels, left of the preview, right of the toolbar.
  const auto tool = x.window("quorva");
  const auto preview = x.window("Preview");
  ASSERT_TRUE(tool && preview);
  const QRect board = QRect(tool->frame.right() + 1, 60, preview->frame.left() - tool->frame.right() - 1,
                            game->client.bottom() - 60)
                          .intersected(game->client);

  // An arrow key slides one tile next to the blank into it: two tiles' places change.
  const QImage start = x.screenshot();
  QImage slid;
  QRect moved;
  for (const char* arrow : {"Left", "Right", "Up", "Down"}) {
    x.key(arrow);
    // A key with nothing to slide changes nothing; give a slide time to show.
    x.waitFor([&] { return !(moved = changedArea(start, slid = x.screenshot(), board)).isEmpty(); }, 1000);
    if (!moved.isEmpty()) break;
  }
  x.settle(200);  // both tiles' places repainted
  slid = x.screenshot();
  moved = changedArea(start, slid, board);
  ASSERT_FALSE(moved.isEmpty()) << "no arrow key slid a tile";
  const bool sideways = moved.width() > moved.height();
  const QRect halves[2] = {sideways ? QRect(moved.topLeft(), QSize(moved.width() / 2, moved.height()))
                                    : QRect(moved.topLeft(), QSize(moved.width(), moved.height() / 2)),
                           sideways ? QRect(moved.center().x(), moved.top(), moved.width() / 2, moved.height())
                                    : QRect(moved.left(), moved.center().y(), moved.width(), moved.height() / 2)};
  // The blank is the half of one plain colour; the other holds the slid tile.
  const auto plain = [&](const QRect& half) {
    const QRect middle(half.center() - QPoint(8, 8), QSize(16, 16));
    for (int y = middle.top(); y <= middle.bottom(); ++y)
      for (int x = middle.left(); x <= middle.right(); ++x)
        if (slid.pixel(x, y) != slid.pixel(middle.topLeft())) return false;
    return true;
  };
  const int blank = plain(halves[0]) ? 0 : 1;
  ASSERT_TRUE(plain(halves[blank]) && !plain(halves[1 - blank])) << "one half blank, one the slid tile";

  // A click on that tile slides it back: the board is as it was before the key.
  x.click(halves[1 - blank].center());
  EXPECT_TRUE(x.waitFor([&] { return changedArea(start, x.screenshot(), board).isEmpty(); }, 2000))
      << "the click slid the tile back";

  closeGame(x, LogicTitle, launcher);
  exitProgram(x, launcher);
}

TEST_F(RealDisplay, SideWindowsSitOnScreenWithTheirFramesUnderAWindowManager) {
  XSession x({.windowManager = true});
  start(x);
  const TopWindow launcher = waitForLauncher(x);
  const TopWindow game = openJigsaw(x, launcher);
  // The toolbar has no caption: the window system names it after the program.
  ASSERT_TRUE(x.waitFor([&] { return x.window("quorva").has_value(); }));
  // Give the window manager time to frame the late ones, then read again.
  x.settle(500);
  const auto tool = x.window("quorva");
  const auto preview = x.window("Preview");
  const auto framed = x.window(JigsawTitle);
  ASSERT_TRUE(tool && preview && framed);
  EXPECT_NE(framed->frame, framed->client) << "the window manager frames the game";
  EXPECT_TRUE(screenRect(x).contains(tool->frame)) << "the toolbar's title bar is on the screen";
  EXPECT_EQ(tool->frame.topRight(), framed->frame.topRight()) << "flush with the game's top right corner";
  EXPECT_EQ(preview->frame.bottomRight(), framed->frame.bottomRight()) << "on the game's bottom right corner";
  (void)game;
}

TEST_F(RealDisplay, TheJigsawsSideWindowsGoWithEveryMinimiseUnderAWindowManager) {
  minimiseAndRestore(JigsawButton, JigsawTitle);
}

TEST_F(RealDisplay, TheLogicGamesSideWindowsGoWithEveryMinimiseUnderAWindowManager) {
  minimiseAndRestore(LogicButton, LogicTitle);
}

TEST_F(RealDisplay, TheJigsawsPreviewKeepsThePicturesProportionsUnderAWindowManager) {
  previewKeepsTheProportions(JigsawButton, JigsawTitle);
}

TEST_F(RealDisplay, TheLogicGamesPreviewKeepsThePicturesProportionsUnderAWindowManager) {
  previewKeepsTheProportions(LogicButton, LogicTitle);
}

// The logic window has a fixed border: its one size is both its smallest and its
// largest, so the window manager offers no resize. The jigsaw's border is sizable.
// Both cover the screen, frame included.
TEST_F(RealDisplay, OnlyTheLogicWindowHasAFixedSizeUnderAWindowManager) {
  XSession x({.windowManager = true});
  start(x);
  const TopWindow launcher = waitForLauncher(x);
  for (const bool logic : {true, false}) {
    const QString title = logic ? LogicTitle : JigsawTitle;
    openGame(x, launcher, logic ? LogicButton : JigsawButton, title);
    x.settle(500);  // the frame is known and taken off the size
    const auto game = x.window(title);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->frame.size(), QSize(1919, 1040)) << title.toStdString();
    EXPECT_NE(game->frame, game->client) << "framed";
    const XSession::SizeHints hints = x.sizeHints(game->id);
    if (logic) {
      EXPECT_EQ(hints.min, game->client.size());
      EXPECT_EQ(hints.max, game->client.size());
    } else {
      EXPECT_TRUE(!hints.max.isValid() || hints.min != hints.max) << "no largest size, or one above the smallest";
    }
    closeGame(x, title, launcher);
  }
  exitProgram(x, launcher);
}

TEST_F(RealDisplay, ALauncherLargerThanTheScreenStaysOnIt) {
  XSession x({.screen = QSize(600, 400)});
  start(x);
  const TopWindow launcher = waitForLauncher(x);
  EXPECT_EQ(launcher.frame.left(), 0) << "its left edge shows";
  EXPECT_EQ(launcher.frame.top(), 3) << "still centred from top to bottom, where it fits";
  exitProgram(x, launcher);
}

TEST_F(RealDisplay, ASmallScreenAndAHostileProgramFolderStillPlay) {
  // 640 x 480, the settings file a directory, no sound folder, no tiles.
  XSession x({.screen = QSize(640, 480)});
  ASSERT_TRUE(x.error().isEmpty()) << x.error().toStdString();
  QFile::remove(x.programFile("sound"));
  ASSERT_TRUE(QDir(x.programFolder()).mkdir("fav.dll"));
  ASSERT_TRUE(x.startGame());
  const TopWindow launcher = waitForLauncher(x);
  EXPECT_TRUE(screenRect(x).contains(launcher.frame));

  const TopWindow game = openJigsaw(x, launcher);
  EXPECT_EQ(game.frame, QRect(0, 0, 639, 440));
  x.key("F6");  // the sound switch tries to write the settings
  x.key("F2");  // a new game while one runs asks first
  ASSERT_TRUE(x.waitForFocus("Question"));
  x.key("Return");
  EXPECT_TRUE(x.waitForWindowGone("Question"));
  EXPECT_TRUE(x.gameRunning());
  closeGame(x, JigsawTitle, launcher);

  x.click(launcher.client.topLeft() + LogicButton);
  const auto logic = x.waitForWindow(LogicTitle);
  ASSERT_TRUE(logic) << x.gameLog().toStdString();
  EXPECT_EQ(logic->frame, QRect(0, 0, 639, 440));
  EXPECT_TRUE(x.waitForFocus(LogicTitle));
  for (const char* key : {"Left", "Up", "F6", "Right", "Down"}) x.key(key);
  EXPECT_TRUE(x.gameRunning());
  closeGame(x, LogicTitle, launcher);

  exitProgram(x, launcher);
  EXPECT_TRUE(QFileInfo(x.programFile("fav.dll")).isDir()) << "nothing replaced the player's file";
}

TEST_F(RealDisplay, AReadOnlyProgramFolderPlaysAndLosesNothing) {
  XSession x({});
  start(x, Settings, XSession::Folder::ReadOnly);
  const QByteArray tile = readFile(x.programFile("bakdatae"));
  const TopWindow launcher = waitForLauncher(x);
  openJigsaw(x, launcher);
  x.key("F6");  // the sound switch cannot write
  x.key("F4");
  const auto dialog = x.waitForWindow("Color");
  ASSERT_TRUE(dialog);
  x.click(dialog->client.topLeft() + ColorOk);  // nor can the tile be saved
  EXPECT_TRUE(x.waitForWindowGone("Color"));
  EXPECT_TRUE(x.gameRunning());
  closeGame(x, JigsawTitle, launcher);
  exitProgram(x, launcher);
  EXPECT_EQ(readFile(x.programFile("fav.dll")), Settings);
  EXPECT_EQ(readFile(x.programFile("bakdatae")), tile);
}

}  // namespace
