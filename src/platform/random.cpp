#include "platform/random.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace platform {
namespace {

// xoshiro256** with a splitmix64 seeder: small, fast and well distributed.
struct Generator {
  std::uint64_t s[4];

  static std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  void seed(std::uint64_t v) {
    for (auto& w : s) w = splitmix(v);
  }
  std::uint64_t next() {
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
  }
};

Generator& generator() {
  static Generator g = [] {
    Generator x{};
    x.seed(0x5157524Full);
    return x;
  }();
  return g;
}

ScriptedRandom* script = nullptr;

}  // namespace

double Rnd() {
  if (script) {
    script->log_ += 'r';
    if (script->values_.empty()) return 0.0;
    const double v = script->values_[script->next_ % script->values_.size()];
    ++script->next_;
    return v;
  }
  // 53 random bits give every double in [0, 1) on an even grid.
  return static_cast<double>(generator().next() >> 11) * 0x1.0p-53;
}

void Randomize() {
  if (script) {
    script->log_ += 'R';
    return;
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  Generator& g = generator();
  // Mixing in the old state keeps reseeds within one tick apart.
  g.seed(ticks ^ g.next());
}

ScriptedRandom::ScriptedRandom(std::vector<double> values)
    : values_(std::move(values)), previous_(script) {
  script = this;
}

ScriptedRandom::~ScriptedRandom() {
  if (script == this) script = previous_;
}

std::size_t ScriptedRandom::draws() const {
  return static_cast<std::size_t>(std::count(log_.begin(), log_.end(), 'r'));
}

std::size_t ScriptedRandom::reseeds() const {
  return static_cast<std::size_t>(std::count(log_.begin(), log_.end(), 'R'));
}

}  // namespace platform
