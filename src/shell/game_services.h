#pragma once
// Pieces of what both game windows do alike: cover the screen, ask before a new
// game, tile the background, make their labels, and clean up when they close.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "platform/form_instance.h"
#include "shell/game_kind.h"

class QEvent;
class QLabel;
class QWidget;

namespace platform {
class DrawingSurface;
}

namespace shell {

// A game window covers the screen less 10 twips of width and 600 of height,
// frame and title bar included. The window manager frames the window only once
// it is on screen, so the frame comes off the size then, once.
class ScreenCover {
 public:
  // A window with a fixed border keeps each size it is given as its only size,
  // so the window manager offers neither resize nor maximise.
  enum class Border { Sizable, Fixed };
  explicit ScreenCover(Border border) : border_(border) {}

  void cover(QWidget& window, QPoint topLeftTwips);

  // True when the frame has just been taken off, so the client area is final.
  bool allowForFrame(QWidget& window);
  // The same on the window's move and activation events; other events pass.
  bool allowForFrame(QWidget& window, const QEvent* event);

 private:
  void setSize(QWidget& window, QSize size) const;

  Border border_;
  bool frameKnown_ = false;
};

// Left, Top, Width, Height of a window's outer frame, in twips.
QRect outerGeometryTwips(const QWidget& window);

// The new-game question while a game runs; true for Yes.
bool askNewGame(QWidget* parent);

// The game's tile file as a picture, transparent parts laid on `under`. Null when
// the file is missing, empty or unreadable, or its picture is wider or higher
// than MaxTilePixels.
QImage readTileFile(Game game, const QColor& under);

// The surface at `size`, covered with copies of the game's tile from the top-left
// corner on (or `fallback` when there is no usable tile); the result becomes the
// surface's background picture.
void tileBackground(platform::DrawingSurface& surface, QSize size, Game game, const QColor& fallback);

// A built-in picture (frame bitmaps, canvas), loaded once.
const QImage& builtInImage(const QString& path);

// A bold caption label at (left, top) twips, sized to its text when sizeTwips is
// empty; hidden. passMouse lets a click through to the window under it.
QLabel* makeGameLabel(QWidget* parent, const QString& caption, QPoint posTwips, QSize sizeTwips,
                      double points, const QColor& color, bool passMouse);

// The dark red bar that grows while a game is being made; hidden.
QLabel* makeProgressBar(QWidget* parent, const QRect& twips);

// Closing a game window: the scratch files go and the launcher shows again.
void deleteScratchFiles();
void showLauncher();

// The launcher's game button: the game window loaded, shown modeless and returned.
template <class Window>
QWidget* openGameWindow() {
  Window& window = platform::FormInstance<Window>::get();
  window.show();
  window.raise();
  window.activateWindow();
  return &window;
}

}  // namespace shell
