#include "jigsaw/pieces/neighbour_lists.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "platform/numbers.h"

namespace jigsaw {
namespace {

using Sets = std::vector<std::set<int>>;  // element k for piece k; element 0 unused

void link(Sets& s, int a, int b) {
  s[static_cast<std::size_t>(a)].insert(b);
  s[static_cast<std::size_t>(b)].insert(a);
}

// Squares or skewed quadrilaterals, w columns, row by row: the pieces sharing a side.
Sets gridSets(int w, int h) {
  Sets s(static_cast<std::size_t>(w * h + 1));
  for (int k = 1; k <= w * h; ++k) {
    if ((k - 1) % w < w - 1) link(s, k, k + 1);
    if ((k - 1) / w < h - 1) link(s, k, k + w);
  }
  return s;
}

// Fan cells given as (column, row) in cell order; a cell's pieces are left, top,
// right, bottom. Left and right never meet, nor top and bottom; across cells the
// right piece meets the next cell's left piece, the bottom the top of the cell below.
Sets fanSets(const std::vector<std::pair<int, int>>& order) {
  std::map<std::pair<int, int>, int> first;  // cell -> its left piece
  for (std::size_t i = 0; i < order.size(); ++i) first[order[i]] = 4 * static_cast<int>(i) + 1;
  Sets s(4 * order.size() + 1);
  for (const auto& [cell, left] : first) {
    const int top = left + 1, right = left + 2, bottom = left + 3;
    link(s, left, top);
    link(s, left, bottom);
    link(s, top, right);
    link(s, right, bottom);
    const auto [c, r] = cell;
    if (auto it = first.find({c + 1, r}); it != first.end()) link(s, right, it->second);
    if (auto it = first.find({c, r + 1}); it != first.end()) link(s, bottom, it->second + 1);
  }
  return s;
}

std::vector<std::pair<int, int>> rowByRow(int n) {
  std::vector<std::pair<int, int>> cells;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) cells.emplace_back(c, r);
  return cells;
}

// The level-64 fan: the 3 x 3 block, the right column, the bottom row, the corner.
std::vector<std::pair<int, int>> fan64Order() {
  auto cells = rowByRow(3);
  for (int r = 0; r < 3; ++r) cells.emplace_back(3, r);
  for (int c = 0; c < 3; ++c) cells.emplace_back(c, 3);
  cells.emplace_back(3, 3);
  return cells;
}

// Frame cells, w columns: cell j holds its frame 2j - 1 and its core 2j. Frames
// list the frames of the cells beside them and their own core; cores their frame.
Sets frameSets(int w, int h) {
  Sets s(static_cast<std::size_t>(2 * w * h + 1));
  for (int j = 1; j <= w * h; ++j) {
    s[static_cast<std::size_t>(2 * j - 1)].insert(2 * j);
    s[static_cast<std::size_t>(2 * j)].insert(2 * j - 1);
    if ((j - 1) % w < w - 1) link(s, 2 * j - 1, 2 * j + 1);
    if ((j - 1) / w < h - 1) link(s, 2 * j - 1, 2 * (j + w) - 1);
  }
  return s;
}

// Split blocks, w columns: block b holds 5b - 4 top-left, 5b - 3 top-right,
// 5b - 2 bottom-right, 5b - 1 bottom-left and 5b the centre. Corners meet their
// centre; across a shared side every piece along it meets every piece of the
// other block along it.
Sets blockSets(int w, int h) {
  enum { TL = 4, TR = 3, BR = 2, BL = 1, C = 0 };
  Sets s(static_cast<std::size_t>(5 * w * h + 1));
  auto piece = [](int b, int part) { return 5 * b - part; };
  auto across = [&](int a, std::initializer_list<int> alongA, int b, std::initializer_list<int> alongB) {
    for (int pa : alongA)
      for (int pb : alongB) link(s, piece(a, pa), piece(b, pb));
  };
  for (int b = 1; b <= w * h; ++b) {
    for (int corner : {TL, TR, BR, BL}) link(s, piece(b, corner), piece(b, C));
    if ((b - 1) % w < w - 1) across(b, {TR, BR, C}, b + 1, {TL, BL, C});
    if ((b - 1) / w < h - 1) across(b, {BL, BR, C}, b + w, {TL, TR, C});
  }
  return s;
}

// Lists that stand in an order of their own, "piece: listed pieces; ...".
void applyOrdered(std::vector<std::string>& lists, const char* text) {
  std::istringstream items(text);
  std::string item;
  while (std::getline(items, item, ';')) {
    const auto colon = item.find(':');
    const int piece = platform::wholeNumber(platform::numericPrefix(item.substr(0, colon)));
    std::istringstream numbers(item.substr(colon + 1));
    std::string list;
    for (int k; numbers >> k;) list += nearToken(k);
    lists[static_cast<std::size_t>(piece - 1)] = list;
  }
}

std::vector<std::string> ascending(const Sets& sets) {
  std::vector<std::string> lists;
  for (std::size_t k = 1; k < sets.size(); ++k) {
    std::string list;
    for (int m : sets[k]) list += nearToken(m);
    lists.push_back(std::move(list));
  }
  return lists;
}

std::map<int, std::vector<std::string>> makeTables() {
  std::map<int, std::vector<std::string>> t;

  t[1601] = ascending(gridSets(4, 4));
  t[3601] = ascending(gridSets(6, 6));
  t[1605] = ascending(gridSets(5, 4));
  applyOrdered(t[1605], "11: 12 6 16; 12: 11 13 7 17; 13: 12 14 18 8; 14: 13 15 9 19");

  Sets fan16 = fanSets(rowByRow(2));
  fan16[2].insert(4);  // the top piece of the first cell also lists its bottom piece
  t[1602] = ascending(fan16);
  applyOrdered(t[1602], "10: 9 11 4");
  t[3602] = ascending(fanSets(rowByRow(3)));
  applyOrdered(t[3602], "14: 13 15 4; 22: 21 23 12; 26: 25 27 16; 33: 31 36 34");
  t[6402] = ascending(fanSets(fan64Order()));
  applyOrdered(t[6402],
               "14: 13 15 4; 22: 21 23 12; 26: 25 27 16; 33: 31 36 34; 50: 49 28 51; 54: 53 32 55; "
               "58: 57 36 59");

  // 1603 piece 7 also lists the middle core 10; 3603 piece 21 leaves out 23.
  t[1603] = ascending(frameSets(3, 3));
  applyOrdered(t[1603],
               "1: 3 7 2; 3: 1 5 9 4; 5: 3 11 6; 7: 9 13 1 8 10; 9: 3 7 11 15 10; 11: 5 9 17 12; "
               "13: 7 15 14; 17: 15 11 18");
  t[3603] = ascending(frameSets(5, 4));
  applyOrdered(t[3603],
               "1: 3 11 2; 3: 1 5 13 4; 5: 3 7 15 6; 7: 5 17 9 8; 9: 7 19 10; 11: 1 13 21 12; "
               "13: 3 11 15 23 14; 15: 13 17 5 25 16; 17: 7 15 19 27 18; 19: 9 17 29 20; 21: 11 31 22; "
               "23: 13 21 25 33 24; 25: 23 27 15 35 26; 27: 25 17 29 37 28; 29: 27 19 39 30; "
               "31: 21 33 32; 33: 23 31 35 34; 35: 33 37 25 36; 37: 27 35 39 38");

  t[1604] = ascending(blockSets(2, 2));
  applyOrdered(t[1604],
               "3: 6 9 10 5 11 12 15; 4: 11 12 15 5; 10: 2 3 5 16 17 20 6 7 8 9; 11: 3 5 4 15; "
               "12: 3 4 5 16 19 20 15; 13: 16 19 20 15; 15: 11 12 13 14 3 4 5 16 19 20; "
               "16: 8 9 10 20 12 13 15; 20: 16 17 18 19 8 9 10 12 13 15");
  t[1606] = t[1604];
  t[3604] = ascending(blockSets(3, 3));
  applyOrdered(t[3604],
               "3: 6 9 10 5 16 17 20; 4: 16 17 20 5; 10: 2 3 5 11 14 15 6 7 8 9 21 22 25; "
               "13: 26 27 30 15; 14: 15 7 8 10 26 27 30; 15: 11 12 13 14 7 8 10 26 27 30; "
               "16: 4 3 5 20; 17: 4 3 5 20 21 24 25; 19: 31 32 35 20; "
               "20: 16 17 18 19 4 3 5 21 24 25 31 32 35; 21: 8 9 10 25 17 18 20; "
               "22: 9 8 10 25 26 29 30; 23: 26 29 30 25 36 37 40; 24: 36 37 40 25 17 18 20; "
               "25: 21 22 23 24 17 18 20 8 9 10 26 29 30 36 37 40; 26: 14 13 15 30 22 23 25; "
               "27: 14 13 15 30; 28: 41 42 45 30; 30: 26 27 28 29 14 13 15 22 23 25 41 42 45; "
               "31: 19 18 20 35; 32: 19 18 20 35 36 39 40; 33: 36 39 40 35; "
               "35: 31 32 33 34 18 19 20 36 39 40; 36: 24 23 25 40 32 33 35; "
               "37: 24 23 25 40 41 44 45; 40: 36 37 38 39 32 33 35 24 23 25 41 44 45; "
               "41: 28 29 30 45 37 38 40; 42: 29 28 30 45; 45: 41 42 43 44 29 28 30 37 38 40");
  t[3606] = t[3604];
  return t;
}

}  // namespace

