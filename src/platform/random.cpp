#include "platform/random.h"

#include <chrono>
#include <random>

namespace platform {
namespace {

std::uint64_t clockTicks() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

class ClockRandom final : public RandomSource {
 public:
  double next() override { return unitInterval(generator_()); }
  // Mixing in the current state keeps reseeds within one tick apart.
  void reseed() override { generator_.seed(clockTicks() ^ generator_()); }

 private:
  std::mt19937_64 generator_{clockTicks()};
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
