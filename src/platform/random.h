#pragma once
// Where the game's random numbers come from: one shared source, the real
// generator unless a test installed its own.
#include <cstdint>

namespace platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, 1).
  virtual double next() = 0;
  // Mixes the clock into the state: several reseeds within one clock tick still
  // lead to different sequences.
  virtual void reseed() = 0;
};

// The program's shared source. The reference is stable and always delegates to
// whatever is installed (a test's double, else the real generator), so a model
// may keep it from construction on.
RandomSource& sharedRandom();

// Installs a source in place of the real one; nullptr puts the real one back.
// Returns the one it replaces (nullptr for the real one).
RandomSource* installRandom(RandomSource* source);

// The real generator's draw from its 64 raw bits: the top 53, an even grid on
// [0, 1) that a double holds exactly, so not even all bits set reach 1.
constexpr double unitInterval(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

}  // namespace platform
