/*
 * Runs the trace probe as a separate process under several environments and checks whether its two
 * progress lines reach standard error. Each run starts from the test's own environment with every
 * switch variable removed, then adds only the case's settings, so the result depends on the case
 * alone. The cases show that QUORVA_TRACE switches tracing on even when it is empty, that logging
 * rules enabling quorva.trace at info level do too, and that rules turning it off win over the
 * variable.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

namespace {

// name labels the test case, environment holds NAME=value pairs, and on says whether the lines
// should appear.
struct Switch {
  const char* name;
  QStringList environment;
  bool on;
};

class TraceSwitch : public ::testing::TestWithParam<Switch> {};

// The probe's standard error under the given environment, clean of any
// switch the test itself runs with.
QString probeErrors(const QStringList& environment) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QUORVA_TRACE", "QT_LOGGING_RULES", "QT_LOGGING_CONF", "QT_MESSAGE_PATTERN"})
    env.remove(name);
  // Split at the first '=': the value may be empty, as in QUORVA_TRACE=, which still sets the
  // variable.
  for (const QString& pair : environment) env.insert(pair.section('=', 0, 0), pair.section('=', 1));
  QProcess probe;
  probe.setProcessEnvironment(env);
  probe.start(QUORVA_TRACE_PROBE, {});
  // Waits at most ten seconds; a hang, crash or nonzero exit fails the case.
  EXPECT_TRUE(probe.waitForFinished(10000));
  EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(probe.exitCode(), 0);
  return QString::fromLocal8Bit(probe.readAllStandardError());
}

TEST_P(TraceSwitch, WritesTheLinesOnlyWhenSwitchedOn) {
  const QString errors = probeErrors(GetParam().environment);
  // Qt may put its own prefix (the category) in front of the line.
  static const QRegularExpression line(R"((?:^|\s)quorva (\d+) (before|after) the application$)",
                                       QRegularExpression::MultilineOption);
  int lines = 0;
  for (auto it = line.globalMatch(errors); it.hasNext(); it.next()) ++lines;
  if (GetParam().on) {
    EXPECT_EQ(lines, 2) << errors.toStdString();
  } else {
    // When tracing is off, no quorva text may appear at all, not merely no complete lines.
    EXPECT_FALSE(errors.contains("quorva ")) << errors.toStdString();
  }
}

// Each parameter's name becomes the name of its test.
INSTANTIATE_TEST_SUITE_P(
    Environment, TraceSwitch,
    ::testing::Values(Switch{"Off", {}, false}, Switch{"Variable", {"QUORVA_TRACE=1"}, true},
                      Switch{"EmptyVariable", {"QUORVA_TRACE="}, true},
                      Switch{"LoggingRules", {"QT_LOGGING_RULES=quorva.trace.info=true"}, true},
                      Switch{"RulesForOtherLevels", {"QT_LOGGING_RULES=quorva.trace.debug=true"}, false},
                      // The user's rules have the last word over the variable.
                      Switch{"RulesOverVariable", {"QUORVA_TRACE=1", "QT_LOGGING_RULES=quorva.trace.info=false"},
                             false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
