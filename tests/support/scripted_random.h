#pragma once
// A random source for tests: it plays its values in a loop and logs every call,
// "r" for a draw and "R" for a reseed. It installs itself as the shared source
// for its lifetime, so code drawing through platform::sharedRandom() plays it
// too; a model test hands it to the model as well. Scripts nest: destroying one
// puts back what was installed before it.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/random.h"

namespace platform {

class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> values);
  ~ScriptedRandom() override;
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  // An empty script draws 0.
  double next() override;
  void reseed() override;

  // Starts afresh: these values from the first on, an empty log.
  void play(std::vector<double> values);

  const std::string& log() const { return log_; }
  std::size_t draws() const;
  std::size_t reseeds() const;
  void clearLog() { log_.clear(); }

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
  std::string log_;
  RandomSource* previous_ = nullptr;
};

}  // namespace platform
