// Time of one layout of the frame-cell, cross and octagon patterns, including the
// reseed and the draws.
#include <benchmark/benchmark.h>

#include <string>

#include "jigsaw/patterns/random_blocks.h"

namespace {

// Unlike the other cut benchmarks, the generator takes only the description. desc is reset each
// pass so every run starts from the same text, and "chars" reports the final layout's length.
void cutLayout(benchmark::State& state, void (*generator)(std::string&)) {
  std::string desc;
  for (auto _ : state) {
    desc = "1603";
    generator(desc);
    benchmark::DoNotOptimize(desc.data());
  }
  state.counters["chars"] = static_cast<double>(desc.size());
}

}  // namespace

// Nine runs in all: each of the three patterns at its three sizes.
BENCHMARK_CAPTURE(cutLayout, CutFrames16, CutFrames16);
BENCHMARK_CAPTURE(cutLayout, CutFrames36, CutFrames36);
BENCHMARK_CAPTURE(cutLayout, CutFrames64, CutFrames64);
BENCHMARK_CAPTURE(cutLayout, CutCrosses16, CutCrosses16);
BENCHMARK_CAPTURE(cutLayout, CutCrosses36, CutCrosses36);
BENCHMARK_CAPTURE(cutLayout, CutCrosses64, CutCrosses64);
BENCHMARK_CAPTURE(cutLayout, CutOctagons16, CutOctagons16);
BENCHMARK_CAPTURE(cutLayout, CutOctagons36, CutOctagons36);
BENCHMARK_CAPTURE(cutLayout, CutOctagons64, CutOctagons64);
