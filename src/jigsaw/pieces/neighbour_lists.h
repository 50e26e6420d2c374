#pragma once
// Neighbour lists: which pieces may absorb a dropped piece, in the order they are
// tried. A list is a text of tokens "P", a piece index and "_": "P2_P5_".
#include <string>
#include <string_view>
#include <vector>

namespace jigsaw {

// "P7_".
std::string nearToken(int piece);

// The indexes a list names, in order: after each "P" the number that follows it
// (0 when none).
std::vector<int> walkList(std::string_view list);

// Whole-token search: the token of piece 1 never matches inside that of piece 12.
bool hasToken(std::string_view list, int piece);
std::string removeToken(std::string_view list, int piece);
std::string replaceToken(std::string_view list, int from, int to);

// The tokens of pieces 1 to count in ascending order.
std::string allPiecesList(int count);

// The fixed lists of a pattern code, element k - 1 for piece k; empty for a code
// that has no table (every piece is then a candidate of every other).
const std::vector<std::string>& neighbourTable(int code);

}  // namespace jigsaw
