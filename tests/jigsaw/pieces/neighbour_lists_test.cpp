// Neighbour lists: the fixed lists of every pattern code that has them, the
// all-pieces list for the others, and the token rules of the list texts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "jigsaw/patterns/pattern_code.h"
#include "jigsaw/pieces/neighbour_lists.h"
#include "jigsaw/pieces/piece_model.h"
#include "jigsaw/pieces/piece_model_peer.h"
#include "support/scripted_random.h"

namespace {

// Every list of every table, element k - 1 for piece k, in the order the join
// tries them. 1604 and 3604 stand for 1606 and 3606 as well.
const std::map<int, std::vector<std::string>> Golden = {
    {1601, {
         "P2_P5_", "P1_P3_P6_", "P2_P4_P7_", "P3_P8_", "P1_P6_P9_", "P2_P5_P7_P10_", "P3_P6_P8_P11_",
         "P4_P7_P12_", "P5_P10_P13_", "P6_P9_P11_P14_", "P7_P10_P12_P15_", "P8_P11_P16_", "P9_P14_",
         "P10_P13_P15_", "P11_P14_P16_", "P12_P15_"}},
    {1602, {
         "P2_P4_", "P1_P3_P4_", "P2_P4_P5_", "P1_P3_P10_", "P3_P6_P8_", "P5_P7_", "P6_P8_", "P5_P7_P14_",
         "P10_P12_", "P9_P11_P4_", "P10_P12_P13_", "P9_P11_", "P11_P14_P16_", "P8_P13_P15_", "P14_P16_",
         "P13_P15_"}},
    {1603, {
         "P3_P7_P2_", "P1_", "P1_P5_P9_P4_", "P3_", "P3_P11_P6_", "P5_", "P9_P13_P1_P8_P10_", "P7_",
         "P3_P7_P11_P15_P10_", "P9_", "P5_P9_P17_P12_", "P11_", "P7_P15_P14_", "P13_", "P9_P13_P16_P17_",
         "P15_", "P15_P11_P18_", "P17_"}},
    {1604, {
         "P5_", "P5_P6_P9_P10_", "P6_P9_P10_P5_P11_P12_P15_", "P11_P12_P15_P5_",
         "P1_P2_P3_P4_P6_P9_P10_P11_P12_P15_", "P2_P3_P5_P10_", "P10_", "P10_P16_P17_P20_",
         "P2_P3_P5_P10_P16_P17_P20_", "P2_P3_P5_P16_P17_P20_P6_P7_P8_P9_", "P3_P5_P4_P15_",
         "P3_P4_P5_P16_P19_P20_P15_", "P16_P19_P20_P15_", "P15_", "P11_P12_P13_P14_P3_P4_P5_P16_P19_P20_",
         "P8_P9_P10_P20_P12_P13_P15_", "P8_P9_P10_P20_", "P20_", "P12_P13_P15_P20_",
         "P16_P17_P18_P19_P8_P9_P10_P12_P13_P15_"}},
    {1605, {
         "P2_P6_", "P1_P3_P7_", "P2_P4_P8_", "P3_P5_P9_", "P4_P10_", "P1_P7_P11_", "P2_P6_P8_P12_",
         "P3_P7_P9_P13_", "P4_P8_P10_P14_", "P5_P9_P15_", "P12_P6_P16_", "P11_P13_P7_P17_",
         "P12_P14_P18_P8_", "P13_P15_P9_P19_", "P10_P14_P20_", "P11_P17_", "P12_P16_P18_", "P13_P17_P19_",
         "P14_P18_P20_", "P15_P19_"}},
    {3601, {
         "P2_P7_", "P1_P3_P8_", "P2_P4_P9_", "P3_P5_P10_", "P4_P6_P11_", "P5_P12_", "P1_P8_P13_",
         "P2_P7_P9_P14_", "P3_P8_P10_P15_", "P4_P9_P11_P16_", "P5_P10_P12_P17_", "P6_P11_P18_",
         "P7_P14_P19_", "P8_P13_P15_P20_", "P9_P14_P16_P21_", "P10_P15_P17_P22_", "P11_P16_P18_P23_",
         "P12_P17_P24_", "P13_P20_P25_", "P14_P19_P21_P26_", "P15_P20_P22_P27_", "P16_P21_P23_P28_",
         "P17_P22_P24_P29_", "P18_P23_P30_", "P19_P26_P31_", "P20_P25_P27_P32_", "P21_P26_P28_P33_",
         "P22_P27_P29_P34_", "P23_P28_P30_P35_", "P24_P29_P36_", "P25_P32_", "P26_P31_P33_", "P27_P32_P34_",
         "P28_P33_P35_", "P29_P34_P36_", "P30_P35_"}},
    {3602, {
         "P2_P4_", "P1_P3_", "P2_P4_P5_", "P1_P3_P14_", "P3_P6_P8_", "P5_P7_", "P6_P8_P9_", "P5_P7_P18_",
         "P7_P10_P12_", "P9_P11_", "P10_P12_", "P9_P11_P22_", "P14_P16_", "P13_P15_P4_", "P14_P16_P17_",
         "P13_P15_P26_", "P15_P18_P20_", "P8_P17_P19_", "P18_P20_P21_", "P17_P19_P30_", "P19_P22_P24_",
         "P21_P23_P12_", "P22_P24_", "P21_P23_P34_", "P26_P28_", "P25_P27_P16_", "P26_P28_P29_", "P25_P27_",
         "P27_P30_P32_", "P20_P29_P31_", "P30_P32_P33_", "P29_P31_", "P31_P36_P34_", "P24_P33_P35_",
         "P34_P36_", "P33_P35_"}},
    {3603, {
         "P3_P11_P2_", "P1_", "P1_P5_P13_P4_", "P3_", "P3_P7_P15_P6_", "P5_", "P5_P17_P9_P8_", "P7_",
         "P7_P19_P10_", "P9_", "P1_P13_P21_P12_", "P11_", "P3_P11_P15_P23_P14_", "P13_",
         "P13_P17_P5_P25_P16_", "P15_", "P7_P15_P19_P27_P18_", "P17_", "P9_P17_P29_P20_", "P19_",
         "P11_P31_P22_", "P21_", "P13_P21_P25_P33_P24_", "P23_", "P23_P27_P15_P35_P26_", "P25_",
         "P25_P17_P29_P37_P28_", "P27_", "P27_P19_P39_P30_", "P29_", "P21_P33_P32_", "P31_",
         "P23_P31_P35_P34_", "P33_", "P33_P37_P25_P36_", "P35_", "P27_P35_P39_P38_", "P37_", "P29_P37_P40_",
         "P39_"}},
    {3604, {
         "P5_", "P5_P6_P9_P10_", "P6_P9_P10_P5_P16_P17_P20_", "P16_P17_P20_P5_",
         "P1_P2_P3_P4_P6_P9_P10_P16_P17_P20_", "P2_P3_P5_P10_", "P10_P11_P14_P15_",
         "P10_P11_P14_P15_P21_P22_P25_", "P2_P3_P5_P10_P21_P22_P25_",
         "P2_P3_P5_P11_P14_P15_P6_P7_P8_P9_P21_P22_P25_", "P7_P8_P10_P15_", "P15_", "P26_P27_P30_P15_",
         "P15_P7_P8_P10_P26_P27_P30_", "P11_P12_P13_P14_P7_P8_P10_P26_P27_P30_", "P4_P3_P5_P20_",
         "P4_P3_P5_P20_P21_P24_P25_", "P20_P21_P24_P25_P31_P32_P35_", "P31_P32_P35_P20_",
         "P16_P17_P18_P19_P4_P3_P5_P21_P24_P25_P31_P32_P35_", "P8_P9_P10_P25_P17_P18_P20_",
         "P9_P8_P10_P25_P26_P29_P30_", "P26_P29_P30_P25_P36_P37_P40_", "P36_P37_P40_P25_P17_P18_P20_",
         "P21_P22_P23_P24_P17_P18_P20_P8_P9_P10_P26_P29_P30_P36_P37_P40_", "P14_P13_P15_P30_P22_P23_P25_",
         "P14_P13_P15_P30_", "P41_P42_P45_P30_", "P22_P23_P25_P30_P41_P42_P45_",
         "P26_P27_P28_P29_P14_P13_P15_P22_P23_P25_P41_P42_P45_", "P19_P18_P20_P35_",
         "P19_P18_P20_P35_P36_P39_P40_", "P36_P39_P40_P35_", "P35_",
         "P31_P32_P33_P34_P18_P19_P20_P36_P39_P40_", "P24_P23_P25_P40_P32_P33_P35_",
         "P24_P23_P25_P40_P41_P44_P45_", "P40_P41_P44_P45_", "P32_P33_P35_P40_",
         "P36_P37_P38_P39_P32_P33_P35_P24_P23_P25_P41_P44_P45_", "P28_P29_P30_P45_P37_P38_P40_",
         "P29_P28_P30_P45_", "P45_", "P37_P38_P40_P45_", "P41_P42_P43_P44_P29_P28_P30_P37_P38_P40_"}},
    {6402, {
         "P2_P4_", "P1_P3_", "P2_P4_P5_", "P1_P3_P14_", "P3_P6_P8_", "P5_P7_", "P6_P8_P9_", "P5_P7_P18_",
         "P7_P10_P12_", "P9_P11_", "P10_P12_P37_", "P9_P11_P22_", "P14_P16_", "P13_P15_P4_", "P14_P16_P17_",
         "P13_P15_P26_", "P15_P18_P20_", "P8_P17_P19_", "P18_P20_P21_", "P17_P19_P30_", "P19_P22_P24_",
         "P21_P23_P12_", "P22_P24_P41_", "P21_P23_P34_", "P26_P28_", "P25_P27_P16_", "P26_P28_P29_",
         "P25_P27_P50_", "P27_P30_P32_", "P20_P29_P31_", "P30_P32_P33_", "P29_P31_P54_", "P31_P36_P34_",
         "P24_P33_P35_", "P34_P36_P45_", "P33_P35_P58_", "P11_P38_P40_", "P37_P39_", "P38_P40_",
         "P37_P39_P42_", "P23_P42_P44_", "P40_P41_P43_", "P42_P44_", "P41_P43_P46_", "P35_P46_P48_",
         "P44_P45_P47_", "P46_P48_", "P45_P47_P62_", "P50_P52_", "P49_P28_P51_", "P50_P52_P53_", "P49_P51_",
         "P51_P54_P56_", "P53_P32_P55_", "P54_P56_P57_", "P53_P55_", "P55_P58_P60_", "P57_P36_P59_",
         "P58_P60_P61_", "P57_P59_", "P59_P62_P64_", "P48_P61_P63_", "P62_P64_", "P61_P63_"}},
};

// Pattern codes are a level of 1600, 3600 or 6400 plus an index from 1 to 11, giving 33 codes. The
// test below expects a cut to succeed for each one.
std::vector<int> allCodes() {
  std::vector<int> codes;
  for (int level : {1600, 3600, 6400})
    for (int index = 1; index <= 11; ++index) codes.push_back(level + index);
  return codes;
}

// For every code, the pattern is cut and laid out in a fresh game, and every list, piece 0's
// included, is filled with "P999_" before setNearLists runs. That separates the two outcomes. A
// code with a table must empty piece 0's list and overwrite each piece's list. Any other code must
// write the all-pieces list to piece 0 and leave the pieces' "P999_" in place.
TEST(NeighbourLists, EveryPatternCodeGetsItsTableOrTheAllPiecesList) {
  platform::ScriptedRandom random{{0.5}};
  jigsaw::PieceModel model(random);
  int tables = 0, lists = 0;
  for (int code : allCodes()) {
    std::string desc = std::to_string(code);
    ASSERT_TRUE(jigsaw::cutByCode(code, desc, random));
    // startGame runs before each layout, so the previous code's pieces are forgotten and PieceNum
    // counts only this cut.
    model.startGame({400, 300}, 0, false);
    model.addLayout(desc);
    // What an earlier game left: a table replaces it, the all-pieces list ignores it.
    for (int k = 0; k <= model.PieceNum(); ++k) jigsaw::PieceModelPeer::piece(model, k).Near = "P999_";
    model.setNearLists(code);
    // Golden keys each table once, so the two codes that share a table are looked up under the
    // shared key.
    const int shared = code == 1606 ? 1604 : code == 3606 ? 3604 : code;
    const auto golden = Golden.find(shared);
    if (golden == Golden.end()) {
      EXPECT_EQ(model.piece(0).Near, jigsaw::allPiecesList(model.PieceNum())) << code;
      for (int k = 1; k <= model.PieceNum(); ++k) EXPECT_EQ(model.piece(k).Near, "P999_") << code;
      continue;
    }
    ++tables;
    EXPECT_EQ(model.piece(0).Near, "") << code;
    // The ASSERT stops this test if the cut gives a different number of pieces, before
    // golden->second is indexed by piece number.
    ASSERT_EQ(model.PieceNum(), static_cast<int>(golden->second.size())) << code;
    for (int k = 1; k <= model.PieceNum(); ++k, ++lists)
      EXPECT_EQ(model.piece(k).Near, golden->second[static_cast<std::size_t>(k - 1)]) << code << " piece " << k;
  }
  // Golden's ten tables plus 1606 and 3606, which reuse two of them, make 12. Golden's lists
  // number 16 + 16 + 18 + 20 + 20 + 36 + 36 + 40 + 45 + 64 = 311. The two reused tables add their
  // 20 and 45 again.
  EXPECT_EQ(tables, 12);
  EXPECT_EQ(lists, 311 + 20 + 45);
}

TEST(NeighbourLists, TheShapeCutsValueGivesEveryPieceTheBoardIncluded) {
  platform::ScriptedRandom random{{0.5}};
  jigsaw::PieceModel model(random);
  // A layout of 36 tiny identical pieces is enough here, since only the lists are checked, not the
  // shapes.
  model.startGame({100, 100}, 0, false);
  std::string desc = "W100,H100,P36,";
  for (int k = 0; k < 36; ++k) desc += "VA2,0,0,1,1,";
  model.addLayout(desc);
  jigsaw::PieceModelPeer::piece(model, 0).Near = "P1_";
  // 9999 is not among allCodes, so it takes the all-pieces path. The "P1_" written to piece 0 just
  // before is replaced, not appended to: the list starts with P1_P2_, holds exactly 36 tokens and
  // ends with P36_.
  model.setNearLists(9999);
  EXPECT_EQ(model.piece(0).Near.substr(0, 12), "P1_P2_P3_P4_");
  EXPECT_EQ(jigsaw::walkList(model.piece(0).Near).size(), 36u);
  EXPECT_EQ(model.piece(0).Near.substr(model.piece(0).Near.size() - 8), "P35_P36_");
}

TEST(NeighbourLists, WalksAndWholeTokens) {
  // walkList reads the number after each "P" up to the next "_". "P_" reads as 0, and a final
  // token without "_" still counts.
  EXPECT_EQ(jigsaw::walkList("P2_P5_P12_"), (std::vector<int>{2, 5, 12}));
  EXPECT_EQ(jigsaw::walkList(""), std::vector<int>{});
  EXPECT_EQ(jigsaw::walkList("P_P7"), (std::vector<int>{0, 7}));
  EXPECT_EQ(jigsaw::nearToken(12), "P12_");
  // The token of piece 1 never matches inside that of 12 or 21.
  EXPECT_EQ(jigsaw::removeToken("P1_P12_", 1), "P12_");
  // removeToken matches whole tokens, so P12_ and P21_ survive, and it drops every copy of the
  // token, here both P1_.
  EXPECT_EQ(jigsaw::removeToken("P12_P21_P1_P1_", 1), "P12_P21_");
  // replaceToken changes each whole P4_ to P9_, at the start and at the end, and leaves P14_ and
  // P41_ alone.
  EXPECT_EQ(jigsaw::replaceToken("P4_P14_P41_P4_", 4, 9), "P9_P14_P41_P9_");
  EXPECT_TRUE(jigsaw::hasToken("P12_P3_", 3));
  // hasToken needs the number to be the whole token's: 1 is not found at the start of P12_, nor 2
  // at its end.
  EXPECT_FALSE(jigsaw::hasToken("P12_P13_", 1));
  EXPECT_FALSE(jigsaw::hasToken("P12_P13_", 2));
  EXPECT_EQ(jigsaw::allPiecesList(4), "P1_P2_P3_P4_");
  // Zero pieces give an empty list.
  EXPECT_EQ(jigsaw::allPiecesList(0), "");
}

// The rules name a relation that holds both ways but for the three documented
// exceptions; the lists in an order of their own hold the same pieces as the rule.
TEST(NeighbourLists, ListsAreMutualButForTheThreeExceptions) {
  // Each entry is a code and an ordered pair (k, m): piece k lists m, while m does not list k. In
  // 1602, piece 2's list P1_P3_P4_ names 4, but piece 4's list P1_P3_P10_ lacks 2.
  const std::vector<std::pair<int, std::pair<int, int>>> oneWay = {{1602, {2, 4}}, {1603, {7, 10}}, {3603, {23, 21}}};
  // 1606 and 3606 are not keys in Golden, so their shared tables are checked once, under 1604 and
  // 3604.
  for (const auto& [code, lists] : Golden) {
    for (std::size_t k = 1; k <= lists.size(); ++k) {
      for (int m : jigsaw::walkList(lists[k - 1])) {
        // Element m - 1 is piece m's own list, because element k - 1 holds piece k. hasToken looks
        // for k there.
        const bool back = jigsaw::hasToken(lists[static_cast<std::size_t>(m - 1)], static_cast<int>(k));
        bool exception = false;
        // The pair is compared in the order (k, m), so an exception excuses only piece k naming m,
        // never m naming k.
        for (const auto& [c, pair] : oneWay) exception |= c == code && pair == std::pair{static_cast<int>(k), m};
        // Every other named neighbour must name k back. Because back is expected false for an
        // exception, each listed pair must really be one-way.
        EXPECT_EQ(back, !exception) << code << ": " << k << " lists " << m;
      }
    }
  }
}

}  // namespace
