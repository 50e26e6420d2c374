#pragma once
// Layout generators of the frame-cell, cross and octagon patterns. Each replaces
// the whole of desc (the pattern code on entry, never read) with its layout
// descriptor, reseeding the shared random generator once before its draws.
#include <string>

void CutFrames16(std::string& desc);
void CutFrames36(std::string& desc);
void CutFrames64(std::string& desc);
void CutCrosses16(std::string& desc);
void CutCrosses36(std::string& desc);
void CutCrosses64(std::string& desc);
void CutOctagons16(std::string& desc);
void CutOctagons36(std::string& desc);
void CutOctagons64(std::string& desc);
