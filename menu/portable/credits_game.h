#pragma once
// The credits game's rules: pages of 5 x 11 cells ('-' an alien, ' ' empty, any other character a
// letter of the credits) marching as a block, the ship and its one shot, the aliens' shots,
// scoring, lives and pages. One call of tick is one 25 ms step; what the window must play or
// do comes back as events. Drawing and timing belong to the window.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace orvane {

inline constexpr int kCreditRows = 5;
inline constexpr int kCreditColumns = 11;
inline constexpr int kCreditPages = 14;
inline constexpr int kBlockWidth = 270;
inline constexpr int kBlockHeight = 110;

using CreditPage = std::array<std::string_view, kCreditRows>;
// Page 0 holds the control hints; pages 1 to 13 the suite's credits.
const CreditPage& creditPage(int page);

// Corner of cell (column, row) in the block picture.
inline int creditCellX(int column) { return column * kBlockWidth / kCreditColumns; }
inline int creditCellY(int row) { return row * kBlockHeight / kCreditRows - 6; }

enum class GameSound { kShoot, kKillShip, kAlienShoot, kDie, kMove1, kMove2 };

struct GameKeys {
  bool left = false;
  bool right = false;
  bool fire = false;
  bool any() const { return left || right || fire; }
};

struct AlienShot {
  int x = 0;
  int y = 0;
};

class CreditsGame {
 public:
  // A number from 0 to below n, for the aliens' fire.
  using RandomBelow = std::function<int(int n)>;

  explicit CreditsGame(RandomBelow random);

  // The window has opened: the hints page stands still with the game over.
  void open();
  // One 25 ms step.
  void tick();
  // Key presses count only while a game runs; releases may restart or skip a page.
  void keyDown(int virtualKey);
  void keyUp(int virtualKey);

  std::vector<GameSound> takeSounds();

  // State, for drawing and tests.
  char cell(int column, int row) const { return grid_[row][column]; }
  void setCell(int column, int row, char c) { grid_[row][column] = c; }
  double blockX() const { return blockX_; }
  int blockY() const { return blockY_; }
  bool movingRight() const { return right_; }
  int marchSpeed() const { return marchSpeed_; }
  int shipX() const { return shipX_; }
  int lives() const { return lives_; }
  int score() const { return score_; }
  bool shotFlying() const { return shotFlying_; }
  int shotX() const { return shotX_; }
  int shotHeight() const { return shotHeight_; }
  const std::vector<AlienShot>& alienShots() const { return alienShots_; }
  int pageCounter() const { return pageCounter_; }
  int shownPage() const { return pageCounter_ - 1; }
  bool gameOver() const { return gameOver_; }
  bool gameOverShown() const { return blink_ < 7; }
  bool otherFrame() const { return otherFrame_; }
  bool paused() const { return pauseTicks_ > 0; }
  const GameKeys& keys() const { return keys_; }

  // For scripted tests: put the ship, a shot, an alien shot, the block.
  void placeShip(int x) { shipX_ = x; }
  void placeBlock(double x, int y) {
    blockX_ = x;
    blockY_ = y;
  }
  void addAlienShot(AlienShot shot) { alienShots_.push_back(shot); }

 private:
  void startPage();
  void newGame();
  void march();
  void moveShip();
  void alienFire();
  bool invaded() const;
  void moveShot();
  void moveAlienShots();
  bool anyCellLeft() const;
  int emptyColumnsAtRight() const;
  int emptyColumnsAtLeft() const;
  void play(GameSound sound) { sounds_.push_back(sound); }

  RandomBelow random_;
  std::array<std::array<char, kCreditColumns>, kCreditRows> grid_{};
  double blockX_ = 40;
  int blockY_ = 0;
  bool right_ = true;
  int marchSpeed_ = 1;
  int shipX_ = 0;
  int lives_ = 3;
  int score_ = 0;
  bool shotFlying_ = false;
  int shotX_ = 0;
  int shotHeight_ = 0;
  std::vector<AlienShot> alienShots_;
  int pageCounter_ = 0;
  bool gameOver_ = true;
  int beatTicks_ = 0;
  int beats_ = 0;
  bool otherFrame_ = false;
  int blink_ = 0;
  int pauseTicks_ = 0;
  GameKeys keys_;
  std::vector<GameSound> sounds_;
};

}  // namespace orvane
