#pragma once
// A random source for the piece model that plays back a script in a loop and
// logs what it gave: "r" a draw, "R" a reseed.
#include <cstddef>
#include <string>
#include <vector>

#include "jigsaw/pieces/piece_model.h"

struct ScriptedSource {
  std::vector<double> values{0.5};
  std::size_t draws = 0;
  std::string log;

  jigsaw::RandomSource source() {
    return [this] {
      log += 'r';
      return values[draws++ % values.size()];
    };
  }
  jigsaw::Reseed reseed() {
    return [this] { log += 'R'; };
  }
};
