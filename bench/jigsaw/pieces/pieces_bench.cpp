// The pieces of a jigsaw game on a 1920 x 1080 screen, on the offscreen
// platform: a new game with the largest cut (90 pieces, rotation on) from its
// start to the pieces shown, and quarter turns of a piece and of a group; the
// model's share of each measured on its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>

#include "jigsaw/patterns/pattern_code.h"
#include "jigsaw/pieces/piece_model.h"
#include "jigsaw/pieces/shape_region.h"
#include "jigsaw/window/frm_eyes_game.h"
#include "platform/form_instance.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "shell/frm_login.h"
#include "shell/modmain.h"

// Rings at level 64, rotation on: 90 pieces.
constexpr char Settings[] = "G1,BE0132768,D2,R1,M0,S1,P9,";

struct PieceWindowsPeer {
  // Starts a game on the current picture with the settings line of the largest cut.
  static void startGame(Frm_EyesGame& g) {
    g.SetStr = QString::fromLatin1(Settings);
    g.blnIdle = true;  // no question between rounds
    g.StartGame();
  }
  static void rotatePiece(Frm_EyesGame& g, int angle, int piece) { g.RotatePiece(angle, piece); }
  static jigsaw::PieceModel& model(Frm_EyesGame& g) { return g.model_; }
};

namespace {

using Peer = PieceWindowsPeer;

struct Fixture {
  QTemporaryDir dir;
  platform::RecordingSoundBackend sound;
  Frm_EyesGame* game = nullptr;

  Fixture() {
    Modmain::setAppPath(dir.path());
    {
      // Picture 1, 800 x 600, fitted to 533 x 400.
      platform::ScriptedRandom script({0.15});
      platform::FormInstance<FrmLogin>::get();
      game = &platform::FormInstance<Frm_EyesGame>::get();
      game->resize(1919, 1040);  // a 1920 x 1080 screen less the window's margins
      game->show();
      game->Form_Activate();
    }
    PieceWindowsPeer::startGame(*game);
    QApplication::processEvents();
  }
  ~Fixture() {
    delete platform::FormInstance<Frm_EyesGame>::peek();
    delete platform::FormInstance<FrmLogin>::peek();
    QApplication::processEvents();
    Modmain::setAppPath({});
  }
};

// Between two games the event loop runs: the pieces unloaded by the last game go.
void settle(benchmark::State& state) {
  state.PauseTiming();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  state.ResumeTiming();
}

void BM_StartGameLargestCut(benchmark::State& state) {
  Fixture f;
  const bool paint = state.range(0) != 0;
  for (auto _ : state) {
    Peer::startGame(*f.game);
    // The event loop's turn after the game starts: the old pieces go and the
    // first frame of the new game is painted.
    if (paint) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QApplication::processEvents();
    }
    benchmark::DoNotOptimize(f.game->surface().image().constBits());
    settle(state);
  }
  state.SetLabel(std::to_string(f.game->model().PieceNum) + " pieces" +
                 (paint ? ", then the event loop paints the first frame" : ""));
}
BENCHMARK(BM_StartGameLargestCut)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Pieces 1 to members joined by hand into window 1, as joins would leave them.
void makeGroup(Frm_EyesGame& game, int members) {
  jigsaw::PieceModel& model = Peer::model(game);
  for (int turn = model.Pieces[1].Angle; turn % 360 != 0; turn += 90) Peer::rotatePiece(game, 90, 1);
  QRegion group;
  std::string name;
  for (int m = 1; m <= members; ++m) {
    const jigsaw::Piece& member = model.Pieces[static_cast<std::size_t>(m)];
    group |= jigsaw::shapeRegion(member.Shape, member.Pts);
    if (m > 1) name += member.Name;
    if (m > 1) game.Pic_show[m]->hide();
  }
  const QRect box = group.boundingRect();
  model.Pieces[1].Name += name;
  model.Pieces[1].Left = box.left();
  model.Pieces[1].Top = box.top();
  model.windows[1].size = box.size();
  platform::PictureBox* window = game.Pic_show[1];
  window->resize(box.size());
  window->setWindowRegion(group.translated(-box.topLeft()));
}

void BM_RotatePiece(benchmark::State& state) {
  Fixture f;
  const int members = static_cast<int>(state.range(0));
  if (members > 1) makeGroup(*f.game, members);
  for (auto _ : state) {
    Peer::rotatePiece(*f.game, 90, 1);
    benchmark::DoNotOptimize(f.game->Pic_show[1]->image().constBits());
  }
  state.SetLabel(members > 1 ? std::to_string(members) + "-member group" : "single piece");
}
BENCHMARK(BM_RotatePiece)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

// The model alone: reading the 90-piece layout into records and regions, and the
// turn of a 30-member group's records.
void BM_ModelLayout(benchmark::State& state) {
  std::string desc = "6409";
  jigsaw::cutByCode(6409, desc);
  jigsaw::PieceModel model([] { return 0.5; });
  for (auto _ : state) {
    model.newCut({533, 400});
    benchmark::DoNotOptimize(model.addLayout(desc));
  }
}
BENCHMARK(BM_ModelLayout)->Unit(benchmark::kMicrosecond);

void BM_ModelTurnGroup(benchmark::State& state) {
  std::string desc = "6409";
  jigsaw::cutByCode(6409, desc);
  jigsaw::PieceModel model([] { return 0.5; });
  model.newCut({533, 400});
  model.addLayout(desc);
  QRegion group;
  for (int m = 1; m <= 30; ++m) {
    group |= jigsaw::shapeRegion(model.Pieces[static_cast<std::size_t>(m)].Shape,
                                 model.Pieces[static_cast<std::size_t>(m)].Pts);
    if (m > 1) model.Pieces[1].Name += model.Pieces[static_cast<std::size_t>(m)].Name;
  }
  model.Pieces[1].Left = group.boundingRect().left();
  model.Pieces[1].Top = group.boundingRect().top();
  model.windows[1].size = group.boundingRect().size();
  for (auto _ : state) benchmark::DoNotOptimize(model.turn(90, 1));
}
BENCHMARK(BM_ModelTurnGroup)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
