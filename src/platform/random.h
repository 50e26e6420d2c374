#pragma once
// The program's one shared pseudo-random generator.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Uniform in [0, 1).
double Rnd();

// Reseeds from the clock, mixed with the current state, so several reseeds in
// one clock tick still lead to different sequences.
void Randomize();

// Tests replace the generator with a script. While one is installed, Rnd()
// returns the scripted values in a loop and every call is logged: "r" for a draw,
// "R" for a reseed. Scripts nest: destroying one puts back what was in use
// before it (the real generator after the outermost).
class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::vector<double> values);
  ~ScriptedRandom();
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  const std::string& log() const { return log_; }
  std::size_t draws() const;
  std::size_t reseeds() const;
  void clearLog() { log_.clear(); }

 private:
  friend double Rnd();
  friend void Randomize();
  std::vector<double> values_;
  std::size_t next_ = 0;
  std::string log_;
  ScriptedRandom* previous_ = nullptr;
};

}  // namespace platform
