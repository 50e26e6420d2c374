// The sliding-tile game without a window: a game's start, the gates that pause,
// time and a picked tile put on the player's moves, and the win with its score.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "logic/rules/tile_game.h"
#include "logic/tile_game_peer.h"
#include "support/scripted_random.h"

using namespace logic;

namespace {

const TwipsRect Picture{1000, 800, 4000, 3000};

// A running 4 x 4 game whose blank (tile 8) stands beside tile 7, every other
// tile at home: a click on 7 wins.
struct OneSlideFromWhole {
  platform::ScriptedRandom random{{0.5}};
  TileGame game{random};

  OneSlideFromWhole() {
    game.start(1, Picture);
    TileBoard& b = TileGamePeer::board(game);
    for (int i = 1; i <= 16; ++i) b.setPlace(i, {b.homeX(i), b.homeY(i)});
    b.setPlace(8, {b.homeX(7), b.homeY(7)});
    b.setPlace(7, {b.homeX(8), b.homeY(8)});
  }
};

}  // namespace

TEST(TileGame, AStartCutsTheGridOfKeyDScramblesWithOneDrawAndRunsTheClock) {
  const struct {
    double keyD;
    int n;
  } cases[] = {{0, 3}, {7, 10}, {8, 4}, {-1, 4}, {2.5, 6}, {1.4, 4}};
  for (const auto& c : cases) {
    platform::ScriptedRandom random({0.5});
    TileGame game(random);
    TileGamePeer::clockAt(game, 12);
    game.start(c.keyD, Picture);
    EXPECT_EQ(game.GridSize(), c.n) << c.keyD;
    EXPECT_EQ(random.log(), "r") << c.keyD;
    EXPECT_EQ(game.board().blankIndex(), c.n * c.n / 2) << c.keyD;  // 0.5 of N * N, halves to even
    EXPECT_FALSE(game.board().solved()) << c.keyD;
    EXPECT_EQ(game.board().stepCount(), 0);
    EXPECT_FALSE(game.play().idle());
    EXPECT_TRUE(game.play().clockRunning());
    EXPECT_EQ(game.play().seconds(), 0);
  }
}

TEST(TileGame, PauseTimeAndAPickedTileGateTheMovesButNotTheSwaps) {
  // Tile 7 stands right of the blank: a click slides it, and so would the Left key.
  const struct {
    const char* what;
    std::function<void(TileGame&)> arrange;
    bool clickPlays;
    bool arrowFindsTile;
  } cases[] = {
      {"running", [](TileGame&) {}, true, true},
      {"paused", [](TileGame& g) { g.togglePause(); }, false, false},
      {"out of time", [](TileGame& g) { TileGamePeer::clockAt(g, 9998), g.tick(); }, false, true},
      {"won, no game running", [](TileGame& g) { TileGamePeer::play(g).finish(); }, false, false},
      {"a tile picked", [](TileGame& g) { g.rightRelease(1, true); }, false, true},
  };
  for (const auto& c : cases) {
    OneSlideFromWhole f;
    TileBoard& b = TileGamePeer::board(f.game);
    // Not one slide from whole any more: 1 and 2 changed places too.
    b.setPlace(1, {b.homeX(2), b.homeY(2)});
    b.setPlace(2, {b.homeX(1), b.homeY(1)});
    c.arrange(f.game);
    EXPECT_EQ(f.game.arrowTile(ArrowKey::Left) == 7, c.arrowFindsTile) << c.what;
    const Move move = f.game.click(7);
    EXPECT_EQ(move.result, c.clickPlays ? Move::Played : Move::Ignored) << c.what;
    EXPECT_EQ(move.moved, c.clickPlays ? 1 : 0) << c.what;
    EXPECT_EQ(b.stepCount(), c.clickPlays ? 1 : 0) << c.what;
  }
}

TEST(TileGame, RightReleasesSwapWhatever) {
  for (const bool paused : {false, true}) {
    OneSlideFromWhole f;
    if (paused) f.game.togglePause();
    TileGamePeer::clockAt(f.game, 9998);
    f.game.tick();
    EXPECT_EQ(f.game.rightRelease(1, true), RightRelease::Picked);
    EXPECT_EQ(f.game.rightRelease(2, true), RightRelease::Swapped);
    EXPECT_EQ(f.game.board().stepCount(), 1);
  }
  OneSlideFromWhole f;
  EXPECT_EQ(f.game.rightRelease(1, false), RightRelease::Nothing);
}

TEST(TileGame, TheWinningClickEndsTheGameWithTheScoreOfItsStepsAndSeconds) {
  OneSlideFromWhole f;
  TileGamePeer::clockAt(f.game, 73);
  const Move move = f.game.click(7);
  EXPECT_EQ(move.result, Move::Won);
  EXPECT_EQ(move.moved, 1);
  EXPECT_EQ(move.steps, 1);
  EXPECT_EQ(move.seconds, 73);
  EXPECT_EQ(move.score, 18259);  // 14999 - 10 * (1 + 73) + 1000 * 4
  EXPECT_EQ(f.game.Score(), 18259);
  EXPECT_TRUE(f.game.play().idle());
  EXPECT_FALSE(f.game.play().clockRunning());
  // The game is over: no tile answers a click, and the score and clock stay.
  for (int i = 1; i <= 16; ++i) {
    const Move again = f.game.click(i);
    EXPECT_EQ(again.result, Move::Ignored) << i;
    EXPECT_EQ(again.moved, 0) << i;
    EXPECT_EQ(again.score, 0) << i;
  }
  EXPECT_EQ(f.game.Score(), 18259);
  EXPECT_EQ(f.game.board().stepCount(), 1);
  EXPECT_TRUE(f.game.board().solved());
  EXPECT_TRUE(f.game.play().idle());
  EXPECT_FALSE(f.game.play().clockRunning());
  EXPECT_EQ(f.game.play().seconds(), 73);
}

TEST(TileGame, ThePlayAreaIsFixedFromTheClientAreaAndFitsThePicture) {
  platform::ScriptedRandom random({0.5});
  TileGame game(random);
  game.setPlayArea(28785, 15255);
  EXPECT_EQ(game.playArea().left, 750);
  EXPECT_EQ(game.playArea().top, 500);
  EXPECT_EQ(game.playArea().width, 27285);
  EXPECT_EQ(game.playArea().height, 14255);
  const auto fit = game.fit(9000, 6750);
  const auto expected = fitPicture(9000, 6750, game.playArea());
  ASSERT_TRUE(fit && expected);
  EXPECT_EQ(fit->left, expected->left);
  EXPECT_EQ(fit->width, expected->width);
  TileGamePeer::setPlayArea(game, {750, 500, 0, 9000});
  EXPECT_FALSE(game.fit(9000, 6750));
}
