#pragma once
// What the two preview windows share: a topmost tool window at the game
// window's bottom-right corner, showing the game's whole picture stretched.
#include <QWidget>

class GameWindow;
class QLabel;

class PreviewWindow : public QWidget {
  Q_OBJECT
 public:
  // Design client area 2730 x 1860 twips.
  static constexpr int DesignWidthTwips = 2730;
  static constexpr int DesignHeightTwips = 1860;

  // Refreshes width, picture and caption from the game; the place stays.
  void Loadform() { ShowPic(); }

  void Form_Load();
  void Form_Activate();
  void Form_Resize();

  // The stretched image that fills the client area. The jigsaw puts its whole
  // picture here itself at each new game.
  QLabel* Image1() const { return image1_; }
  bool hasPicture() const;

  // A preview without a picture stays hidden instead of showing an empty frame.
  void setVisible(bool visible) override;

 protected:
  using GameLink = GameWindow* (*)();
  PreviewWindow(GameLink game, int liftTwips);

  void Form_Unload();
  virtual void releaseInstance() = 0;

  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowPic();

  GameLink game_;
  int liftTwips_;
  QLabel* image1_ = nullptr;
  bool unloaded_ = false;
};
