#pragma once
// A jigsaw window opened as from the launcher with a settings line of the test's
// choice, and what the piece tests read of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <string>
#include <vector>

#include "jigsaw/pieces/piece_model_peer.h"
#include "jigsaw/window/frm_eyes_game.h"
#include "jigsaw/window/open_jigsaw_game.h"
#include "platform/form_instance.h"
#include "platform/units.h"
#include "shell/clock_text.h"
#include "shell/frm_login.h"
#include "support/app_folder.h"
#include "support/form_cleanup.h"
#include "support/recording_sound_backend.h"
#include "support/scripted_random.h"

using jigsaw::DragShadowBox;
using jigsaw::WholePictureBox;
using platform::FormInstance;
using platform::PictureBox;

struct PieceWindowsPeer {
  // Starts a game on the current picture with this settings line, as a new game would.
  static void startGame(Frm_EyesGame& g, const std::string& settings) {
    g.settings_ = shell::GameSettings::read(QString::fromStdString(settings));
    g.model_.giveUp();
    g.StartGame();
  }
  static void makePieces(Frm_EyesGame& g, std::string desc) {
    restartModel(g);
    g.MakePieces(desc);
  }
  static void rotatePiece(Frm_EyesGame& g, int angle, int piece) { g.RotatePiece(angle, piece); }
  // A running game of the pieces of this layout, every piece a candidate of every
  // other, window k shown at places[k - 1] (pixels), the clock at `seconds`.
  static void customGame(Frm_EyesGame& g, const std::string& settings, std::string desc,
                         const std::vector<QPoint>& places, int seconds) {
    startGame(g, settings);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int k = 1; k <= jigsaw::boardShadowBox(g.model_.PieceNum()); ++k) g.Pic_show.unload(k);
    restartModel(g);
    g.MakePieces(desc);
    g.SetNearList(9999);
    for (int k = 1; k <= g.model_.PieceNum(); ++k) {
      g.model_.placeWindow(k, places[static_cast<std::size_t>(k - 1)] * platform::TwipsPerPixel);
      g.Pic_show[k]->move(places[static_cast<std::size_t>(k - 1)]);
      g.Pic_show[k]->show();
    }
    clockAt(g, seconds);
  }
  // The clock at `seconds` as it would show after that many ticks.
  static void clockAt(Frm_EyesGame& g, int seconds) {
    jigsaw::PieceModelPeer::clockAt(g.model_, seconds);
    g.showPlayState();
  }
  static jigsaw::PieceModel& model(Frm_EyesGame& g) { return g.model_; }

 private:
  // The game starts again on the model alone, its cut and rotation kept, with no pieces.
  static void restartModel(Frm_EyesGame& g) {
    g.model_.startGame(g.Pic_show[WholePictureBox]->size(), g.model_.CutMode(), g.model_.blnRotate());
  }
};

// The settings line that cuts by this pattern code.
inline std::string settingsFor(int code, bool rotate = false) {
  const int level = code / 100 == 16 ? 0 : code / 100 == 36 ? 1 : 2;
  const int index = code % 100;
  const int style = index == 1 ? 2 : index == 2 ? 1 : index;
  return "G1,BE0132768,D" + std::to_string(level) + ",R" + (rotate ? "1" : "0") + ",M0,S0,P" +
         std::to_string(style) + ",";
}

class PieceWindowsTest : public AppFolderTest {
 protected:
  void TearDown() override {
    testing_ui::closeAndUnload<Frm_EyesGame, FrmLogin>();
    AppFolderTest::TearDown();
  }

  // Opened as from the launcher, its first game started with this settings line.
  Frm_EyesGame& open(const std::string& settings) {
    QFile f(dir.filePath("fav.dll"));
    if (f.open(QIODevice::WriteOnly)) f.write(QByteArray::fromStdString(settings + "\r\n"));
    f.close();
    auto* game = static_cast<Frm_EyesGame*>(OpenJigsawGame());
    game->Form_Activate();
    return *game;
  }

  static const jigsaw::Piece& record(Frm_EyesGame& g, int k) { return g.model().piece(k); }

  // Pixels of piece window k that differ from what the picture of its angle shows
  // at its home, seams of the cut aside (pixels where that picture has a seam).
  static int wrongPixels(Frm_EyesGame& g, int k, const QImage& clean, const QImage& seamed) {
    const PictureBox* piece = g.Pic_show[k];
    const QImage& shown = piece->image();
    const QPoint home(record(g, k).Left, record(g, k).Top);
    int wrong = 0;
    for (const QRect& r : piece->windowRegion())
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
          const QPoint p = QPoint(x, y) + home;
          if (shown.pixel(x, y) != clean.pixel(p) && seamed.pixel(p) == clean.pixel(p)) ++wrong;
        }
    return wrong;
  }

  platform::RecordingSoundBackend sound;
  // Picture 1 (800 x 600); cut mode and level digits 0; scatter places from 0.1,
  // and a turn of 0 whenever one is drawn.
  platform::ScriptedRandom script{{0.1}};
};
