// Time of one layout of every generator, including the reseeds and draws; and of
// forming a pattern code.
#include <benchmark/benchmark.h>

#include <string>

#include "jigsaw/patterns/layout_generators.h"
#include "jigsaw/patterns/pattern_code.h"
#include "jigsaw/patterns/random_blocks.h"

namespace {

// Each pass resets desc to the same starting text before the generator writes its layout into it,
// so every iteration does identical work. Passing desc.data() to DoNotOptimize keeps the result
// from being optimised away. The "chars" counter reports the length of the last layout produced.
void cutLayout(benchmark::State& state, void (*generator)(std::string&, platform::RandomSource&)) {
  std::string desc;
  for (auto _ : state) {
    desc = "1601";
    generator(desc, platform::sharedRandom());
    benchmark::DoNotOptimize(desc.data());
  }
  state.counters["chars"] = static_cast<double>(desc.size());
}

// The level comes from the benchmark's argument, so each registered argument gives a separate
// timing of the same generator at that level.
void cutLevelLayout(benchmark::State& state, void (*generator)(std::string&, int, platform::RandomSource&)) {
  const int level = static_cast<int>(state.range(0));
  std::string desc;
  for (auto _ : state) {
    desc = "1607";
    generator(desc, level, platform::sharedRandom());
    benchmark::DoNotOptimize(desc.data());
  }
  state.counters["chars"] = static_cast<double>(desc.size());
}

void randomPatternCode(benchmark::State& state) {
  // The returned code goes to DoNotOptimize so the call is not dropped; every iteration draws from
  // the shared random source.
  for (auto _ : state) benchmark::DoNotOptimize(jigsaw::patternCode(0, 0, platform::sharedRandom()));
}

}  // namespace

// Each capture times one fixed-size generator, and the name after the function becomes the run's
// label.
BENCHMARK_CAPTURE(cutLayout, CutSquares16, CutSquares16);
BENCHMARK_CAPTURE(cutLayout, CutSquares36, CutSquares36);
BENCHMARK_CAPTURE(cutLayout, CutSquares64, CutSquares64);
BENCHMARK_CAPTURE(cutLayout, CutTriangles16, CutTriangles16);
BENCHMARK_CAPTURE(cutLayout, CutTriangles36, CutTriangles36);
BENCHMARK_CAPTURE(cutLayout, CutTriangles64, CutTriangles64);
BENCHMARK_CAPTURE(cutLayout, CutQuads16, CutQuads16);
BENCHMARK_CAPTURE(cutLayout, CutQuads36, CutQuads36);
BENCHMARK_CAPTURE(cutLayout, CutQuads64, CutQuads64);
// DenseRange(1, 3) registers three runs of each level generator, with levels 1, 2 and 3.
BENCHMARK_CAPTURE(cutLevelLayout, CutDiscs, CutDiscs)->DenseRange(1, 3);
BENCHMARK_CAPTURE(cutLevelLayout, CutTriHoles, CutTriHoles)->DenseRange(1, 3);
BENCHMARK_CAPTURE(cutLevelLayout, CutRings, CutRings)->DenseRange(1, 3);
BENCHMARK_CAPTURE(cutLevelLayout, CutStars, CutStars)->DenseRange(1, 3);
BENCHMARK_CAPTURE(cutLevelLayout, CutDigits, CutDigits)->DenseRange(1, 3);
BENCHMARK_CAPTURE(cutLayout, CutFrames16, CutFrames16);
BENCHMARK_CAPTURE(cutLayout, CutFrames36, CutFrames36);
BENCHMARK_CAPTURE(cutLayout, CutFrames64, CutFrames64);
BENCHMARK_CAPTURE(cutLayout, CutCrosses16, CutCrosses16);
BENCHMARK_CAPTURE(cutLayout, CutCrosses36, CutCrosses36);
BENCHMARK_CAPTURE(cutLayout, CutCrosses64, CutCrosses64);
BENCHMARK_CAPTURE(cutLayout, CutOctagons16, CutOctagons16);
BENCHMARK_CAPTURE(cutLayout, CutOctagons36, CutOctagons36);
BENCHMARK_CAPTURE(cutLayout, CutOctagons64, CutOctagons64);
// No arguments are registered, so this runs once, with its iteration count left to the library.
BENCHMARK(randomPatternCode);
