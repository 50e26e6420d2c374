#pragma once
// What the game window benchmarks share: the window at the size it takes on a
// 1920 x 1080 screen, the event loop between two games, and the unloading.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSize>

#include "platform/form_instance.h"
#include "shell/frm_login.h"
#include "shell/modmain.h"

namespace gamebench {

// A 1920 x 1080 screen less the game window's margins.
inline constexpr QSize WindowSize(1919, 1040);

// Between two games the event loop runs: the boxes unloaded by the last game go.
inline void settle(benchmark::State& state) {
  state.PauseTiming();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  state.ResumeTiming();
}

// The game window and the launcher go, and the program folder is the real one again.
template <class Window>
void unload() {
  delete platform::FormInstance<Window>::peek();
  delete platform::FormInstance<FrmLogin>::peek();
  QApplication::processEvents();
  Modmain::setAppPath({});
}

}  // namespace gamebench
