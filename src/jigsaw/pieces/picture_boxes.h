#pragma once
// What each index of the jigsaw window's picture boxes (its control array
// Pic_show) holds. The piece windows take 1 to PieceNum, so a piece index is a
// picture box index too.

namespace jigsaw {

// The shadow that follows a lifted piece.
inline constexpr int DragShadowBox = 0;

// The whole picture fitted to the window; the next three hold it turned.
inline constexpr int WholePictureBox = 990;

// The picture as loaded, while it is fitted into the whole picture.
inline constexpr int SourcePictureBox = 999;

// The whole picture turned clockwise by 0, 90, 180 or 270 degrees.
constexpr int turnedPictureBox(int angle) { return WholePictureBox + angle / 90; }

// The board's shadow lies under the board, the last piece.
constexpr int boardShadowBox(int pieceNum) { return pieceNum + 1; }

// Room for the board's shadow below the whole picture.
inline constexpr int MaxPieceNum = WholePictureBox - 2;

}  // namespace jigsaw
