#include "platform/random.h"

#include <chrono>
#include <random>

namespace platform {
namespace {

std::uint64_t clockTicks() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

// A well-mixed 64-bit word from any other (splitmix64's finaliser).
std::uint64_t mixed(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

class ClockRandom final : public RandomSource {
 public:
  double next() override { return unitInterval(generator_() ^ salt_); }
  // The layouts and shapes reseed hundreds of times a game, and seeding the
  // generator anew would cost more than the game's drawing: the clock goes into
  // a salt on every draw instead. Mixing in the generator's next word keeps
  // reseeds within one clock tick apart.
  void reseed() override { salt_ = mixed(clockTicks() ^ generator_()); }

 private:
  std::mt19937_64 generator_{clockTicks()};
  std::uint64_t salt_ = 0;
};

RandomSource* installed = nullptr;

RandomSource& current() {
  static ClockRandom real;
  return installed ? *installed : real;
}

class SharedRandom final : public RandomSource {
 public:
  double next() override { return current().next(); }
  void reseed() override { current().reseed(); }
};

}  // namespace

RandomSource& sharedRandom() {
  static SharedRandom shared;
  return shared;
}

RandomSource* installRandom(RandomSource* source) {
  // The shared source in its own place would only ever call itself.
  if (source == &sharedRandom()) source = nullptr;
  RandomSource* previous = installed;
  installed = source;
  return previous;
}

}  // namespace platform
