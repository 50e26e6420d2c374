// A new jigsaw game up to its first frame: the 800 x 600 picture fitted, its
// turned copies made and the background tiled on a 1920 x 1080 screen, on the
// offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game_bench.h"
#include "jigsaw/window/frm_eyes_game.h"
#include "platform/form_instance.h"
#include "shell/frm_login.h"
#include "shell/modmain.h"
#include "support/recording_sound_backend.h"
#include "support/scripted_random.h"

using jigsaw::WholePictureBox;

struct EyesGamePeer {
  static void newGame(Frm_EyesGame& g) {
    g.model_.giveUp();  // no question between rounds
    g.NewGame();
  }
};

namespace {

struct Fixture {
  QTemporaryDir dir;
  platform::RecordingSoundBackend sound;
  platform::ScriptedRandom script;
  Frm_EyesGame* game = nullptr;

  // The default script picks picture 1, the 800 x 600 one, every time.
  explicit Fixture(bool withTile, std::vector<double> values = {0.15}) : script(std::move(values)) {
    Modmain::setAppPath(dir.path());
    QFile settings(dir.filePath("fav.dll"));
    if (settings.open(QIODevice::WriteOnly)) settings.write("G1,BE0132768,D0,R1,M0,S1,P2,\r\n");
    settings.close();
    if (withTile) {
      QImage tile(128, 128, QImage::Format_RGB32);
      for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) tile.setPixel(x, y, qRgb(x * 2, y * 2, (x ^ y) & 0xFF));
      tile.save(dir.filePath("bakdatae"), "BMP");
    }
    platform::FormInstance<FrmLogin>::get();
    game = &platform::FormInstance<Frm_EyesGame>::get();
    game->resize(gamebench::WindowSize);
    game->show();
    game->Form_Activate();
    QApplication::processEvents();
  }
  ~Fixture() { gamebench::unload<Frm_EyesGame>(); }
};

void BM_NewGameToFirstFrame(benchmark::State& state) {
  Fixture f(state.range(0) != 0);
  for (auto _ : state) {
    EyesGamePeer::newGame(*f.game);
    f.game->repaint();
    benchmark::DoNotOptimize(f.game->surface().image().constBits());
    gamebench::settle(state);
  }
  state.SetLabel(state.range(0) ? "128 x 128 tile" : "no tile file");
}
BENCHMARK(BM_NewGameToFirstFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Every game takes the other picture (800 x 600, then 450 x 600): no box keeps its
// size from the game before. Each game draws three numbers (picture, cut mode,
// level), so the picture alternates whatever came before.
void BM_NewGameOtherPictureSize(benchmark::State& state) {
  Fixture f(true, {0.15, 0.15, 0.15, 0.25, 0.25, 0.25});
  int changes = 0;
  QSize last;
  for (auto _ : state) {
    EyesGamePeer::newGame(*f.game);
    f.game->repaint();
    benchmark::DoNotOptimize(f.game->surface().image().constBits());
    gamebench::settle(state);
    const QSize size = f.game->Pic_show[WholePictureBox]->size();
    changes += size != last;
    last = size;
  }
  state.SetLabel(std::to_string(changes) + " size changes");
}
BENCHMARK(BM_NewGameOtherPictureSize)->Unit(benchmark::kMillisecond);

void BM_TurnBmp(benchmark::State& state) {
  Fixture f(false);
  platform::PictureBox& whole = *f.game->Pic_show[WholePictureBox];
  platform::PictureBox& copy = *f.game->Pic_show[jigsaw::turnedPictureBox(90)];
  for (auto _ : state) {
    f.game->TurnBmp(whole, copy);
    benchmark::DoNotOptimize(copy.surface().image().constBits());
  }
  state.SetLabel(QString("%1 x %2").arg(whole.width()).arg(whole.height()).toStdString());
}
BENCHMARK(BM_TurnBmp)->Unit(benchmark::kMicrosecond);

}  // namespace
