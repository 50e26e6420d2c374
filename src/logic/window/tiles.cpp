// The tiles: cut from the picture, numbered and framed, the blank's look, their
// places on the window and the solved test.
#include <QPainter>
#include <QTimer>

#include "logic/rules/tile_rules.h"
#include "logic/window/frm_logic_game.h"
#include "platform/colors.h"
#include "platform/random.h"
#include "platform/units.h"
#include "shell/modmain.h"
#include "shell/twips_layout.h"

using platform::PictureBox;

namespace {

constexpr double NumberPoints = 12;

}  // namespace

void Frm_LogicGame::CutTiles() {
  const int n = GridSize;
  if (!Img_pic->hasPicture() || n > 10 || n < 1) return;
  Img_pic->show();

  const int last = Pic_show[0]->property("Tag").toString().toInt();
  for (int i = 1; i <= last * last; ++i) Pic_show.unload(i);
  // The template takes the tile size first, so each new tile starts at its size.
  board_.cut(n, Img_pic->twipsRect());
  const QSize tileSize = logic::pixelRect({0, 0, board_.tileW(), board_.tileH()}).size();
  Pic_show[0]->resize(tileSize);
  for (int i = 1; i <= n * n; ++i) {
    PictureBox* tile = Pic_show.load(i, this);
    tile->setProperty("Index", i);
    tile->installEventFilter(this);
  }

  // The source cells in the picture's own pixels.
  const QImage& source = PicShowAll->picture();
  const double cellW = static_cast<double>(source.width()) / n;
  const double cellH = static_cast<double>(source.height()) / n;
  int barTwips = 500;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const int i = (r - 1) * n + c;
      PictureBox* tile = Pic_show[i];
      tile->setAutoSize(true);
      placeTile(i);
      tile->draw([&](QImage& image) {
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, image.width(), image.height()), source,
                    QRectF(cellW * (c - 1), cellH * (r - 1), cellW, cellH));
      });
      tile->surface().keepAsPicture();
    }
    barTwips += 100;
    pbr1->resize(shell::twipsSize(barTwips, 240));
  }

  // Numbers above the picture, frames above the numbers.
  const bool numbers = logic::numbersWhenCut(shell::keyRawValue(SetStr, 'L'));
  const bool frames = logic::framesWhenCut(shell::keyRawValue(SetStr, 'K'));
  for (int i = 1; i <= n * n; ++i) {
    if (numbers) setNumberFont(*Pic_show[i]);
    decorateTile(*Pic_show[i], i, numbers, frames);
  }

  Img_pic->hide();
  Pic_show[0]->setProperty("Tag", QString::number(n));
}

void Frm_LogicGame::ShuffleTiles() {
  board_.shuffle(platform::sharedRandom());
  PictureBox* blank = Pic_show[board_.blankIndex()];
  if (!blank) return;
  blank->cls();
  blank->setPicture(QImage());
  const std::int32_t colour = Modmain::keyColour(SetStr);
  if (colour >= 0 && colour <= platform::MaxColorNumber) blank->setBackColor(platform::colorFromNumber(colour));
  decorateTile(*blank, board_.blankIndex(), logic::blankNumbered(shell::keyRawValue(SetStr, 'L')), false);
}

bool Frm_LogicGame::CheckSolved() {
  if (!board_.solved()) return false;
  for (int i = 1; i <= board_.tileCount(); ++i)
    if (PictureBox* tile = Pic_show[i]) tile->hide();
  Img_pic->show();
  return true;
}

void Frm_LogicGame::placeTile(int index) {
  PictureBox* tile = Pic_show[index];
  if (!tile) return;
  const logic::TilePlace place = board_.place(index);
  tile->move(logic::pixelRect({place.left, place.top, board_.tileW(), board_.tileH()}).topLeft());
}

void Frm_LogicGame::showStep() {
  Lblstep->setText(QStringLiteral("Step ") + QString::number(board_.stepCount()));
  Lblstep->adjustSize();
}

void Frm_LogicGame::setNumberFont(PictureBox& tile) {
  QFont font = tile.font();
  font.setBold(true);
  font.setPointSizeF(NumberPoints);
  tile.setFont(font);
}

void Frm_LogicGame::decorateTile(PictureBox& tile, int index, bool number, bool frame) {
  if (!number && !frame) return;
  // Points become pixels at the tile's screen resolution, as on the screen.
  QFont font = tile.font();
  if (font.pointSizeF() > 0) font.setPixelSize(qRound(font.pointSizeF() * tile.logicalDpiY() / 72.0));
  const QColor frameColour = platform::colorFromNumber(logic::frameColourFor(backColour_));
  tile.draw([&](QImage& image) {
    if (image.isNull()) return;
    QPainter p(&image);
    if (number) {
      p.setPen(platform::colorFromNumber(255));
      p.setFont(font);
      p.drawText(QPoint(3, 3 + QFontMetrics(font).ascent()), QString::fromStdString(logic::tileNumberText(index)));
    }
    if (frame) {
      // A one-pixel outline on the tile's outermost pixels.
      p.setPen(QPen(frameColour, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRect(0, 0, image.width() - 1, image.height() - 1);
    }
  });
}

void Frm_LogicGame::setTileCursors(const QCursor* cursor) {
  for (int i = 1; i <= board_.tileCount(); ++i) {
    PictureBox* tile = Pic_show[i];
    if (!tile) continue;
    if (cursor)
      tile->setCursor(*cursor);
    else
      tile->unsetCursor();
  }
}
