#pragma once
// The about box: product name and version, the support web and mail links.
// The games show it modally with frmAbout::showModal().
#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  frmAbout();
  ~frmAbout() override;

  static void showModal();

  void Form_Load();
  void cmdOK_Click();
  void Label1_Click();
  void lblDisclaimer_Click();

  QLabel* Image1() const { return image1_; }
  QLabel* lblVersion() const { return lblVersion_; }
  QLabel* lblDisclaimer() const { return lblDisclaimer_; }
  QLabel* Label1() const { return label1_; }
  QPushButton* cmdOK() const { return cmdOK_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* image1_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QLabel* lblDisclaimer_ = nullptr;
  QLabel* label1_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
};
