// The player's moves: clicks slide a tile into the blank, the arrow keys do
// the same from the keyboard, two right clicks pick a tile and exchange it.
#include "logic/window/frm_logic_game.h"
#include "shell/mmedia.h"
#include "shell/modmain.h"

using platform::PictureBox;

namespace {

constexpr int CursorPixels = 32;

// The picked tile as it shows, made into a pointer of the usual size.
QCursor pickCursor(const PictureBox& tile) {
  const QPixmap picture = QPixmap::fromImage(
      tile.image().scaled(CursorPixels, CursorPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  return QCursor(picture, picture.width() / 2, picture.height() / 2);
}

}  // namespace

void Frm_LogicGame::Pic_show_MouseUp(int Index, Qt::MouseButton Button) {
  if (Button != Qt::RightButton) return;
  const int picked = board().pickedIndex();
  switch (game_.rightRelease(Index, settings().M.whole != 0)) {
    case logic::RightRelease::Nothing:
      return;
    case logic::RightRelease::Picked:
      if (const PictureBox* tile = Pic_show[Index]) ImageList1 = pickCursor(*tile);
      setTileCursors(&ImageList1);
      return;
    case logic::RightRelease::Swapped:
      placeTile(picked);
      placeTile(Index);
      showStep();
      [[fallthrough]];
    case logic::RightRelease::Dropped:
      setTileCursors(nullptr);
      return;
  }
}

void Frm_LogicGame::Pic_show_Click(int Index) {
  const logic::Move move = game_.click(Index);
  if (move.result == logic::Move::Ignored) return;
  if (move.moved > 0) {
    placeTile(Index);
    placeTile(board().blankIndex());
    showStep();
  }
  if (move.result == logic::Move::Won) {
    WinGame(move);
    return;
  }
  if (settings().soundOn()) playRandomSound(Modmain::SoundMove, 10);
}

void Frm_LogicGame::Form_KeyDown(int KeyCode) {
  if (runKeyCommand(KeyCode)) return;
  logic::ArrowKey key;
  switch (KeyCode) {
    case Qt::Key_Left: key = logic::ArrowKey::Left; break;
    case Qt::Key_Up: key = logic::ArrowKey::Up; break;
    case Qt::Key_Right: key = logic::ArrowKey::Right; break;
    case Qt::Key_Down: key = logic::ArrowKey::Down; break;
    default: return;
  }
  if (const int tile = game_.arrowTile(key)) Pic_show_Click(tile);
}
