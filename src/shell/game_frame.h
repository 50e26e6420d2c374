#pragma once
// What the two game windows share: a window covering the screen with a persistent
// drawing surface, the clock, pause and time-up labels with their one-second timer,
// the progress bar, the popup menu that the function keys and the toolbar reach too,
// the start jingle, the toolbar and preview windows, the settings line, the first
// activation and the steps of closing. A game window derives from it and keeps only
// its own game: a model of its play, shown through the hooks below.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/drawing_surface.h"
#include "shell/game_kind.h"
#include "shell/game_menu.h"
#include "shell/game_services.h"
#include "shell/game_settings.h"
#include "shell/game_window.h"
#include "shell/play_state.h"

class Mmedia;
class QAction;
class QLabel;
class QMenu;
class QPainter;
class QTimer;

namespace shell {

// How a game's frame is laid out (twips) and behaves.
struct FrameDesign {
  Game game = Game::Logic;
  QString title;
  QString iconPath;
  QPoint topLeft;       // where the window goes at load
  QColor backColor;     // the surface's colour before the first settings
  QRect clock;          // LblTime: an empty size fits the text
  QColor clockColor;
  QPoint pause;         // Lblpause
  QPoint timeEnd;       // LblTimeEnd
  QRect progress;       // pbr1
  bool labelsPassMouse = false;  // a click on a label reaches the window under it
  bool fixedBorder = false;      // the player cannot resize the window
};

class GameFrame : public QWidget, public GameWindow {
  Q_OBJECT
 public:
  explicit GameFrame(const FrameDesign& design);
  ~GameFrame() override;

  // Window events.
  void Form_Load();
  void Form_Activate();
  void Form_MouseUp(Qt::MouseButton Button, QPoint pos);
  void Form_Resize();
  // The function keys run their commands; other keys are the game's.
  virtual void Form_KeyDown(int KeyCode);
  virtual void Form_KeyUp(int KeyCode);

  // The clock's tick, once a second while Timer1 runs.
  void Timer1_Timer();

  // The commands both games share.
  void mnu_start_Click();
  void mnu_pause_Click();
  virtual void mnu_openfile_Click() = 0;
  void mnu_operation_Click();
  virtual void mnu_preview_Click();
  void mnu_sound_Click();
  void mnu_mainjfb_Click() {}
  void mnu_toolbar_Click();
  void mnu_content_Click();
  void mnuabout_Click();
  void mnu_exit_Click();

  // Reads the game's settings line and applies it.
  virtual void Setset() = 0;

  // The game's settings line with its keys (SetStr).
  const GameSettings& settings() const { return settings_; }

  // GameWindow.
  void PMenu(int i) override;
  QString soundCaption() const override;
  QRect geometryTwips() const override;
  QIcon gameIcon() const override;
  QWidget* gameWidget() override { return this; }

  // Controls.
  QTimer* Timer1 = nullptr;
  QLabel* LblTime = nullptr;
  QLabel* Lblpause = nullptr;
  QLabel* LblTimeEnd = nullptr;
  QLabel* pbr1 = nullptr;

  // The popup menu's items; the game names the menu itself and its colour item.
  QMenu* mnu_help = nullptr;
  QAction* mnu_start = nullptr;
  QAction* mnu_pause = nullptr;
  QAction* mnu_stop = nullptr;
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

  // The window's persistent drawing surface (pixels).
  const platform::DrawingSurface& surface() const { return surface_; }

 protected:
  // ---- The game's part ----
  // Where the game stands: the clock and pause labels and Timer1 follow it.
  virtual const PlayState& play() const = 0;
  // The first activation's game.
  virtual void startFirstGame() = 0;
  // The pause toggle, and one second of the clock (true when the time has just
  // run out), on the game's model.
  virtual void togglePause() = 0;
  virtual bool tickClock() = 0;
  // The client area is final: at load, and once the window manager's frame is known.
  virtual void clientAreaFixed() {}
  // The tile background and whatever the game draws on it.
  virtual void DrawBackground() = 0;
  // What the preview command needs before it shows the preview.
  virtual bool previewReady() const { return true; }
  // Closing: the game's own players; then the shared instance lets go of the window.
  virtual void closeGame() {}
  virtual void releaseForm() = 0;
  // Controls drawn on the surface under every child window.
  virtual void paintControls(QPainter&) {}

  // ---- Services for the game ----
  // The game's line from the settings file, read again.
  void readSettings();
  // The background dialog's round trip: the dialog runs with the game's code, and
  // unless it is cancelled the background is drawn, the new code stored and the
  // settings applied again.
  void chooseBackground();
  // A function key's command, when it has one; true when it ran.
  bool runKeyCommand(int key);
  // Runs `handler` for the command (the game's own ones: its colour item).
  void setCommand(MenuCommand command, std::function<void()> handler);
  const GameMenu& menuItems() const { return *menu_; }
  // The clock, the pause and time-up labels and Timer1 as the play state has them.
  void showPlayState();
  // The start jingle: released so that it plays to its end, or closed.
  void releaseStartJingle();
  void closeStartJingle();
  void refreshPreview();
  // " picture=WxH": the proportions (twips) the preview takes, for a game's trace line.
  std::string tracedPicture() const;

  platform::DrawingSurface surface_;
  // Written only by readSettings and the sound and background commands.
  GameSettings settings_;

  // QWidget.
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Form_Unload();
  void SetCaptions();

  const FrameDesign design_;
  bool blnActivated = false;
  std::unique_ptr<Mmedia> mmLogin;
  ScreenCover screen_;
  std::unique_ptr<GameMenu> menu_;
};

}  // namespace shell
