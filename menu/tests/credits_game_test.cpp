#include "menu/portable/credits_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane {
namespace {

constexpr int kReturn = 0x0D, kRight = 0x27, kLeft = 0x25;

// Aliens never fire unless a test asks for it.
CreditsGame quietGame() {
  return CreditsGame([](int) { return 1; });
}

int count(const std::vector<GameSound>& sounds, GameSound s) {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), s));
}

TEST(CreditPages, EveryPageIsFiveRowsOfElevenAndTheFirstHoldsTheHints) {
  for (int p = 0; p < kCreditPages; ++p) {
    for (std::string_view row : creditPage(p)) EXPECT_EQ(row.size(), 11u) << "page " << p << ": '" << row << "'";
  }
  const CreditPage& hints = creditPage(0);
  EXPECT_NE(std::find(hints.begin(), hints.end(), "Ret:  Fire "), hints.end());
  EXPECT_NE(std::find(hints.begin(), hints.end(), "Z:    Left "), hints.end());
  EXPECT_NE(std::find(hints.begin(), hints.end(), "X:    Right"), hints.end());
}

TEST(CreditsGame, OpensOnTheStillHintsPageWithGameOverBlinking) {
  CreditsGame game = quietGame();
  game.open();
  EXPECT_TRUE(game.gameOver());
  EXPECT_EQ(game.shownPage(), 0);
  EXPECT_EQ(game.cell(0, 1), 'R');
  const std::vector<GameSound> sounds = game.takeSounds();
  EXPECT_EQ(sounds.size(), 4u) << "a page start plays four sounds at once";
  int shown = 0;
  for (int i = 0; i < 10; ++i) {
    game.keyDown(kRight);  // keys do not go down while the game is over
    game.tick();
    shown += game.gameOverShown();
  }
  EXPECT_EQ(shown, 7) << "visible in 7 of every 10 ticks";
  EXPECT_EQ(game.blockX(), 40) << "nothing moves";
  EXPECT_EQ(game.shipX(), 0);
  EXPECT_FALSE(game.keys().any());
}

TEST(CreditsGame, ARestartComesOnAReleaseWithNoKeyHeld) {
  CreditsGame game = quietGame();
  game.open();
  game.keyUp('A');
  EXPECT_FALSE(game.gameOver());
  EXPECT_EQ(game.shownPage(), 1);
  EXPECT_EQ(game.lives(), 3);

  // Hold right and fire, then lose the last life: the keys are still held when the game ends.
  game.keyDown(kRight);
  game.keyDown(kReturn);
  for (int life = 0; life < 3; ++life) {
    game.tick();
    while (game.paused()) game.tick();
    game.addAlienShot({game.shipX() + 30, 269});
    game.tick();
  }
  ASSERT_TRUE(game.gameOver());
  EXPECT_EQ(game.lives(), 0);
  game.keyUp(kReturn);
  EXPECT_TRUE(game.gameOver()) << "right is still held";
  game.keyUp(kRight);
  EXPECT_FALSE(game.gameOver()) << "the last release restarts";
  EXPECT_EQ(game.lives(), 3);
  EXPECT_EQ(game.score(), 0);
  EXPECT_EQ(game.shownPage(), 1);
}

TEST(CreditsGame, AScriptedPageIsClearedWithItsScore) {
  CreditsGame game = quietGame();
  game.open();
  game.keyUp(kReturn);
  game.takeSounds();
  // Page 1: eleven aliens in row 0 (40 each), six and ten letters in rows 1 and 2 (20 each),
  // seven letters in row 3 and eleven aliens in row 4 (10 each).
  int cells = 0;
  for (int row = 0; row < kCreditRows; ++row) {
    for (int column = 0; column < kCreditColumns; ++column) cells += game.cell(column, row) != ' ';
  }
  ASSERT_EQ(cells, 45);
  int kills = 0;
  for (int t = 0; t < 20000 && game.shownPage() == 1; ++t) {
    game.placeBlock(40, 0);  // the script holds the block still and aims under its columns
    int target = -1;
    for (int column = 0; column < kCreditColumns && target < 0; ++column) {
      for (int row = 0; row < kCreditRows; ++row) {
        if (game.cell(column, row) != ' ') target = column;
      }
    }
    const int aim = (40 + creditCellX(target) - 19) / 4 * 4;
    if (game.shipX() < aim) {
      game.keyUp(kLeft);
      game.keyDown(kRight);
    } else if (game.shipX() > aim) {
      game.keyUp(kRight);
      game.keyDown(kLeft);
    } else {
      game.keyUp(kLeft);
      game.keyUp(kRight);
    }
    if (game.shipX() == aim) {
      game.keyDown(kReturn);
    } else {
      game.keyUp(kReturn);
    }
    game.tick();
    kills += count(game.takeSounds(), GameSound::kKillShip);
  }
  EXPECT_EQ(game.shownPage(), 2) << "the next page came";
  EXPECT_EQ(kills, 45);
  EXPECT_EQ(game.score(), 11 * 40 + 16 * 20 + 18 * 10) << "letters score like aliens of their row";
  EXPECT_EQ(game.marchSpeed(), 2) << "page 2 marches at 2 / 2 + 1";
}

