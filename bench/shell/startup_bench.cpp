// Start-up: the application and its launcher created, loaded and shown, pictures
// and start jingle included, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/form_instance.h"
#include "shell/frm_login.h"
#include "shell/modmain.h"

// QApplication keeps references to argc and argv, so they must outlive every application built
// here; static storage gives them that lifetime.
static int argcStore = 1;
static char arg0[] = "shell_bench";
static char* argvStore[] = {arg0, nullptr};

static void BM_ApplicationAndLauncherStartUp(benchmark::State& state) {
  QTemporaryDir dir;
  // Each iteration builds and tears down a whole QApplication. The launcher is deleted while the
  // application still exists, before app leaves scope.
  for (auto _ : state) {
    QApplication app(argcStore, argvStore);
    Modmain::setAppPath(dir.path());
    FrmLogin& login = platform::FormInstance<FrmLogin>::get();
    login.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(&login);
    // Deleting the launcher and letting the event loop run are left out of the timing, so only
    // creating and showing it counts.
    state.PauseTiming();
    delete &login;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ApplicationAndLauncherStartUp)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Offscreen is only a default: a platform already set in the environment is kept. It has to be
  // set before any QApplication is created.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
