// The tiles: cut from the picture, numbered and framed, the blank's look, their
// places on the window and the solved test.
#include <QPainter>

#include "logic/rules/tile_rules.h"
#include "logic/window/frm_logic_game.h"
#include "platform/colors.h"
#include "platform/units.h"
#include "shell/twips_layout.h"

using platform::PictureBox;

namespace {

constexpr double NumberPoints = 12;

}  // namespace

void Frm_LogicGame::CutTiles() {
  const int n = board().gridSize();
  Img_pic->show();

  for (int i : Pic_show.indexes())
    if (i > 0) Pic_show.unload(i);
  // The template takes the tile size first, so each new tile starts at its size.
  const QSize tileSize = logic::pixelRect({0, 0, board().tileW(), board().tileH()}).size();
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
  const bool numbers = logic::numbersWhenCut(settings().L.read);
  const bool frames = logic::framesWhenCut(settings().K.read);
  for (int i = 1; i <= n * n; ++i) {
    if (numbers) setNumberFont(*Pic_show[i]);
    decorateTile(*Pic_show[i], i, numbers, frames);
  }

  Img_pic->hide();
}

void Frm_LogicGame::ShuffleTiles() {
  // The board is scrambled as the game starts; the blank takes its look here.
  PictureBox* blank = Pic_show[board().blankIndex()];
  if (!blank) return;
  blank->cls();
  blank->setPicture(QImage());
  const std::int32_t colour = settings().colour;
  if (colour >= 0 && colour <= platform::MaxColorNumber) blank->setBackColor(platform::colorFromNumber(colour));
  decorateTile(*blank, board().blankIndex(), logic::blankNumbered(settings().L.read), false);
}

void Frm_LogicGame::placeTile(int index) {
  PictureBox* tile = Pic_show[index];
  if (!tile) return;
  const logic::TilePlace place = board().place(index);
  tile->move(logic::pixelRect({place.left, place.top, board().tileW(), board().tileH()}).topLeft());
}

void Frm_LogicGame::showStep() {
  Lblstep->setText(QStringLiteral("Step ") + QString::number(board().stepCount()));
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
  for (int i = 1; i <= board().tileCount(); ++i) {
    PictureBox* tile = Pic_show[i];
    if (!tile) continue;
    if (cursor)
      tile->setCursor(*cursor);
    else
      tile->unsetCursor();
  }
}
