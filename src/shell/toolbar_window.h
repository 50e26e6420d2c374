#pragma once
// What the two floating toolbars share: a topmost column of text labels, each
// running the game's menu command of its own number through PMenu.
#include <QColor>
#include <QWidget>
#include <array>

class GameWindow;
class QLabel;

class ToolbarWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int LabelCount = 10;

  void Form_Load();
  void Form_MouseMove();
  void LblMenu_Click(int index);
  void LblMenu_MouseMove(int index);

  QLabel* LblMenu(int index) const;

  // Label 3 reads as the game's sound item: what the next switch does.
  void showSoundCaption(const QString& caption);

 protected:
  using GameLink = GameWindow* (*)();
  // Where the two toolbars differ.
  struct Design {
    GameLink game;
    int heightTwips;           // client height
    int lastLabelLeftTwips;    // left of label 9
    int lastLabelTopTwips;     // top of label 9
    int frameBottomTwips;      // y of the bottom frame line
    QColor lightEdges;         // left and top frame lines
    QColor darkEdges;          // right and bottom frame lines
    bool besideGameRight;      // flush with the game's top-right corner, else at its left edge
  };
  explicit ToolbarWindow(const Design& design);

  void Form_Unload();
  virtual void releaseInstance() = 0;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void setLabelColors(int redIndex);

  Design design_;
  std::array<QLabel*, LabelCount> lblMenu_{};
  bool unloaded_ = false;
};
