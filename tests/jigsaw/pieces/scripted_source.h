#pragma once
// A random source for the piece model that plays back a script in a loop and
// counts what it gave.
#include <cstddef>
#include <vector>

#include "jigsaw/pieces/piece_model.h"

struct ScriptedSource {
  std::vector<double> values{0.5};
  std::size_t draws = 0;

  jigsaw::RandomSource source() {
    return [this] { return values[draws++ % values.size()]; };
  }
};
