// Speed and memory of the game as a player meets them, on a private X display:
// times from screenshots polled every few milliseconds, memory from the kernel's
// count of the process's peak resident size. scripts/measure runs it.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "e2e/x_session.h"

namespace {

using e2e::TopWindow;
using e2e::XSession;

constexpr QSize Screen(1920, 1080);
constexpr QPoint JigsawButton(46, 44);
constexpr QPoint LogicButton(46, 187);
constexpr int Rounds = 5;
// The clock ticks up in the top-left corner; it is no part of a window coming up.
const QRect ClockCorner(0, 0, 240, 60);

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

bool covered(const QImage& shot) {
  long lit = 0;
  for (int y = 0; y < shot.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    for (int x = 0; x < shot.width(); ++x) lit += (line[x] & 0xFFFFFF) != 0;
  }
  return lit > 0.95 * shot.width() * shot.height();
}

bool sameOutside(const QImage& a, const QImage& b, const QRect& ignore) {
  for (int y = 0; y < a.height(); ++y) {
    const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (la[x] != lb[x] && !ignore.contains(x, y)) return false;
  }
  return true;
}

// Milliseconds from `since` to the last change on screen before it stayed still
// for `quietMs`.
double untilStill(const XSession& x, const QElapsedTimer& since, int quietMs = 500) {
  QImage last = x.screenshot();
  double lastChange = 0;
  while (ms(since) - lastChange < quietMs) {
    QImage now = x.screenshot();
    const double t = ms(since);
    if (!sameOutside(last, now, ClockCorner)) {
      lastChange = t;
      last = std::move(now);
    }
  }
  return lastChange;
}

long peakKiB(qint64 pid) {
  QFile status(QString("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

int traced(const XSession& x, const QString& what) { return int(x.gameLog().count(what)); }

// The last line holding `what`.
QString lastLine(const XSession& x, const QString& what) {
  const QString log = x.gameLog();
  const qsizetype at = log.lastIndexOf(what);
  return at < 0 ? QString() : log.mid(at).section('\n', 0, 0);
}

QString summary(std::vector<double> v) {
  if (v.empty()) return "-";
  std::sort(v.begin(), v.end());
  return QString("%1 ms (median of %2; %3 to %4)")
      .arg(v[v.size() / 2], 0, 'f', 0)
      .arg(v.size())
      .arg(v.front(), 0, 'f', 0)
      .arg(v.back(), 0, 'f', 0);
}

std::unique_ptr<XSession> startSession(QElapsedTimer& clock) {
  auto x = std::make_unique<XSession>(XSession::Options{Screen, false});
  if (!x->error().isEmpty()) return x;
  const QDir built = QFileInfo(qEnvironmentVariable("QUORVA_GAME")).dir();
  for (const char* tile : {"bakdatal", "bakdatae"}) QFile::copy(built.filePath(tile), x->programFile(tile));
  // Octagons (cut style 9) at the largest level have the largest cut, 90 pieces;
  // the level and the cut mode are drawn afresh for every game.
  QFile settings(x->programFile("fav.dll"));
  settings.open(QIODevice::WriteOnly);
  settings.write("G0,BF0132768,D1,M1,L0,K1,S1,\r\nG1,BE0132768,D0,R0,M0,S1,P9,\r\n");
  settings.close();
  clock.start();
  x->startGame();
  return x;
}

// Opens a game from the launcher until its game is the largest one; the time of
// that opening, from the click to the last change on screen.
std::optional<double> openLargest(XSession& x, const TopWindow& launcher, QPoint button, const QString& line,
                                  const QString& largest, const QString& title) {
  for (int tries = 0; tries < 60; ++tries) {
    const int before = traced(x, line);
    x.click(launcher.client.topLeft() + button, 1, 0);
    QElapsedTimer clock;
    clock.start();  // the button has just gone up
    const double shown = untilStill(x, clock);
    if (!x.waitFor([&] { return traced(x, line) > before; }, 2000)) return std::nullopt;
    if (lastLine(x, line).contains(largest)) return shown;
    x.key("F12");
    x.waitForWindowGone(title);
    x.waitForWindow(launcher.title);
    x.settle(200);
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<double> launcher, jigsaw, logic;
  std::vector<long> memory;
  for (int round = 0; round < Rounds; ++round) {
    QElapsedTimer clock;
    auto x = startSession(clock);
    if (!x->error().isEmpty()) {
      std::fprintf(stderr, "%s\n", qPrintable(x->error()));
      return 1;
    }
    const QRect centre(Screen.width() / 2 - 280, Screen.height() / 2 - 170, 560, 340);
    while (!covered(x->screenshot(centre)) && ms(clock) < 10000) {
    }
    launcher.push_back(ms(clock));
    x->settle(600);  // the jingle starts once the launcher shows
    const auto windows = x->windows();
    if (windows.empty()) return 1;
    const TopWindow start = windows.front();

    if (const auto t = openLargest(*x, start, JigsawButton, "jigsaw game ", "cut=0 pieces=90 ", "Quorva Jigsaw Puzzle"))
      jigsaw.push_back(*t);
    x->key("F12");
    x->waitForWindow(start.title);
    x->settle(200);
    if (const auto t = openLargest(*x, start, LogicButton, "logic game ", "tiles=100", "Quorva Logic Puzzle"))
      logic.push_back(*t);
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  // Memory as a player meets it: a fresh program whose first game is the largest
  // cut, so no earlier game's pictures count.
  for (int tries = 0; tries < 60 && int(memory.size()) < Rounds; ++tries) {
    QElapsedTimer clock;
    auto x = startSession(clock);
    if (!x->waitFor([&] { return !x->windows().empty(); }, 10000)) continue;
    x->settle(300);
    x->click(x->windows().front().client.topLeft() + JigsawButton, 1, 0);
    if (!x->waitFor([&] { return traced(*x, "jigsaw game ") > 0; }, 5000)) continue;
    if (!lastLine(*x, "jigsaw game ").contains("cut=0 pieces=90 ")) continue;
    x->settle(1000);
    memory.push_back(peakKiB(x->gameProcessId()));
  }

  std::printf("process start to the launcher on screen: %s\n", qPrintable(summary(launcher)));
  std::printf("jigsaw button to 90 pieces on screen: %s\n", qPrintable(summary(jigsaw)));
  std::printf("logic button to 100 tiles on screen: %s\n", qPrintable(summary(logic)));
  if (!memory.empty())
    std::printf("peak memory of a fresh program with the jigsaw at 90 pieces: %.1f MB (largest of %zu)\n",
                *std::max_element(memory.begin(), memory.end()) / 1024.0, memory.size());
  return 0;
}
