#pragma once
// The background dialog: a grey texture coloured with a chosen hue, or a plain
// colour. The game hands its background code in through strcolor, shows the
// dialog modally and reads strcolor back:
//   Frm_color::strcolor = code;
//   Frm_color::showModal();
//   if (!shell::isCancelAnswer(Frm_color::strcolor)) ... // new code, or the old one
#include <QDialog>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;

namespace platform {
class PictureBox;
}

class Frm_color : public QDialog {
  Q_OBJECT
 public:
  Frm_color();
  ~Frm_color() override;

  // The only channel between a game and the dialog; outlives the dialog.
  static inline QString strcolor;

  // Loads the dialog afresh and runs it modally; returns when it has unloaded.
  static void showModal();

  // Design values: the swatch's colour and the empty tile.
  static constexpr std::int32_t DesignSwatchColor = 0xFFC0C0;
  static constexpr int DesignTilePixels = 64;
  static constexpr std::int32_t DesignTileColor = 0xC0C0C0;

  void Form_Load();
  void Image1_Click(int index);
  void Picture1_MouseUp(int index, Qt::MouseButton button, QPoint pos);
  void Check1_Click();
  void cmdOK_Click();
  void Cmdcancel_Click();

  // Controls, by their design names.
  platform::PictureBox* Picture1(int index) const;
  QLabel* Image1(int index) const;
  QLabel* Imgshow() const { return imgshow_; }
  QLabel* Lblbak1() const { return lblbak1_; }
  QCheckBox* Check1() const { return check1_; }
  QPushButton* cmdOK() const { return cmdOK_; }
  QPushButton* Cmdcancel() const { return cmdcancel_; }

  // The swatch's colour, the texture index PicAll carries and the tile (PicRGB).
  std::int32_t swatchColor() const { return swatchColor_; }
  int picAllTag() const { return picAllTag_; }
  const QImage& picAll() const { return picAll_; }
  const QImage& tile() const { return picRGB_; }
  // The thumbnail that carries the border, or -1.
  int markedThumbnail() const { return marked_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void LoadCaptions();
  void MakeTile();
  void ShowTile();
  void paintPreview();
  void markThumbnail(int index);
  void setSwatchColor(std::int32_t color);

  platform::PictureBox* palette_ = nullptr;  // Picture1(0)
  platform::PictureBox* preview_ = nullptr;  // Picture1(2)
  QLabel* lblbak1_ = nullptr;
  QLabel* imgshow_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdcancel_ = nullptr;
  std::array<QLabel*, 16> image1_{};
  std::array<QImage, 16> textures_;

  std::int32_t swatchColor_ = DesignSwatchColor;
  QImage picAll_;
  int picAllTag_ = 0;
  QImage picRGB_;
  int marked_ = -1;
};
