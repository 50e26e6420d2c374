#pragma once
// Clockwise quarter, half and three-quarter turns of a piece about its box: where
// its home goes in the turned picture and where each of its points goes.
#include <QPoint>
#include <QSize>

namespace jigsaw {

// True for the three turns that change anything: 90, 180 and 270 degrees.
bool isQuarterTurn(int angle);

// The home position (top-left of the box) of a box of the given size at home in
// a picture of the given size (both in the old orientation), after the turn.
QPoint turnedHome(int angle, QPoint home, QSize box, QSize picture);

// A box's size after the turn: width and height change places for 90 and 270.
QSize turnedSize(int angle, QSize box);

// A whole-picture point of the old orientation, turned and made relative to the
// turned box whose home is newHome.
QPoint turnedPoint(int angle, QPoint p, QSize picture, QPoint newHome);

}  // namespace jigsaw
