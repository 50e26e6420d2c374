#pragma once
// Where the program's own pictures live: resource paths of everything that
// tools/assetgen makes and the quorva_assets library embeds. Only names here;
// loading them needs quorva_assets linked into the executable.
#include <QPoint>
#include <QString>

namespace platform {

inline constexpr int BuiltInPictureCount = 10;
inline constexpr int LauncherButtonCount = 6;  // 0..2 normal, 3..5 hover
inline constexpr int TextureCount = 16;
inline constexpr int FirstFrameBitmap = 101;
inline constexpr int LastFrameBitmap = 108;

// Built-in picture library, index 0..9 (JPEG).
QString builtInPicturePath(int index);

// Launcher: background wall, button pictures (0 "Jigsaw Puzzle", 1 "Logic
// Puzzle", 2 "Exit Game" dark; 3..5 the same words in red) and the pointer
// shown over the buttons.
QString launcherBackgroundPath();
QString launcherButtonPath(int index);
QString launcherPointerPath();
// The pointer is a pointing hand; its fingertip is the hot spot.
inline constexpr QPoint LauncherPointerHotspot{11, 1};

// Grey background textures 0..15 and the colour palette of the background dialog.
QString texturePath(int index);
QString palettePath();

// Picture frame bitmaps by resource id 101..108.
QString frameBitmapPath(int id);

// The light woven canvas behind the shape-cut board.
QString boardCanvasPath();

// 32 x 32 window icons.
QString launcherIconPath();
QString jigsawIconPath();
QString logicIconPath();
QString helpIconPath();

// 32 x 32 piece cursors: open hand while hovering, grasping hand while dragging.
QString pieceCursorPath();
QString dragCursorPath();
inline constexpr QPoint PieceCursorHotspot{16, 16};
inline constexpr QPoint DragCursorHotspot{16, 16};

}  // namespace platform
