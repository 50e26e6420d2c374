#pragma once
// A stand-in game window for the side windows: records PMenu calls and flips
// its sound caption on command 3, as the games do.
#include <QWidget>
#include <functional>
#include <vector>

#include "shell/game_window.h"

class FakeGameWindow : public GameWindow {
 public:
  void PMenu(int i) override {
    calls.push_back(i);
    if (i == 3) sound = sound == "Close Sound" ? "Open Sound" : "Close Sound";
    if (onMenu) onMenu(i);
  }
  QString soundCaption() const override { return sound; }
  QPixmap previewPicture() const override { return picture; }
  QSize previewAspectTwips() const override { return aspect; }
  QRect geometryTwips() const override { return geometry; }
  QIcon gameIcon() const override { return icon; }
  QWidget* gameWidget() override { return &widget; }

  // A picture of w x h pixels whose proportions the preview takes.
  void setPicture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    picture = QPixmap::fromImage(image);
    aspect = QSize(w * 15, h * 15);
  }

  std::vector<int> calls;
  QString sound = "Close Sound";
  QPixmap picture;
  QSize aspect;
  QRect geometry{1500, 1500, 15000, 9000};
  QIcon icon;
  QWidget widget;
  std::function<void(int)> onMenu;
};
