#pragma once
// The logic puzzle window: a built-in picture fitted into the play area, cut
// into N x N tiles of which one is the blank, scrambled, and slid back home by
// clicks and the arrow keys, or exchanged by two right clicks. Its commands
// come from a popup menu, the function keys and the floating toolbar (through
// PMenu). The board itself lives in a logic::TileBoard; the tiles are its views.
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <memory>

#include "logic/rules/picture_fit.h"
#include "logic/rules/tile_board.h"
#include "logic/window/image_view.h"
#include "platform/control_array.h"
#include "platform/drawing_surface.h"
#include "platform/picture_box.h"
#include "shell/game_menu.h"
#include "shell/game_services.h"
#include "shell/game_window.h"

class Mmedia;
class QAction;
class QMenu;
class QTimer;

class Frm_LogicGame : public QWidget, public GameWindow {
  Q_OBJECT
 public:
  Frm_LogicGame();
  ~Frm_LogicGame() override;

  // Window events.
  void Form_Load();
  void Form_Activate();
  void Form_KeyDown(int KeyCode);
  void Form_MouseUp(Qt::MouseButton Button, QPoint pos);
  void Img_pic_MouseUp(Qt::MouseButton Button, QPoint pos);
  void Form_Resize();

  // Tile events: a button went up over tile Index, then the tile's click.
  void Pic_show_MouseUp(int Index, Qt::MouseButton Button);
  void Pic_show_Click(int Index);

  // The clock's tick, once a second while Timer1 runs.
  void Timer1_Timer();

  // Menu commands.
  void mnu_start_Click();
  void mnu_pause_Click();
  void mnu_logiccolor_Click();
  void mnu_preview_Click();
  void mnu_sound_Click();
  void mnu_openfile_Click();
  void mnu_operation_Click();
  void mnu_mainjfb_Click() {}
  void mnu_toolbar_Click();
  void mnu_content_Click();
  void mnuabout_Click();
  void mnu_exit_Click();

  // Reads the logic game's settings line and applies it: colours, background,
  // numbers and frames of the tiles.
  void Setset();

  // GameWindow.
  void PMenu(int& i) override;
  QString soundCaption() const override;
  QPixmap previewPicture() const override;
  QSize previewAspectTwips() const override;
  QRect geometryTwips() const override;
  QIcon gameIcon() const override;
  QWidget* gameWidget() override { return this; }

  // The board: tiles, blank, steps and the picked tile (GridSize, TileW, TileH,
  // BlankIndex, HomeX, HomeY, StepCount and blnPicked of the design).
  const logic::TileBoard& board() const { return board_; }

  // Controls.
  platform::ControlArray<platform::PictureBox> Pic_show;  // 0 template, 1..N*N tiles
  platform::PictureBox* PicShowAll = nullptr;             // the picture at natural size
  logic::ImageView* Img_pic = nullptr;                    // the fitted whole picture
  QLabel* LblTime = nullptr;
  QLabel* Lblstep = nullptr;
  QLabel* Lblpause = nullptr;
  QLabel* LblTimeEnd = nullptr;
  QLabel* pbr1 = nullptr;
  QTimer* Timer1 = nullptr;

  QMenu* mnu_logicgame = nullptr;
  QMenu* mnu_help = nullptr;
  QAction* mnu_start = nullptr;
  QAction* mnu_pause = nullptr;
  QAction* mnu_stop = nullptr;
  QAction* mnu_logiccolor = nullptr;
  QAction* mnu_preview = nullptr;
  QAction* mnu_sound = nullptr;
  QAction* mnu_spr0 = nullptr;
  QAction* mnu_openfile = nullptr;
  QAction* mnu_operation = nullptr;
  QAction* mnu_mainjfb = nullptr;
  QAction* mnu_spr1 = nullptr;
  QAction* mnu_toolbar = nullptr;
  QAction* mnu_content = nullptr;
  QAction* mnuabout = nullptr;
  QAction* mnu_spr2 = nullptr;
  QAction* mnu_exit = nullptr;

  // The picked tile's image, the pointer over every tile while it is picked.
  QCursor ImageList1;

  // The window's persistent drawing surface (pixels).
  const platform::DrawingSurface& surface() const { return surface_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  friend struct LogicGamePeer;  // tests and benchmarks

  void Form_Unload();
  void SetCaptions();
  void fixPlayArea();

  // Game flow.
  void NewGame();
  void StartGame();
  void PickRandomPicture();
  void FitPicture(int& mode);
  bool askNewGame();

  // Tiles.
  void CutTiles();
  void ShuffleTiles();
  bool CheckSolved();
  // The win steps: success sound, clock stopped, no game running, score message.
  void WinGame();
  void placeTile(int index);
  void showStep();
  // The numbers' font: bold, 12 points; the face stays the template's.
  static void setNumberFont(platform::PictureBox& tile);
  // The tile's number and its frame on its drawing surface.
  void decorateTile(platform::PictureBox& tile, int index, bool number, bool frame);
  void setTileCursors(const QCursor* cursor);

  // The tile file repeated over the window, then the picture's frame.
  void DrawBackground();
  void drawPictureFrame();
  // Setset; a game start leaves out the tiles, which the cut makes afresh
  // before the window is drawn again.
  void applySettings(bool decorateTiles);

  // Form variables.
  int GridSize = 0;
  QString SetStr;
  bool blnActivated = false;
  bool blnTimeUp = false;
  bool blnIdle = true;
  bool blnPause = false;
  std::unique_ptr<Mmedia> mmLogin;
  std::unique_ptr<Mmedia> mmSuccess;
  int AreaLeft = 0;
  int AreaTop = 0;
  int AreaWidth = 0;
  int AreaHeight = 0;
  int Score = 0;

  logic::TileBoard board_;
  std::int32_t backColour_ = 0x7000;  // the window's background colour number
  shell::ScreenCover screen_;
  std::unique_ptr<shell::GameMenu> menu_;
  platform::DrawingSurface surface_;
};