TEST(CreditsGame, EmptyOuterColumnsLetTheBlockMarchFurther) {
  struct Case {
    int emptyRight, emptyLeft;
    int rightTurn, leftTurn;
  } cases[] = {{0, 0, 132, 0}, {2, 0, 180, 0}, {0, 3, 132, -72}};
  for (const Case& c : cases) {
    CreditsGame game = quietGame();
    game.open();
    game.keyUp(kReturn);
    for (int row = 0; row < kCreditRows; ++row) {
      for (int k = 0; k < c.emptyRight; ++k) game.setCell(kCreditColumns - 1 - k, row, ' ');
      for (int k = 0; k < c.emptyLeft; ++k) game.setCell(k, row, ' ');
    }
    while (game.movingRight()) game.tick();
    EXPECT_EQ(game.blockX(), c.rightTurn);
    EXPECT_EQ(game.blockY(), 2) << "a turn moves the block down";
    while (!game.movingRight()) game.tick();
    EXPECT_EQ(game.blockX(), c.leftTurn);
    EXPECT_EQ(game.blockY(), 4);
  }
}

TEST(CreditsGame, AfterThePageThirteenTheGameIsOverAndARestartIsPageOne) {
  CreditsGame game = quietGame();
  game.open();
  game.keyUp(kReturn);
  for (int page = 2; page <= 13; ++page) {
    game.keyUp('Q');
    EXPECT_EQ(game.shownPage(), page);
    EXPECT_EQ(game.marchSpeed(), page / 2 + 1);
  }
  game.keyUp('Q');
  EXPECT_TRUE(game.gameOver());
  game.keyUp('Q');
  EXPECT_FALSE(game.gameOver());
  EXPECT_EQ(game.shownPage(), 1);
  EXPECT_EQ(game.lives(), 3);
}

TEST(CreditsGame, AnAlienShotHitsTheShipInItsWindowOnly) {
  struct Case {
    int dx, y;
    bool hits;
  } cases[] = {{20, 268, true}, {41, 278, true}, {19, 270, false}, {42, 270, false}, {30, 279, false},
               {30, 267, false}};
  for (const Case& c : cases) {
    CreditsGame game = quietGame();
    game.open();
    game.keyUp(kReturn);
    game.placeShip(100);
    game.takeSounds();
    game.addAlienShot({100 + c.dx, c.y});
    game.tick();
    EXPECT_EQ(game.lives(), c.hits ? 2 : 3) << c.dx << "," << c.y;
    if (!c.hits) continue;
    EXPECT_EQ(count(game.takeSounds(), GameSound::kDie), 1);
    EXPECT_EQ(game.shipX(), 0);
    EXPECT_TRUE(game.alienShots().empty());
    const double x = game.blockX();
    for (int i = 0; i < 40; ++i) game.tick();
    EXPECT_EQ(game.blockX(), x) << "a second's pause";
    game.tick();
    EXPECT_NE(game.blockX(), x);
  }
}

TEST(CreditsGame, AliensFireFromTheLowestCellOfTheChosenColumn) {
  int calls = 0;
  CreditsGame game([&](int n) { return ++calls == 1 ? 0 : (n == kCreditColumns ? 4 : 1); });
  game.open();
  game.keyUp(kReturn);
  calls = 0;
  game.setCell(4, 4, ' ');
  game.setCell(4, 3, ' ');
  game.tick();
  ASSERT_EQ(game.alienShots().size(), 1u);
  const AlienShot shot = game.alienShots()[0];
  // Fired before the march of the same tick, then fallen 3 pixels.
  EXPECT_EQ(shot.y, 0 + creditCellY(2) + 70 + 3) << "row 2 is the lowest filled cell of column 4";
  EXPECT_EQ(shot.x, 40 + creditCellX(4) + 9);
}

}  // namespace
}  // namespace orvane
