#pragma once
// Drawing pieces shared by the built-in picture scenes. Everything takes the
// painter, a random stream and positions in pixels; nothing reads the clock.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "kit.h"

namespace assetgen {

// A scene maker paints a whole picture of the given size.
QImage sceneCountryside(int w, int h);
QImage sceneHarbour(int w, int h);
QImage sceneCityAtDusk(int w, int h);
QImage sceneMosaic(int w, int h);
QImage sceneFruitStillLife(int w, int h);
QImage sceneMountainLake(int w, int h);
QImage sceneBeach(int w, int h);
QImage sceneBalloons(int w, int h);
QImage sceneReef(int w, int h);
QImage sceneMarketStreet(int w, int h);

// A canvas ready to paint on: an RGB image and an antialiased painter.
struct Canvas {
  Canvas(int w, int h);
  QImage image;
  QPainter p;
  // Ends painting, adds a fine grain and returns the picture.
  QImage finish(std::uint32_t grainSeed, int grainAmount = 4);
};

void verticalGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);
// A gradient from `first` through `middle` (at `at`, 0..1) to `last`.
QLinearGradient threeStops(QPointF from, QPointF to, const QColor& first, double at, const QColor& middle, const QColor& last);
void cloud(QPainter& p, Rng& rng, QPointF centre, double width);
// `count` clouds spread evenly across `band`, alternately high and low.
void cloudsAcross(QPainter& p, Rng& rng, const QRectF& band, int count, double minWidth, double maxWidth);
// Birds as small arcs; `size` scales them, gulls are white and larger.
void birds(QPainter& p, Rng& rng, const QRectF& area, int count, const QColor& colour = QColor(50, 50, 60), double size = 1.0);

// A ridge line of hills: the polygon under y = base - amplitude * noise(x).
QPainterPath ridge(int w, int h, double base, double amplitude, int bumps, std::uint32_t seed);

// Short strokes of grass in varied greens all over the clip path.
void grassStrokes(QPainter& p, Rng& rng, const QPainterPath& area, const QColor& green, int count, double length);

void deciduousTree(QPainter& p, Rng& rng, QPointF ground, double size, const QColor& leaves);
void pineTree(QPainter& p, Rng& rng, QPointF ground, double size, const QColor& needles);
void house(QPainter& p, Rng& rng, QRectF walls, const QColor& wall, const QColor& roof);
void flower(QPainter& p, Rng& rng, QPointF centre, double radius, const QColor& petals);
void sailBoat(QPainter& p, Rng& rng, QPointF waterline, double size, const QColor& hull, const QColor& sail);
void waveStrokes(QPainter& p, Rng& rng, const QRectF& area, const QColor& water, int count);
void fish(QPainter& p, Rng& rng, QPointF centre, double length, const QColor& body, bool facingLeft);

// Fills r with lit windows of a building facade.
void windowsGrid(QPainter& p, Rng& rng, const QRectF& r, double cell, const QColor& lit, const QColor& dark, double litShare);

// Radial shading of a round object (fruit, balloon, ball).
QBrush roundShade(QPointF centre, double radius, const QColor& c);

}  // namespace assetgen
