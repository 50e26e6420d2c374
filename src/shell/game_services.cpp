/*
 * Helpers the game windows share, mostly working in twips. ScreenCover places and sizes a window
 * over the primary screen and, once the window manager's frame margins are known, shrinks it by
 * them once. The tile helpers read a game's background file and fill a drawing surface with it.
 * The rest build hidden labels, cache built-in images, ask the new-game question, remove scratch
 * files and bring back the launcher.
 */
#include "shell/game_services.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <map>

#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/drawing_surface.h"
#include "platform/strings.h"
#include "platform/form_instance.h"
#include "platform/units.h"
#include "shell/frm_login.h"
#include "shell/modmain.h"
#include "shell/twips_layout.h"

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace shell {

void ScreenCover::cover(QWidget& window, QPoint topLeftTwips) {
  // Used when there is no primary screen.
  QRect screen(0, 0, 800, 600);
  if (const QScreen* s = QGuiApplication::primaryScreen()) screen = s->geometry();
  window.move(twipsToPixels(topLeftTwips.x()), twipsToPixels(topLeftTwips.y()));
  // The screen size goes to twips, loses 10 twips of width and 600 of height, and comes back to
  // pixels; each side is at least 1.
  setSize(window, QSize(std::max(1, twipsToPixels(pixelsToTwips(screen.width()) - 10)),
                        std::max(1, twipsToPixels(pixelsToTwips(screen.height()) - 600))));
}

void ScreenCover::setSize(QWidget& window, QSize size) const {
  if (border_ == Border::Fixed)
    window.setFixedSize(size);
  else
    window.resize(size);
}

bool ScreenCover::allowForFrame(QWidget& window) {
  // Once the frame has been allowed for, later calls do nothing and return false.
  if (frameKnown_) return false;
  const QMargins frame = platform::knownFrameMargins(&window);
  // Null margins mean the frame isn't known yet; the call returns false and a later event tries
  // again.
  if (frame.isNull()) return false;
  frameKnown_ = true;
  // Example: a 1000 by 700 window with margins 4, 30, 4, 4 becomes 992 by 666, so the outer frame
  // keeps the size cover chose.
  setSize(window, window.size().shrunkBy(frame).expandedTo(QSize(1, 1)));
  return true;
}

bool ScreenCover::allowForFrame(QWidget& window, const QEvent* event) {
  // Only moves and activations can bring the frame's margins; other events are skipped before any
  // query.
  if (event->type() != QEvent::Move && event->type() != QEvent::WindowActivate) return false;
  return allowForFrame(window);
}

QRect outerGeometryTwips(const QWidget& window) {
  const QRect frame = platform::outerFrame(&window);
  return {pixelsToTwips(frame.x()), pixelsToTwips(frame.y()), pixelsToTwips(frame.width()),
          pixelsToTwips(frame.height())};
}

bool askNewGame(QWidget* parent) {
  // True only for a Yes answer; any other answer counts as no.
  return platform::MsgBox(parent, platform::LoadResString(105), platform::msgbox::YesNo | platform::msgbox::Question,
                          platform::LoadResString(106)) == platform::msgbox::AnswerYes;
}

QImage readTileFile(Game game, const QColor& under) {
  const QImage tile = readTileImage(Modmain::appFile(tileFileName(game)));
  // A null tile gives a null result, which tileBackground paints as plain fallback colour.
  if (tile.isNull()) return {};
  if (!tile.hasAlphaChannel()) return tile.convertToFormat(QImage::Format_RGB32);
  // A tile with alpha is flattened onto the under colour, so its transparent parts show that
  // colour.
  QImage opaque(tile.size(), QImage::Format_RGB32);
  opaque.fill(under);
  QPainter(&opaque).drawImage(0, 0, tile);
  return opaque;
}

void tileBackground(platform::DrawingSurface& surface, QSize size, Game game, const QColor& fallback) {
  // Without the old picture the surface is no longer shared and is drawn in place.
  surface.setPicture(QImage());
  surface.resize(size);
  QImage& image = surface.image();
  // Nothing is drawn if the surface has no image after resizing.
  if (image.isNull()) return;
  const QImage tile = readTileFile(game, fallback);
  {
    QPainter p(&image);
    // Source mode writes the tile's pixels as they are rather than blending them over the old
    // picture.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Copies of the tile from the top-left corner on, one column and row past the edge.
    if (tile.isNull())
      p.fillRect(image.rect(), fallback);
    else
      p.fillRect(image.rect(), QBrush(tile));
  }
  surface.keepAsPicture();
}

const QImage& builtInImage(const QString& path) {
  // Built-in pictures never change while the program runs.
  static std::map<QString, QImage> cache;
  auto it = cache.find(path);
  if (it == cache.end()) it = cache.emplace(path, QImage(path)).first;
  return it->second;
}

QLabel* makeGameLabel(QWidget* parent, const QString& caption, QPoint posTwips, QSize sizeTwips,
                      double points, const QColor& color, bool passMouse) {
  auto* label = new QLabel(caption, parent);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(points);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  if (passMouse) label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setGeometry(QRect(twipsPoint(posTwips.x(), posTwips.y()), twipsSize(sizeTwips.width(), sizeTwips.height())));
  // An empty size means the label takes its caption's size.
  if (sizeTwips.isEmpty()) label->adjustSize();
  // Every label starts hidden; the window shows each one as the play state needs.
  label->hide();
  return label;
}

QLabel* makeProgressBar(QWidget* parent, const QRect& twips) {
  auto* bar = new QLabel(parent);
  // Auto-fill makes the window colour paint, so the hidden label serves as a plain filled bar.
  bar->setAutoFillBackground(true);
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Window, platform::colorFromNumber(0x40));
  bar->setPalette(palette);
  bar->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
  bar->hide();
  return bar;
}

void deleteScratchFiles() {
  // The results are ignored, so a missing file is skipped without notice.
  QFile::remove(Modmain::appFile(QStringLiteral("temp001")));
  QFile::remove(Modmain::appFile(QStringLiteral("temp.bmp")));
}

void showLauncher() {
  // Shown only when a login form instance exists; otherwise nothing happens.
  if (FrmLogin* login = platform::FormInstance<FrmLogin>::peek()) login->setVisible(true);
}

}  // namespace shell
