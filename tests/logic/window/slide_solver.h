#pragma once
// A test player that solves a sliding board: the tiles to click, one slide
// each, in order. It fixes the board row by row and then column by column,
// finding each placement by a breadth-first search that leaves fixed cells
// alone; the last click completes the picture and no earlier one does.
#include <vector>

namespace testing_logic {

// cells[k] is the tile standing in cell k (row by row from 0); tile i belongs to
// cell i - 1; `blank` is the blank tile. Empty when slides cannot solve it.
std::vector<int> solveBySlides(int n, const std::vector<int>& cells, int blank);

}  // namespace testing_logic
