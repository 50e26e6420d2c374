// Settings application, the sound writer, and the background with the board
// decoration of the running game.
#include <QImageReader>
#include <QPainter>

#include "jigsaw/window/frm_eyes_game.h"
#include "platform/assets.h"
#include "platform/colors.h"
#include "platform/units.h"
#include "shell/modmain.h"
#include "shell/twips_layout.h"

using platform::PictureBox;
using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

constexpr int TemplateBackColor = 0x404040;

// The tile as the scratch box shows it: its picture on the template's dark grey.
// Null when the file is missing, empty, unreadable or beyond the reader's
// allocation limit.
QImage loadTile(const QString& path) {
  QImageReader reader(path);
  QImage tile = reader.read();
  if (tile.isNull() || tile.width() <= 0 || tile.height() <= 0) return {};
  if (!tile.hasAlphaChannel()) return tile.convertToFormat(QImage::Format_RGB32);
  QImage opaque(tile.size(), QImage::Format_RGB32);
  opaque.fill(platform::colorFromNumber(TemplateBackColor));
  QPainter(&opaque).drawImage(0, 0, tile);
  return opaque;
}

// Frame bitmaps and canvas are built in; they never change while the program runs.
const QImage& builtIn(const QString& path) {
  static std::map<QString, QImage> cache;
  auto it = cache.find(path);
  if (it == cache.end()) it = cache.emplace(path, QImage(path)).first;
  return it->second;
}

}  // namespace

void Frm_EyesGame::Setset() {
  SetStr = Modmain::Getset(1);
  QPalette palette = LblTime->palette();
  palette.setColor(QPalette::WindowText, platform::colorFromNumber(Modmain::keyColour(SetStr)));
  LblTime->setPalette(palette);
  DrawBackground();
}

void Frm_EyesGame::mnu_sound_Click() {
  if (auto line = Modmain::WriteSoundToggle(1, SetStr)) SetStr = *line;
  setSoundCaption(Modmain::keyValue(SetStr, 'S') != 0 ? QStringLiteral("Close Sound")
                                                      : QStringLiteral("Open Sound"));
}

void Frm_EyesGame::DrawBackground() {
  tileBackground();
  if (CutMode == 1 && PieceNum > 1)
    decorateBoard();
  else if (CutMode == 0 && PieceNum > 1)
    drawTargetOutline();
  update();
}

void Frm_EyesGame::tileBackground() {
  // Without the old picture the surface is no longer shared and is drawn in place.
  surface_.setPicture(QImage());
  surface_.resize(size());
  QImage& image = surface_.image();
  if (image.isNull()) return;
  const QImage tile = loadTile(Modmain::appFile(QStringLiteral("bakdatae")));
  {
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Copies of the tile from the top-left corner on, one column and row past the edge.
    if (tile.isNull())
      p.fillRect(image.rect(), platform::colorFromNumber(TemplateBackColor));
    else
      p.fillRect(image.rect(), QBrush(tile));
  }
  surface_.keepAsPicture();
}

void Frm_EyesGame::decorateBoard() {
  PictureBox* board = Pic_show[PieceNum];
  if (!board) return;
  for (LineControl& line : Line1) line.visible = false;
  const int SW = pixelsToTwips(board->width());
  const int SH = pixelsToTwips(board->height());
  board->move(twipsToPixels(outerWidthTwips() - 1600 - SW), twipsToPixels(500));
  const int L = pixelsToTwips(board->x());
  const int T = pixelsToTwips(board->y());

  const struct {
    int id;
    QRect twips;
  } frame[] = {
      {102, {L, T - 150, SW + 2, 150}},       {104, {L + SW, T, 150, SH + 2}},
      {106, {L, T + SH, SW + 2, 150}},        {108, {L - 150, T, 150, SH + 2}},
      {101, {L - 150, T - 150, 150, 150}},    {103, {L + SW, T - 150, 150, 150}},
      {105, {L + SW, T + SH, 150, 150}},      {107, {L - 150, T + SH, 150, 150}},
  };
  for (const auto& part : frame) {
    const QImage& bitmap = builtIn(platform::frameBitmapPath(part.id));
    surface_.paintPicture(bitmap, shell::twipsRect(part.twips),
                          bitmap.rect());
  }

  Imgbak.bounds = QRect(L - 10, T - 10, SW + 10, SH + 10);
  Imgbak.picture = builtIn(platform::boardCanvasPath());

  Pic_show.unload(PieceNum + 1);
  PictureBox* shadow = Pic_show.load(PieceNum + 1, this);
  shadow->setBackColor(Qt::black);
  hRgn = board->windowRegion();
  shadow->setGeometry(twipsToPixels(L + 30), twipsToPixels(T + 30), board->width(), board->height());
  shadow->setWindowRegion(hRgn);
  // The shadow under the board, every other piece above it.
  board->lower();
  shadow->lower();
  shadow->show();
  Imgbak.visible = true;
}

void Frm_EyesGame::drawTargetOutline() {
  const PictureBox* whole = Pic_show[990];
  if (!whole) return;
  const int W = pixelsToTwips(whole->width());
  const int H = pixelsToTwips(whole->height());
  const int X = outerWidthTwips() - 1600 - W;
  const QColor dark = platform::colorFromNumber(0x404040);
  const QColor light = platform::colorFromNumber(0xFFFFFF);
  Line1[0] = {{X, 500}, {X, H + 510}, dark, true};
  Line1[1] = {{X, 500}, {X + W + 10, 500}, dark, true};
  Line1[2] = {{X + W + 10, 500}, {X + W + 10, H + 510}, light, true};
  Line1[3] = {{X, H + 510}, {X + W + 10, H + 510}, light, true};
}
