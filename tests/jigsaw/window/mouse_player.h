#pragma once
// A player's hand on the jigsaw window: presses, moves and releases sent through
// the window system, so piece masks and the stacking of windows decide which
// piece window a press reaches; and a player that finishes a game by reading
// where each window belongs from its record.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <vector>

#include "jigsaw/window/frm_eyes_game.h"
#include "platform/units.h"

namespace mouse_player {

inline void press(Frm_EyesGame& g, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mousePress(g.windowHandle(), button, Qt::NoModifier, at);
}
inline void moveTo(Frm_EyesGame& g, QPoint at) { QTest::mouseMove(g.windowHandle(), at); }
inline void release(Frm_EyesGame& g, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseRelease(g.windowHandle(), button, Qt::NoModifier, at);
}
inline void click(Frm_EyesGame& g, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  press(g, at, button);
  release(g, at, button);
}

// Two clicks quick enough for the window system to make the second a double click.
inline void doubleClick(Frm_EyesGame& g, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseDClick(g.windowHandle(), button, Qt::NoModifier, at);
}

// Press at `from`, three moves, release at `to` (window coordinates).
inline void drag(Frm_EyesGame& g, QPoint from, QPoint to) {
  press(g, from);
  for (int step = 1; step <= 3; ++step) moveTo(g, from + (to - from) * step / 3);
  release(g, to);
}

// A point of piece window k, in window coordinates, where a press reaches it:
// inside its mask and not under another window.
inline std::optional<QPoint> reachablePoint(Frm_EyesGame& g, int k) {
  const platform::PictureBox* piece = g.Pic_show[k];
  if (!piece || !piece->isVisible()) return std::nullopt;
  for (const QRect& r : piece->windowRegion()) {
    for (const QPoint p : {r.center(), r.topLeft() + QPoint(1, 1), r.bottomRight() - QPoint(1, 1), r.topLeft(),
                           r.bottomRight(), QPoint(r.left(), r.bottom()), QPoint(r.right(), r.top())}) {
      const QPoint at = piece->pos() + p;
      if (g.childAt(at) == piece) return at;
    }
  }
  return std::nullopt;
}

// Answers every message box that opens while it lives with its first button,
// keeping the texts and titles.
class MessageWatcher {
 public:
  MessageWatcher() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      texts.push_back(box->text());
      titles.push_back(box->windowTitle());
      box->accept();
    });
    timer_.start();
  }
  std::vector<QString> texts;
  std::vector<QString> titles;

 private:
  QTimer timer_;
};

// Finishes the game on the window: turns each window to angle 0 by right presses
// and drags it to `origin` (the pixel where the picture's top-left corner goes)
// plus its home, clicking the windows already there, until a single window is
// left. False when a whole round turns, moves and joins nothing.
class TestPlayer {
 public:
  TestPlayer(Frm_EyesGame& game, QPoint origin) : g_(game), origin_(origin) {}

  int presses = 0;

  bool play() {
    for (int round = 0; visibleWindows().size() > 1; ++round) {
      if (round > 8 * g_.model().PieceNum()) return false;
      bool progress = false;
      for (int k : visibleWindows()) {
        if (!g_.Pic_show[k]->isVisible() || g_.model().isBoard(k)) continue;
        const std::optional<QPoint> at = reachablePoint(g_, k);
        if (!at) continue;
        const int joins = g_.model().JoinCount();
        ++presses;
        if (g_.model().piece(k).Angle != 0) {
          // A turn raises the window: it may now cover the next one, so the
          // round goes on with the windows as they stand.
          click(g_, *at, Qt::RightButton);
          progress = true;
          break;
        }
        const QPoint target = origin_ + home(k);
        const QPoint pos = g_.Pic_show[k]->pos();
        if (pos == target)
          click(g_, *at);
        else
          drag(g_, *at, *at - pos + target);
        progress = progress || g_.model().JoinCount() != joins || g_.Pic_show[k]->pos() != pos;
      }
      if (!progress) return false;
    }
    return true;
  }

 private:
  QPoint home(int k) const {
    const jigsaw::Piece& record = g_.model().piece(k);
    return {record.Left, record.Top};
  }

  // Visible piece windows, the topmost first.
  std::vector<int> visibleWindows() const {
    std::vector<int> out;
    const QObjectList& children = g_.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      for (int k = 1; k <= g_.model().PieceNum(); ++k)
        if (g_.Pic_show[k] == *it && g_.Pic_show[k]->isVisible()) out.push_back(k);
    }
    return out;
  }

  Frm_EyesGame& g_;
  QPoint origin_;
};

}  // namespace mouse_player
