#pragma once
// What the shared side windows (toolbars, previews, background dialog) need of a
// game window. The game windows implement it; the shell never includes them.
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

class GameWindow {
 public:
  virtual ~GameWindow() = default;

  // Runs the menu handler of toolbar command index i (0..9).
  virtual void PMenu(int i) = 0;

  // Current caption of the game's sound menu item ("Close Sound" / "Open Sound").
  virtual QString soundCaption() const = 0;

  // The picture the preview copies; null while there is none.
  virtual QPixmap previewPicture() const = 0;

  // Width and height in twips whose proportions the preview takes.
  virtual QSize previewAspectTwips() const = 0;

  // Left, Top, Width, Height of the game window in twips (outer frame).
  virtual QRect geometryTwips() const = 0;

  // The game window's icon.
  virtual QIcon gameIcon() const = 0;

  // The game window itself.
  virtual QWidget* gameWidget() = 0;
};
