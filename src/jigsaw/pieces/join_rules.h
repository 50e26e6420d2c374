#pragma once
// The rules of dropping and joining pieces, apart from any window: where a dropped
// window is kept, when two windows fit, how neighbour lists follow a join, and the
// score of a finished game.
#include <QPoint>
#include <QSize>
#include <string>
#include <string_view>
#include <vector>

#include "jigsaw/pieces/piece.h"

namespace jigsaw {

// A dropped window of `size` at `place` (both twips) kept within reach on a game
// window of outer size `frame`: its right edge at 200 or more, its bottom edge at
// 500 or more, its left edge at frame width - 200 or less and its top at frame
// height - 1000 or less. Each test reads the place before any change; a window
// exactly at a limit stays.
QPoint keptInside(QPoint place, QSize size, QSize frame);

// Two windows fit when their home offsets (place on the game window in pixels,
// from twips without rounding, minus home position) agree within 10 pixels on
// each axis, 10 included.
inline constexpr double JoinDistance = 10;
bool homeOffsetsFit(QPoint placeK, QPoint homeK, QPoint placeP, QPoint homeP);

// Window k absorbs window p in neighbour-list mode: k's list takes p's after its
// own, without any token of p; every other piece that p's list names lists k
// where it listed p.
void mergeNearLists(std::vector<Piece>& pieces, int k, int p);

// 19999 for the pattern cut (cut mode 0), 15999 otherwise, less 4 a second, plus
// 99 a piece and 49 a piece more with rotation on.
int gameScore(int cutMode, int seconds, int pieceNum, bool rotate);

// The score message: "<wellDone> Spend <seconds> sec., Score <score>."
std::string scoreText(std::string_view wellDone, int seconds, int score);

}  // namespace jigsaw
