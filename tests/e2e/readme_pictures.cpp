// Makes the README's pictures from the real program on a private X display:
// the launcher, a jigsaw game in play in each cut mode and a logic game in play.
// scripts/pictures runs it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <map>

#include "e2e/x_session.h"

namespace {

using e2e::TopWindow;
using e2e::XSession;

// Size of the private display; save scales each picture down to at most 960 pixels wide.
constexpr QSize Screen(1440, 900);
constexpr QPoint JigsawButton(46, 44);
constexpr QPoint LogicButton(46, 187);

// One piece as the game's log reports it, in game window pixels: its window, the point to grab it
// by and its place in the finished picture.
struct Piece {
  QRect window;
  QPoint grab;
  QPoint home;
};

// The pieces of the last jigsaw game the log reports, and its cut mode.
int lastGame(const QString& log, std::map<int, Piece>& pieces) {
  // Only the text from the latest game on is scanned, so pieces of earlier games never mix in;
  // with no game logged yet, -1 comes back and `pieces` is left as it was.
  const qsizetype at = log.lastIndexOf(" jigsaw game cut=");
  if (at < 0) return -1;
  pieces.clear();
  static const QRegularExpression line(
      R"(jigsaw piece (\d+) window=(-?\d+),(-?\d+),(\d+),(\d+) grab=(-?\d+),(-?\d+) home=(-?\d+),(-?\d+))");
  for (auto it = line.globalMatch(log.mid(at)); it.hasNext();) {
    const auto m = it.next();
    pieces[m.captured(1).toInt()] = {
        QRect(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt()),
        QPoint(m.captured(6).toInt(), m.captured(7).toInt()), QPoint(m.captured(8).toInt(), m.captured(9).toInt())};
  }
  // 17 is the length of " jigsaw game cut=", so this reads the single digit after it: 0 for a
  // pattern cut, 1 for a shape cut.
  return log.mid(at + 17, 1).toInt();
}

// Drops `count` pieces beside the first one where they belong, as a player would.
void joinSome(XSession& x, const TopWindow& game, std::map<int, Piece> pieces, int anchor, int count) {
  // `pieces` is a copy, so reading a missing anchor with [] changes nothing for the caller.
  const Piece base = pieces[anchor];
  const QRect client(QPoint(0, 0), game.client.size());
  for (auto& [k, p] : pieces) {
    // Once `count` drops to zero, the remaining pieces are skipped.
    if (k == anchor || count == 0) continue;
    // The piece's target is the anchor's place shifted by the gap between their homes, e.g. anchor
    // window at (100,200) with home (0,0) and piece home (40,0) gives (140,200).
    const QPoint place = base.window.topLeft() + (p.home - base.home);
    // Drops that would leave the client area are skipped; the area is shrunk by 10 pixels at the
    // sides and bottom and 60 at the top.
    if (!client.adjusted(10, 60, -10, -10).contains(QRect(place, p.window.size()))) continue;
    // The pointer moves by the same offset the piece's window must move.
    x.drag(game.client.topLeft() + p.grab, game.client.topLeft() + p.grab + (place - p.window.topLeft()));
    --count;
  }
}

void save(const QImage& shot, const QString& name) {
  const QString path = QDir(qEnvironmentVariable("QUORVA_PICTURES")).filePath(name);
  shot.scaledToWidth(std::min(shot.width(), 960), Qt::SmoothTransformation).save(path);
  std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  XSession x({Screen, false});
  if (!x.error().isEmpty()) return 1;
  const QDir built = QFileInfo(qEnvironmentVariable("QUORVA_GAME")).dir();
  // Background tiles are copied from the built program's folder.
  for (const char* tile : {"bakdatal", "bakdatae"}) QFile::copy(built.filePath(tile), x.programFile(tile));
  QFile settings(x.programFile("fav.dll"));
  settings.open(QIODevice::WriteOnly);
  settings.write("G0,BF0132768,D1,M1,L1,K1,S1,\r\nG1,BE0132768,D0,R0,M0,S1,P6,\r\n");
  settings.close();
  x.startGame();
  // Stops with status 1 if no window shows within ten seconds.
  if (!x.waitFor([&] { return !x.windows().empty(); }, 10000)) return 1;
  x.settle(800);
  const TopWindow launcher = x.windows().front();
  save(x.screenshot(launcher.frame), "launcher.png");

  x.click(launcher.client.topLeft() + JigsawButton);
  const auto game = x.waitForWindow("Quorva Jigsaw Puzzle");
  if (!game) return 1;
  bool patternDone = false, shapeDone = false;
  // Each new game draws its cut mode afresh, so up to 30 games are played until both cut pictures
  // are saved.
  for (int games = 0; games < 30 && !(patternDone && shapeDone); ++games) {
    // A timeout here is not checked.
    x.waitFor([&] { return x.gameLog().count(" jigsaw game ") > games; }, 5000);
    x.settle(800);
    std::map<int, Piece> pieces;
    const int cut = lastGame(x.gameLog(), pieces);
    if (cut == 0 && !patternDone) {
      joinSome(x, *game, pieces, pieces.begin()->first, 5);
      x.settle(500);
      save(x.screenshot(), "jigsaw-pattern-cut.png");
      patternDone = true;
    } else if (cut == 1 && !shapeDone) {
      joinSome(x, *game, pieces, std::prev(pieces.end())->first, 4);  // shapes into the board
      x.settle(500);
      save(x.screenshot(), "jigsaw-shape-cut.png");
      shapeDone = true;
    }
    x.waitForFocus("Quorva Jigsaw Puzzle");
    // F2 asks for a new game, and Return confirms it in the question.
    x.key("F2");
    x.waitForFocus("Question");
    x.key("Return");
  }
  x.key("F12");
  x.waitForWindow(launcher.title);
  x.settle(300);

  x.click(launcher.client.topLeft() + LogicButton);
  if (!x.waitForWindow("Quorva Logic Puzzle")) return 1;
  x.settle(800);
  for (const char* key : {"Left", "Up", "Right", "Down", "Left"}) x.key(key);
  x.settle(1500);
  save(x.screenshot(), "logic.png");
  // Status 1 unless both cut pictures were taken.
  return patternDone && shapeDone ? 0 : 1;
}
