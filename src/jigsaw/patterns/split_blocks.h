#pragma once
// The split-block frame shared by the cross and octagon templates: blocks of
// 100 x 80 cut into five pieces around a drawn cut offset (a, b).
#include <string>

#include "platform/random.h"

namespace jigsaw::blocks {

// A template point relative to its block: x = base x (+ a), y = base y (+ b).
struct TemplatePoint {
  int x;
  bool plusA;
  int y;
  bool plusB;
};

struct TemplateRecord {
  const TemplatePoint* points;
  int count;
};

// Five records in piece order: top-left, top-right, bottom-right, bottom-left, centre.
struct BlockTemplate {
  TemplateRecord records[5];
};

enum class SplitLevel { L16, L36, L64 };

void cutSplitBlocks(std::string& desc, SplitLevel level, const BlockTemplate& shape,
                    platform::RandomSource& random);

}  // namespace jigsaw::blocks
