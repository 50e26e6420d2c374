#pragma once
// The help window: one scrolling text about both puzzles. Modeless and single:
// FrmHelp::showHelp() shows the one window, loading it first when needed.
#include <QWidget>

class QPlainTextEdit;

class FrmHelp : public QWidget {
  Q_OBJECT
 public:
  FrmHelp();
  ~FrmHelp() override;

  static void showHelp();

  void Form_Load();

  QPlainTextEdit* Text1() const { return text1_; }

  // The help text, with the support addresses filled in.
  static QString helpText();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPlainTextEdit* text1_ = nullptr;
};
