#pragma once
// The logic puzzle window: a built-in picture fitted into the play area, cut into
// N x N tiles of which one is the blank, scrambled, and slid back home by clicks
// and the arrow keys, or exchanged by two right clicks. The game itself is a
// logic::TileGame; the tiles are views of its board, and the frame around them
// (clock, pause, menus, side windows) is the one both games share.
#include <QCursor>
#include <QLabel>
#include <cstdint>
#include <memory>

#include "logic/rules/tile_game.h"
#include "logic/window/image_view.h"
#include "platform/control_array.h"
#include "platform/picture_box.h"
#include "shell/game_frame.h"

class Mmedia;

class Frm_LogicGame : public shell::GameFrame {
  Q_OBJECT
 public:
  Frm_LogicGame();
  ~Frm_LogicGame() override;

  // Window events.
  void Form_KeyDown(int KeyCode) override;
  void Img_pic_MouseUp(Qt::MouseButton Button, QPoint pos);

  // Tile events: a button went up over tile Index, then the tile's click.
  void Pic_show_MouseUp(int Index, Qt::MouseButton Button);
  void Pic_show_Click(int Index);

  // Menu commands of its own.
  void mnu_logiccolor_Click();
  void mnu_openfile_Click() override;

  // Reads the logic game's settings line and applies it: colours, background,
  // numbers and frames of the tiles.
  void Setset() override;

  // GameWindow.
  QPixmap previewPicture() const override;
  QSize previewAspectTwips() const override;

  // The game: its board, where it stands, its play area and score.
  const logic::TileGame& model() const { return game_; }
  const logic::TileBoard& board() const { return game_.board(); }

  // Controls.
  platform::ControlArray<platform::PictureBox> Pic_show;  // 0 template, 1..N*N tiles
  platform::PictureBox* PicShowAll = nullptr;             // the picture at natural size
  logic::ImageView* Img_pic = nullptr;                    // the fitted whole picture
  QLabel* Lblstep = nullptr;
  QMenu* mnu_logicgame = nullptr;
  QAction* mnu_logiccolor = nullptr;

  // The picked tile's image, the pointer over every tile while it is picked.
  QCursor ImageList1;

 protected:
  const shell::PlayState& play() const override { return game_.play(); }
  void startFirstGame() override { NewGame(); }
  void togglePause() override { game_.togglePause(); }
  bool tickClock() override { return game_.tick(); }
  void clientAreaFixed() override;
  void DrawBackground() override;
  void closeGame() override;
  void releaseForm() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend struct LogicGamePeer;  // tests and benchmarks

  // Game flow.
  void NewGame();
  void StartGame();
  void PickRandomPicture();
  void FitPicture(int& mode);
  // The win: the whole picture shows, success sound, clock stopped, score message.
  void WinGame(const logic::Move& move);

  // Tiles.
  void CutTiles();
  void ShuffleTiles();
  void placeTile(int index);
  void showStep();
  // The numbers' font: bold, 12 points; the face stays the template's.
  static void setNumberFont(platform::PictureBox& tile);
  // The tile's number and its frame on its drawing surface.
  void decorateTile(platform::PictureBox& tile, int index, bool number, bool frame);
  void setTileCursors(const QCursor* cursor);

  // The picture's frame on the background.
  void drawPictureFrame();
  // Setset; a game start leaves out the tiles, which the cut makes afresh
  // before the window is drawn again.
  void applySettings(bool decorateTiles);

  logic::TileGame game_{platform::sharedRandom()};
  std::unique_ptr<Mmedia> mmSuccess;
  std::int32_t backColour_ = 0x7000;  // the window's background colour number
};
