#include "platform/trace.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QLoggingCategory>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(traceCategory, "quorva.trace", QtWarningMsg)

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
  [[maybe_unused]] static const bool switched = [] {
    sinceStart();
    // As a rule set through the API it ranks below QT_LOGGING_RULES, so the
    // user's own rules still have the last word.
    if (qEnvironmentVariableIsSet("QUORVA_TRACE")) QLoggingCategory::setFilterRules("quorva.trace.info=true");
    return true;
  }();
  return traceCategory().isInfoEnabled();
}

void trace(std::string_view line) {
  if (!tracing()) return;
  qCInfo(traceCategory, "quorva %lld %s", static_cast<long long>(sinceStart().elapsed()),
         QByteArray(line.data(), static_cast<qsizetype>(line.size())).constData());
}

}  // namespace platform
