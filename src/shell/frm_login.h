#pragma once
// The launcher: start jingle, the two game buttons and exit, and the built-in
// picture library both games take their pictures from.
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class Mmedia;

class FrmLogin : public QWidget {
  Q_OBJECT
 public:
  FrmLogin();
  ~FrmLogin() override;

  // Built-in picture library: element k of the ten pictures (0..9).
  QImage Image3(int k) const;
  static constexpr int PictureCount = 10;

  // A game button opens its game through this; main() wires the real windows.
  // Returns the opened window (or null when there is none yet).
  using GameOpener = std::function<QWidget*()>;
  static void setGameOpener(int index, GameOpener opener);

  void Form_Load();
  void Image1_Click(int index);
  void Image1_MouseMove(int index);
  void Form_MouseMove();

  QLabel* Image1(int index) const { return image1_[static_cast<std::size_t>(index)]; }
  bool blnButtonsReset = false;
  Mmedia* mmLogin() const { return mmLogin_.get(); }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Form_Unload();
  void resetButtons();
  void playJingleOnce();
  void showButton(int index, int pictureIndex, bool border);

  std::array<QLabel*, 3> image1_{};
  std::array<QPixmap, 6> image2_;
  mutable QImage decoded_;
  mutable int lastPicture_ = -1;
  QPixmap background_;
  std::unique_ptr<Mmedia> mmLogin_;
  bool jinglePlayed_ = false;
};
