// The logic game on a 1920 x 1080 screen, offscreen: a game of 10 x 10 tiles
// started (cut, numbered, framed, shuffled, shown), one slide with its repaint
// and solved test, and the background tiled and framed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "game_bench.h"
#include "logic/window/frm_logic_game.h"
#include "platform/assets.h"
#include "platform/form_instance.h"
#include "shell/frm_login.h"
#include "shell/modmain.h"
#include "support/recording_sound_backend.h"
#include "support/scripted_random.h"

struct LogicGamePeer {
  static void startGame(Frm_LogicGame& g) { g.StartGame(); }
  static void fixPlayArea(Frm_LogicGame& g) { g.clientAreaFixed(); }
  static void drawBackground(Frm_LogicGame& g) { g.DrawBackground(); }
};

namespace {

struct Fixture {
  QTemporaryDir dir;
  platform::RecordingSoundBackend sound;
  // Level digit 7 (N = 10) at every read, picture 9 (600 x 450, shown twice
  // as large), blank 90.
  platform::ScriptedRandom script{{0.9}};
  Frm_LogicGame* game = nullptr;

  explicit Fixture(const char* line, const QImage& tile = {}) {
    Modmain::setAppPath(dir.path());
    if (!tile.isNull()) tile.save(dir.filePath("bakdatal"), "BMP");
    QFile settings(dir.filePath("fav.dll"));
    if (settings.open(QIODevice::WriteOnly)) settings.write(QByteArray(line) + "\r\n");
    settings.close();
    platform::FormInstance<FrmLogin>::get();
    game = &platform::FormInstance<Frm_LogicGame>::get();
    game->resize(gamebench::WindowSize);
    LogicGamePeer::fixPlayArea(*game);
    game->show();
    game->Form_Activate();
    QApplication::processEvents();
  }
  ~Fixture() { gamebench::unload<Frm_LogicGame>(); }
};

void BM_StartGame(benchmark::State& state) {
  Fixture f("G0,BF0132768,D7,M1,L1,K1,S1,");
  for (auto _ : state) {
    LogicGamePeer::startGame(*f.game);
    f.game->repaint();
    gamebench::settle(state);
  }
  const logic::TwipsRect& picture = f.game->Img_pic->twipsRect();
  state.SetLabel(std::to_string(f.game->board().tileCount()) + " tiles over " + std::to_string(int(picture.width / 15)) +
                 " x " + std::to_string(int(picture.height / 15)) + " pixels, numbered and framed");
}
BENCHMARK(BM_StartGame)->Unit(benchmark::kMillisecond);

// One tile beside the blank slides into it and back, click after click.
void BM_Slide(benchmark::State& state) {
  Fixture f("G0,BF0132768,D7,M1,L1,K1,S1,");
  const logic::TileBoard& board = f.game->board();
  int mover = 0;
  for (int i = 1; i <= board.tileCount() && !mover; ++i) {
    const int dr = board.rowOf(i) - board.rowOf(board.blankIndex());
    const int dc = board.columnOf(i) - board.columnOf(board.blankIndex());
    if (std::abs(dr) + std::abs(dc) == 1) mover = i;
  }
  for (auto _ : state) {
    f.game->Pic_show_Click(mover);
    QApplication::processEvents();  // the areas the two tiles left and took are repainted
  }
  state.SetLabel("10 x 10 board, one tile to and fro");
}
BENCHMARK(BM_Slide)->Unit(benchmark::kMicrosecond);

// The background of a whole 1920 x 1080 window: a 128 x 128 texture tile read
// and repeated, then the frame's eight bitmaps around the picture.
void BM_DrawBackground(benchmark::State& state) {
  Fixture f("G0,BF0532768,D1,M1,L0,K1,S1,", QImage(platform::texturePath(5)));
  f.game->resize(1920, 1080);
  for (auto _ : state) LogicGamePeer::drawBackground(*f.game);
  state.SetLabel(std::to_string(f.game->width()) + " x " + std::to_string(f.game->height()) +
                 " window, 128 x 128 tile, framed picture");
}
BENCHMARK(BM_DrawBackground)->Unit(benchmark::kMillisecond);

}  // namespace
