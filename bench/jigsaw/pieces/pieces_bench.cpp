// The pieces of a jigsaw game on a 1920 x 1080 screen, on the offscreen
// platform: a new game with the largest cut (90 pieces, rotation on) and with the
// shape cut's largest grid (82 pieces) from its start to the pieces shown; quarter
// turns of a piece and of a group; one drag move with 90 pieces on the window; a
// join into a 30-member group. The model's share is measured on its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>

#include "game_bench.h"
#include "jigsaw/patterns/pattern_code.h"
#include "jigsaw/pieces/piece_model.h"
#include "jigsaw/pieces/piece_model_peer.h"
#include "jigsaw/pieces/shape_region.h"
#include "jigsaw/window/frm_eyes_game.h"
#include "platform/form_instance.h"
#include "shell/frm_login.h"
#include "shell/modmain.h"
#include "support/recording_sound_backend.h"
#include "support/scripted_random.h"

using jigsaw::PieceModelPeer;
using jigsaw::WholePictureBox;

// Rings at level 64, rotation on: 90 pieces.
constexpr char Settings[] = "G1,BE0132768,D2,R1,M0,S1,P9,";

// The shape cut of a 600 x 450 picture in cells of 64 x 48: 81 shapes and the board.
constexpr char ShapeSettings[] = "G1,BE0132768,D2,R0,M1,S1,P0,";

struct PieceWindowsPeer {
  // Starts a game on the current picture with the settings line of the largest cut.
  static void startGame(Frm_EyesGame& g, const char* settings = Settings) {
    g.settings_ = shell::GameSettings::read(QString::fromLatin1(settings));
    g.model_.giveUp();  // no question between rounds
    g.StartGame();
  }
  // The whole picture at 600 x 450 pixels, the largest that a grid of cells fills.
  static void wholePicture(Frm_EyesGame& g, QSize size) {
    platform::PictureBox* whole = g.Pic_show[WholePictureBox];
    const QImage picture = whole->picture().scaled(size);
    whole->resize(size);
    whole->setPicture(picture);
    whole->cls();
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
      game->resize(gamebench::WindowSize);
      game->show();
      game->Form_Activate();
    }
    PieceWindowsPeer::startGame(*game);
    QApplication::processEvents();
  }
  ~Fixture() { gamebench::unload<Frm_EyesGame>(); }
};

// New games with this settings line; with argument 1, each followed by the
// event loop's turn, where the old pieces go and the first frame is painted.
void startGames(benchmark::State& state, Frm_EyesGame& game, const char* settings) {
  const bool paint = state.range(0) != 0;
  for (auto _ : state) {
    Peer::startGame(game, settings);
    if (paint) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QApplication::processEvents();
    }
    benchmark::DoNotOptimize(game.surface().image().constBits());
    gamebench::settle(state);
  }
  state.SetLabel(std::to_string(game.model().PieceNum()) + " pieces" +
                 (paint ? ", then the event loop paints the first frame" : ""));
}

