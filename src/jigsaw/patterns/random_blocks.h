#pragma once
// Layout generators of the frame-cell, cross and octagon patterns. Each replaces
// the whole of desc (the pattern code on entry, never read) with its layout
// descriptor, reseeding `random` once before its draws.
#include <string>

#include "platform/random.h"

void CutFrames16(std::string& desc, platform::RandomSource& random);
void CutFrames36(std::string& desc, platform::RandomSource& random);
void CutFrames64(std::string& desc, platform::RandomSource& random);
void CutCrosses16(std::string& desc, platform::RandomSource& random);
void CutCrosses36(std::string& desc, platform::RandomSource& random);
void CutCrosses64(std::string& desc, platform::RandomSource& random);
void CutOctagons16(std::string& desc, platform::RandomSource& random);
void CutOctagons36(std::string& desc, platform::RandomSource& random);
void CutOctagons64(std::string& desc, platform::RandomSource& random);
