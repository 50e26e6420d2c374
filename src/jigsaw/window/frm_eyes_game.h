#pragma once
// The jigsaw game window: it takes a built-in picture, fits it, cuts it into
// piece windows and runs the clock; its commands come from a popup menu, the
// function keys and the floating toolbar (through PMenu).
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <memory>

#include "jigsaw/pieces/piece_model.h"
#include "jigsaw/pieces/piece_outline.h"
#include "platform/control_array.h"
#include "platform/drawing_surface.h"
#include "platform/picture_box.h"
#include "platform/random.h"
#include "shell/game_menu.h"
#include "shell/game_services.h"
#include "shell/game_window.h"

class Mmedia;
class QAction;
class QMenu;
class QTimer;

// A line drawn on the window's surface, under every child window. Twips.
struct LineControl {
  QPoint from;
  QPoint to;
  QColor color;
  bool visible = false;
};

// A rectangle outline drawn on the window's surface (the drag frame). Twips.
struct ShapeControl {
  QRect bounds;
  QColor borderColor = Qt::red;
  bool visible = false;
};

// A picture stretched to its bounds on the window's surface. Twips.
struct ImageControl {
  QRect bounds;
  QImage picture;
  bool visible = false;
};

class Frm_EyesGame : public QWidget, public GameWindow {
  Q_OBJECT
  // The game's state: its records, counts, flags and clock, read through model().
  jigsaw::PieceModel model_{platform::sharedRandom()};

 public:
  Frm_EyesGame();
  ~Frm_EyesGame() override;

  // Window events.
  void Form_Load();
  void Form_Activate();
  void Form_KeyUp(int KeyCode);
  void Form_MouseUp(Qt::MouseButton Button, QPoint pos);
  void Form_Resize();

  // Menu commands.
  void mnu_start_Click();
  void mnu_pause_Click();
  void mnu_eyescolor_Click();
  void mnu_preview_Click();
  void mnu_sound_Click();
  void mnu_openfile_Click();
  void mnu_operation_Click();
  void mnu_mainjfb_Click() {}
  void mnu_toolbar_Click();
  void mnu_content_Click();
  void mnuabout_Click();
  void mnu_exit_Click();
  void mnu_eyesgame_Click();

  // The clock's tick, once a second while Timer1 runs.
  void Timer1_Timer();

  // The mouse on piece window Index: Button 1 left, 2 right (in a move, the
  // buttons held); X, Y in twips inside the window.
  void Pic_show_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Pic_show_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void Pic_show_MouseUp(int Index, int Button, int Shift, float X, float Y);

  // Reads the jigsaw's settings line and applies it: clock colour, background.
  void Setset();

  // Turns src's drawing a quarter clockwise into dest, which takes the turned size.
  void TurnBmp(platform::PictureBox& src, platform::PictureBox& dest);

  // GameWindow.
  void PMenu(int& i) override;
  QString soundCaption() const override;
  QPixmap previewPicture() const override;
  QSize previewAspectTwips() const override;
  QRect geometryTwips() const override;
  QIcon gameIcon() const override;
  QWidget* gameWidget() override { return this; }

  // The piece records, counts and play flags; piece windows are views of them.
  const jigsaw::PieceModel& model() const { return model_; }

  // While true the piece mouse handlers do nothing.
  bool blnPause() const { return model_.blnPause(); }

  // Controls.
  platform::ControlArray<platform::PictureBox> Pic_show;
  QTimer* Timer1 = nullptr;
  QLabel* LblTime = nullptr;
  QLabel* Lblpause = nullptr;
  QLabel* LblTimeEnd = nullptr;
  QLabel* pbr1 = nullptr;
  // Over a piece window: the open hand, and the grasping hand while it is carried.
  const QCursor pieceCursor;
  const QCursor dragCursor;
  ImageControl Imgbak;
  LineControl Line1[4];
  ShapeControl Shape1;

  QMenu* mnu_eyesgame = nullptr;
  QMenu* mnu_help = nullptr;
  QAction* mnu_start = nullptr;
  QAction* mnu_pause = nullptr;
  QAction* mnu_stop = nullptr;
  QAction* mnu_eyescolor = nullptr;
  QAction* mnu_preview = nullptr;
  QAction* mnu_sound = nullptr;
  QAction* mnu_openfile = nullptr;
  QAction* mnu_operation = nullptr;
  QAction* mnu_mainjfb = nullptr;
  QAction* mnu_toolbar = nullptr;
  QAction* mnu_content = nullptr;
  QAction* mnuabout = nullptr;
  QAction* mnu_exit = nullptr;
  QAction* mnu_spr0 = nullptr;
  QAction* mnu_spr1 = nullptr;
  QAction* mnu_spr2 = nullptr;

  // The window's persistent drawing surface (pixels).
  const platform::DrawingSurface& surface() const { return surface_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  friend struct EyesGamePeer;      // tests
  friend struct PieceWindowsPeer;  // tests

  void Form_Unload();
  void SetCaptions();

  // Game flow.
  void OpenPic();
  void NewGame();
  void StartGame();
  void PickRandomPicture();
  void MakeTurnPics();

  // The cut, the scatter and the quarter turns of piece windows.
  void CutPic();
  void CutShapes();     // shape cut: one shape piece per grid cell plus the board
  void MakePieces(std::string& desc);  // piece windows from a layout descriptor
  void SetNearList(int code);          // neighbour lists after the cut
  void ScatterPieces();                // pieces to random places (and turns)
  void RotatePiece(int angle, int piece);
  void showTurn(const jigsaw::Turn& turn);
  platform::PictureBox* loadPieceWindow(int index);  // a Pic_show element whose mouse events reach the handlers
  void watchPieceWindow(platform::PictureBox& box, int index);
  int pieceIndexOf(const QObject* object) const;     // its index, -1 for any other object
  void showBuiltPiece(const jigsaw::BuiltPiece& built, jigsaw::Outline outline);
  QPoint placeOf(int piece) const;                   // twips, as the model keeps it
  static QPoint pixelPlace(QPoint twips);

  // Piece play: what the window shows of the model's answers.
  void liftPiece(int index);
  void moveDragFrame(QPoint place);
  QRect dragFrameArea() const;
  void hideDragFrame();
  void putDown(int index, QPoint place);
  void showHeldDrop(const std::optional<jigsaw::HeldDrop>& held);  // a pause or the time-up put it down
  void showJoin(const jigsaw::Join& join);  // the window's half of TestJoin
  void showPlayState();  // the clock, the pause and time-up labels and Timer1 as the model has them
  void traceGame() const;
  bool soundOn() const;
  QSize outerSizeTwips() const;

  // Background and decoration.
  void DrawBackground();
  void tileBackground();
  void decorateBoard();
  void drawTargetOutline();

  // Side windows: toolbar, preview, background dialog, about box, help.
  void showSideWindows();
  void unloadSideWindows();
  void refreshPreview();
  int outerWidthTwips() const;
  int outerHeightTwips() const;

  // Form variables; those of the game itself are the model's.
  QString SetStr;
  bool blnActivated = false;
  std::unique_ptr<Mmedia> mmLogin;

  shell::ScreenCover screen_;
  std::unique_ptr<shell::GameMenu> menu_;
  platform::DrawingSurface surface_;
};