void BM_StartGameLargestCut(benchmark::State& state) {
  Fixture f;
  startGames(state, *f.game, Settings);
}
BENCHMARK(BM_StartGameLargestCut)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Pieces 1 to members joined by hand into window 1, as joins would leave them,
// the window where piece 1 stands.
void makeGroup(Frm_EyesGame& game, int members) {
  jigsaw::PieceModel& model = Peer::model(game);
  for (int turn = model.piece(1).Angle; turn % 360 != 0; turn += 90) Peer::rotatePiece(game, 90, 1);
  QRegion group;
  std::string name = "P1";
  for (int m = 1; m <= members; ++m) {
    const jigsaw::Piece& member = model.piece(m);
    for (int turn = member.Angle; turn % 360 != 0; turn += 90) Peer::rotatePiece(game, 90, m);
    group |= jigsaw::shapeRegion(member.Shape, member.Pts);
    if (m > 1) {
      name += "P" + std::to_string(m);
      game.Pic_show[m]->hide();
      PieceModelPeer::window(model, m).Visible = false;
    }
  }
  const QRect box = group.boundingRect();
  jigsaw::Piece& own = PieceModelPeer::piece(model, 1);
  jigsaw::PieceWindow& window = PieceModelPeer::window(model, 1);
  window.place += (box.topLeft() - QPoint(own.Left, own.Top)) * 15;
  own.Name = name;
  own.Left = box.left();
  own.Top = box.top();
  window.size = box.size();
  window.region = group.translated(-box.topLeft());
  window.Visible = true;
  platform::PictureBox* view = game.Pic_show[1];
  view->setGeometry(QRect(QPoint(window.place.x() / 15, window.place.y() / 15), box.size()));
  view->setWindowRegion(window.region);
  view->paintPicture(game.Pic_show[WholePictureBox]->image(), QRect(QPoint(), box.size()), box);
  view->show();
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

void BM_StartGameShapeCut(benchmark::State& state) {
  Fixture f;
  Peer::wholePicture(*f.game, {600, 450});
  startGames(state, *f.game, ShapeSettings);
}
BENCHMARK(BM_StartGameShapeCut)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A point of piece window k where a press reaches it.
QPoint reachable(Frm_EyesGame& game, int k) {
  const platform::PictureBox* piece = game.Pic_show[k];
  for (const QRect& r : piece->windowRegion())
    if (game.childAt(piece->pos() + r.center()) == piece) return piece->pos() + r.center();
  return piece->pos();
}

// One move of a lifted piece with 90 pieces on the window: the handler alone, or
// the move sent through the window system and the repaint it causes (the piece,
// its shadow and the drag frame at their new places). Last, a shape carried over
// the board of the shape cut's largest grid.
void BM_DragMove(benchmark::State& state) {
  Fixture f;
  const bool wholeEvent = state.range(0) != 0;
  const bool overBoard = state.range(0) == 2;
  if (overBoard) {
    Peer::wholePicture(*f.game, {600, 450});
    Peer::startGame(*f.game, ShapeSettings);
    QApplication::processEvents();
  }
  QWindow* window = f.game->windowHandle();
  const int k = f.game->model().PieceNum() - (overBoard ? 1 : 0);
  QPoint at = reachable(*f.game, k);
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
  if (overBoard) {
    const platform::PictureBox* board = f.game->Pic_show[k + 1];
    at = board->geometry().center();
    QTest::mouseMove(window, at);
  }
  int step = 0;
  for (auto _ : state) {
    const QPoint by((step % 2) ? -7 : 7, (step % 2) ? -5 : 5);
    ++step;
    if (wholeEvent) {
      QTest::mouseMove(window, at + by);
    } else {
      const QPoint local = at + by - f.game->Pic_show[k]->pos();
      f.game->Pic_show_MouseMove(k, 1, 0, static_cast<float>(local.x() * 15), static_cast<float>(local.y() * 15));
    }
    benchmark::DoNotOptimize(f.game->Pic_show[k]->pos());
  }
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
  state.SetLabel(std::to_string(f.game->model().PieceNum()) + " pieces, " +
                 (overBoard    ? "over the board, with its repaint"
                  : wholeEvent ? "event through the window with its repaint"
                               : "the handler alone"));
}
BENCHMARK(BM_DragMove)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A piece released in place beside a 29-member group, which absorbs it: the join
// test, the merge and the group's repaint, then the event loop paints the window.
void BM_JoinIntoGroup(benchmark::State& state) {
  Fixture f;
  jigsaw::PieceModel& model = Peer::model(*f.game);
  const int members = 29, piece = 30;
  for (auto _ : state) {
    state.PauseTiming();
    makeGroup(*f.game, members);
    const jigsaw::Piece& own = model.piece(1);
    const jigsaw::Piece& loose = model.piece(piece);
    for (int turn = loose.Angle; turn % 360 != 0; turn += 90) Peer::rotatePiece(*f.game, 90, piece);
    jigsaw::PieceWindow& window = PieceModelPeer::window(model, piece);
    window.place = model.window(1).place + QPoint(loose.Left - own.Left, loose.Top - own.Top) * 15;
    window.Visible = true;
    f.game->Pic_show[piece]->move(window.place / 15);
    f.game->Pic_show[piece]->show();
    PieceModelPeer::joinCount(model) = 1;
    QApplication::processEvents();
    state.ResumeTiming();
    f.game->Pic_show_MouseUp(piece, 1, 0, 0, 0);
    QApplication::processEvents();
    if (model.window(piece).Visible) state.SkipWithError("no join");
  }
  state.SetLabel("30-member group after the join");
}
BENCHMARK(BM_JoinIntoGroup)->Unit(benchmark::kMicrosecond);

// The model alone: reading the 90-piece layout into records and regions, and the
// turn of a 30-member group's records.
void BM_ModelLayout(benchmark::State& state) {
  std::string desc = "6409";
  jigsaw::cutByCode(6409, desc, platform::sharedRandom());
  jigsaw::PieceModel model(platform::sharedRandom());
  for (auto _ : state) {
    model.startGame({533, 400}, 0, false);
    benchmark::DoNotOptimize(model.addLayout(desc));
  }
}
BENCHMARK(BM_ModelLayout)->Unit(benchmark::kMicrosecond);

void BM_ModelTurnGroup(benchmark::State& state) {
  std::string desc = "6409";
  jigsaw::cutByCode(6409, desc, platform::sharedRandom());
  jigsaw::PieceModel model(platform::sharedRandom());
  model.startGame({533, 400}, 0, false);
  model.addLayout(desc);
  jigsaw::Piece& own = PieceModelPeer::piece(model, 1);
  QRegion group;
  for (int m = 1; m <= 30; ++m) {
    group |= jigsaw::shapeRegion(model.piece(m).Shape, model.piece(m).Pts);
    if (m > 1) own.Name += model.piece(m).Name;
  }
  own.Left = group.boundingRect().left();
  own.Top = group.boundingRect().top();
  PieceModelPeer::window(model, 1).size = group.boundingRect().size();
  for (auto _ : state) benchmark::DoNotOptimize(model.turn(90, 1));
}
BENCHMARK(BM_ModelTurnGroup)->Unit(benchmark::kMicrosecond);

}  // namespace
