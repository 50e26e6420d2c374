#pragma once
// The jigsaw game window: it takes a built-in picture, fits it and cuts it into
// piece windows, views of the pieces of a jigsaw::PieceModel. The frame around
// them (clock, pause, menus, side windows) is the one both games share.
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include "jigsaw/pieces/piece_model.h"
#include "jigsaw/pieces/piece_outline.h"
#include "platform/control_array.h"
#include "platform/picture_box.h"
#include "platform/random.h"
#include "shell/game_frame.h"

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

class Frm_EyesGame : public shell::GameFrame {
  Q_OBJECT
  // The game's state: its records, counts, flags and clock, read through model().
  jigsaw::PieceModel model_{platform::sharedRandom()};

 public:
  Frm_EyesGame();
  ~Frm_EyesGame() override;

  // The function keys act as they are let go.
  void Form_KeyUp(int KeyCode) override;

  // Menu commands of its own.
  void mnu_eyescolor_Click();
  void mnu_openfile_Click() override;
  void mnu_eyesgame_Click();

  // The mouse on piece window Index: Button 1 left, 2 right (in a move, the
  // buttons held); X, Y in twips inside the window.
  void Pic_show_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Pic_show_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void Pic_show_MouseUp(int Index, int Button, int Shift, float X, float Y);

  // Reads the jigsaw's settings line and applies it: clock colour, background.
  void Setset() override;

  // Turns src's drawing a quarter clockwise into dest, which takes the turned size.
  void TurnBmp(platform::PictureBox& src, platform::PictureBox& dest);

  // GameWindow.
  QPixmap previewPicture() const override;
  QSize previewAspectTwips() const override;

  // The piece records, counts and play flags; piece windows are views of them.
  const jigsaw::PieceModel& model() const { return model_; }

  // While true the piece mouse handlers do nothing.
  bool blnPause() const { return model_.blnPause(); }

  // Controls.
  platform::ControlArray<platform::PictureBox> Pic_show;
  // Over a piece window: the open hand, and the grasping hand while it is carried.
  const QCursor pieceCursor;
  const QCursor dragCursor;
  ImageControl Imgbak;
  LineControl Line1[4];
  ShapeControl Shape1;
  QMenu* mnu_eyesgame = nullptr;
  QAction* mnu_eyescolor = nullptr;

 protected:
  const shell::PlayState& play() const override { return model_.play(); }
  void startFirstGame() override { StartGame(); }
  void togglePause() override;
  bool tickClock() override;
  void DrawBackground() override;
  bool previewReady() const override;
  void releaseForm() override;
  void paintControls(QPainter& p) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend struct EyesGamePeer;      // tests
  friend struct PieceWindowsPeer;  // tests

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
  void traceGame() const;
  QSize outerSizeTwips() const;
  int outerWidthTwips() const;
  int outerHeightTwips() const;

  // Background and decoration.
  void tileBackground();
  void decorateBoard();
  void drawTargetOutline();
};