std::string nearToken(int piece) { return "P" + platform::decimalText(piece) + "_"; }

std::vector<int> walkList(std::string_view list) {
  std::vector<int> pieces;
  for (auto p = list.find('P'); p != std::string_view::npos; p = list.find('P')) {
    list = list.substr(p + 1);
    pieces.push_back(platform::wholeNumber(platform::numericPrefix(list)));
  }
  return pieces;
}

bool hasToken(std::string_view list, int piece) {
  return list.find(nearToken(piece)) != std::string_view::npos;
}

std::string replaceToken(std::string_view list, int from, int to) {
  const std::string old = nearToken(from);
  const std::string with = to > 0 ? nearToken(to) : std::string();
  std::string out;
  std::size_t at = 0;
  for (auto p = list.find(old); p != std::string_view::npos; p = list.find(old, at)) {
    out.append(list.substr(at, p - at)).append(with);
    at = p + old.size();
  }
  return out.append(list.substr(at));
}

std::string removeToken(std::string_view list, int piece) { return replaceToken(list, piece, 0); }

std::string allPiecesList(int count) {
  std::string list;
  for (int i = 1; i <= count; ++i) list += nearToken(i);
  return list;
}

const std::vector<std::string>& neighbourTable(int code) {
  static const std::map<int, std::vector<std::string>> tables = makeTables();
  static const std::vector<std::string> none;
  const auto it = tables.find(code);
  return it == tables.end() ? none : it->second;
}

}  // namespace jigsaw
