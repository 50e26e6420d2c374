/*
 * Replays a fixed list of values as the random stream and records each draw and reseed as one
 * letter in a log, from which the counts are taken.
 */
#include "support/scripted_random.h"

#include <algorithm>
#include <utility>

namespace platform {

ScriptedRandom::ScriptedRandom(std::vector<double> values)
    : values_(std::move(values)), previous_(installRandom(this)) {}

ScriptedRandom::~ScriptedRandom() {
  // Only the installed script hands back; one destroyed out of turn leaves the
  // installed one alone.
  if (RandomSource* installed = installRandom(previous_); installed != this) installRandom(installed);
}

double ScriptedRandom::next() {
  // Logged before the empty check, so draws from an empty script are still counted.
  log_ += 'r';
  if (values_.empty()) return 0.0;
  // Values wrap around: with three values, the fourth draw returns the first again.
  return values_[next_++ % values_.size()];
}

void ScriptedRandom::reseed() { log_ += 'R'; }

void ScriptedRandom::play(std::vector<double> values) {
  values_ = std::move(values);
  next_ = 0;
  log_.clear();
}

// Counts come from the log, so clearLog() and play() reset them too.
std::size_t ScriptedRandom::draws() const {
  return static_cast<std::size_t>(std::count(log_.begin(), log_.end(), 'r'));
}

std::size_t ScriptedRandom::reseeds() const {
  return static_cast<std::size_t>(std::count(log_.begin(), log_.end(), 'R'));
}

}  // namespace platform
