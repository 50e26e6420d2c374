#include "platform/trace.h"

#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

const QElapsedTimer& sinceStart() {
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return timer;
}

}  // namespace

bool tracing() {
  static const bool on = [] {
    sinceStart();
    return std::getenv("QUORVA_TRACE") != nullptr;
  }();
  return on;
}

void trace(std::string_view line) {
  if (!tracing()) return;
  std::fprintf(stderr, "quorva %lld %.*s\n", static_cast<long long>(sinceStart().elapsed()),
               static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
}

}  // namespace platform
