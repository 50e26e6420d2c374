// Measures the game as a player meets it on a private X display: times from
// screenshots polled every few milliseconds, memory from the kernel's count of
// the process's peak resident size.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <cstdio>

#include "e2e/x_session.h"

namespace {

using e2e::XSession;

// Fraction of pixels in `area` that are not the black of an empty root window.
double coveredShare(const QImage& shot, const QRect& area) {
  long covered = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) covered += (line[x] & 0xFFFFFF) != 0;
  }
  return double(covered) / std::max<long>(1, long(area.width()) * area.height());
}

bool sameIn(const QImage& a, const QImage& b, const QRect& area, const QRect& ignore) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x)
      if (la[x] != lb[x] && !ignore.contains(x, y)) return false;
  }
  return true;
}

// Milliseconds from `since` until the screen stopped changing (outside `ignore`)
// for `quietMs`: the time of the last change.
double untilStill(const XSession& x, const QElapsedTimer& since, const QRect& ignore, int quietMs = 400) {
  QImage last = x.screenshot();
  double lastChange = since.nsecsElapsed() / 1e6;
  const QRect all(QPoint(0, 0), last.size());
  while (since.nsecsElapsed() / 1e6 - lastChange < quietMs) {
    const QImage now = x.screenshot();
    const double t = since.nsecsElapsed() / 1e6;
    if (!sameIn(last, now, all, ignore)) {
      lastChange = t;
      last = now;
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

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  XSession x({});
  if (!x.error().isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(x.error()));
    return 1;
  }
  const QDir built = QFileInfo(qEnvironmentVariable("QUORVA_GAME")).dir();
  for (const char* f : {"bakdatal", "bakdatae", "fav.dll"}) QFile::copy(built.filePath(f), x.programFile(f));

  QElapsedTimer clock;
  clock.start();
  x.startGame();
  const QRect launcherArea(1920 / 2 - 300, 1080 / 2 - 190, 600, 380);
  while (coveredShare(x.screenshot(launcherArea), QRect(QPoint(0, 0), launcherArea.size())) < 0.95) {
  }
  std::printf("launcher on screen: %.0f ms after the process started\n", clock.nsecsElapsed() / 1e6);
  x.settle(500);
  const auto launcher = x.windows().front();

  x.click(launcher.client.topLeft() + QPoint(46, 44), 1, 0);
  clock.restart();  // the button has just gone up
  const double jigsaw = untilStill(x, clock, QRect(0, 0, 200, 60));
  std::printf("jigsaw: %.0f ms from the click to the last change on screen\n", jigsaw);
  std::printf("peak memory: %ld KiB\n", peakKiB(x.gameProcessId()));
  return 0;
}
