#pragma once
// Where the piece rules take their random numbers: the game's shared generator,
// or a script in tests.
#include <functional>

namespace jigsaw {

// Uniform numbers in [0, 1).
using RandomSource = std::function<double()>;

// Mixes the clock into the generator; nothing for a script that has none.
using Reseed = std::function<void()>;

}  // namespace jigsaw
