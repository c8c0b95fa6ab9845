#include "menu/portable/credits_game.h"

#include <algorithm>

namespace orvane {
namespace {

// Virtual key codes, as the window hands them on.
constexpr int kKeyReturn = 0x0D;
constexpr int kKeyLeft = 0x25;
constexpr int kKeyRight = 0x27;
constexpr int kKeyQ = 'Q';
constexpr int kKeyX = 'X';
constexpr int kKeyZ = 'Z';

constexpr int kShipRight = 335;
constexpr int kPauseTicks = 40;  // one second of 25 ms ticks
constexpr int kBeatsPerSpeedUp = 21;

// Every row is 11 characters.
constexpr CreditPage kPages[kCreditPages] = {
    {{"- - - - - -", "Ret:  Fire ", "Z:    Left ", "X:    Right", "- - - - - -"}},
    {{"-----------", "  ORVANE   ", "AUDIO SUITE", " CREDITS   ", "-----------"}},
    {{"- - - - - -", " MADE BY   ", "  KELMORA  ", "           ", "- - - - - -"}},
    {{"-----------", " THE MENU  ", " PANELS AND", " THIS GAME ", "- - - - - -"}},
    {{"- - - - - -", "THE EDITOR ", " MY MUSIC  ", "COLLECTION ", "-----------"}},
    {{"-----------", " PLAYLIST  ", "M3U AND PLS", "  EDITOR   ", "- - - - - -"}},
    {{"- - - - - -", " HISTVIEW  ", " PLAYED AND", " NEWEST    ", "-----------"}},
    {{"-----------", "THE PLAYER ", "   AMP     ", " AND SKINS ", "- - - - - -"}},
    {{"- - - - - -", " FORMATS:  ", " MP3  FLAC ", " OGG  WAV  ", "-----------"}},
    {{"-----------", "PLAYLISTS: ", " M3U  PLS  ", "           ", "- - - - - -"}},
    {{"- - - - - -", " SKINS BY  ", "THE KELMORA", " DESIGNERS ", "-----------"}},
    {{"-----------", "TESTED BY  ", " KELMORA   ", " LISTENERS ", "- - - - - -"}},
    {{"- - - - - -", " THANK YOU ", "FOR LISTEN-", "   ING     ", "-----------"}},
    {{"-----------", "  THE END  ", " PRESS ANY ", "KEY TO PLAY", "-----------"}},
};

}  // namespace

const CreditPage& creditPage(int page) { return kPages[std::clamp(page, 0, kCreditPages - 1)]; }

CreditsGame::CreditsGame(RandomBelow random) : random_(std::move(random)) {}

void CreditsGame::open() {
  pageCounter_ = 0;
  gameOver_ = true;
  startPage();
  // Starting the hints page counts as a page start, but the game stays over.
  gameOver_ = true;
}

void CreditsGame::startPage() {
  if (pageCounter_ >= kCreditPages) {
    gameOver_ = true;
    pageCounter_ = 1;
    return;
  }
  play(GameSound::kAlienShoot);
  play(GameSound::kMove1);
  play(GameSound::kMove2);
  play(GameSound::kShoot);
  const CreditPage& page = kPages[pageCounter_];
  for (int row = 0; row < kCreditRows; ++row) {
    for (int column = 0; column < kCreditColumns; ++column) {
      grid_[row][column] = column < static_cast<int>(page[row].size()) ? page[row][column] : ' ';
    }
  }
  blockY_ = 0;
  blockX_ = 40;
  right_ = true;
  marchSpeed_ = pageCounter_ / 2 + 1;
  ++pageCounter_;
}

void CreditsGame::newGame() {
  lives_ = 3;
  score_ = 0;
  shipX_ = 0;
  shotFlying_ = false;
  alienShots_.clear();
  beatTicks_ = beats_ = 0;
  pauseTicks_ = 0;
  pageCounter_ = 1;
  gameOver_ = false;
  startPage();
}

void CreditsGame::keyDown(int key) {
  if (gameOver_) return;
  if (key == kKeyZ || key == kKeyLeft) keys_.left = true;
  if (key == kKeyX || key == kKeyRight) keys_.right = true;
  if (key == kKeyReturn) keys_.fire = true;
}

void CreditsGame::keyUp(int key) {
  if (key == kKeyZ || key == kKeyLeft) keys_.left = false;
  if (key == kKeyX || key == kKeyRight) keys_.right = false;
  if (key == kKeyReturn) keys_.fire = false;
  if (gameOver_) {
    if (!keys_.any()) newGame();
    return;
  }
  if (key == kKeyQ) startPage();
}

std::vector<GameSound> CreditsGame::takeSounds() {
  std::vector<GameSound> sounds;
  sounds.swap(sounds_);
  return sounds;
}

void CreditsGame::tick() {
  blink_ = (blink_ + 1) % 10;
  if (gameOver_) return;
  if (pauseTicks_ > 0) {
    --pauseTicks_;
    return;
  }
  march();
  moveShip();
  alienFire();
  // The block's march.
  const int rightLimit = 132 + 24 * emptyColumnsAtRight();
  const int leftLimit = -24 * emptyColumnsAtLeft();
  blockX_ += (right_ ? 1 : -1) * (0.2 * marchSpeed_ + 1);
  if (right_ && blockX_ > rightLimit) {
    blockX_ = rightLimit;
    right_ = false;
    blockY_ += 2;
  } else if (!right_ && blockX_ < leftLimit) {
    blockX_ = leftLimit;
    right_ = true;
    blockY_ += 2;
  }
  if (invaded()) {
    gameOver_ = true;
    return;
  }
  moveShot();
  if (gameOver_) return;
  moveAlienShots();
}

void CreditsGame::march() {
  const int a = std::max(10, 40 - 5 * marchSpeed_);
  ++beatTicks_;
  if (beatTicks_ == a / 2) {
    play(GameSound::kMove1);
    otherFrame_ = !otherFrame_;
  } else if (beatTicks_ > a) {
    play(GameSound::kMove2);
    otherFrame_ = !otherFrame_;
    beatTicks_ = 0;
    if (++beats_ >= kBeatsPerSpeedUp) {
      beats_ = 0;
      marchSpeed_ = std::min(marchSpeed_ + 1, 10);
    }
  }
}

void CreditsGame::moveShip() {
  if (keys_.right && shipX_ < kShipRight) shipX_ += 4;
  if (keys_.left && shipX_ > 0) shipX_ -= 4;
  if (keys_.fire && !shotFlying_) {
    shotFlying_ = true;
    shotX_ = shipX_;
    shotHeight_ = 0;
    play(GameSound::kShoot);
  }
}

void CreditsGame::alienFire() {
  if (!random_) return;
  const int odds = std::max(1, 40 - 2 * pageCounter_);
  if (random_(odds) != 0) return;
  const int column = random_(kCreditColumns);
  if (column < 0 || column >= kCreditColumns) return;
  for (int row = kCreditRows - 1; row >= 0; --row) {
    if (grid_[row][column] == ' ') continue;
    alienShots_.push_back({static_cast<int>(blockX_) + creditCellX(column) + 9, blockY_ + creditCellY(row) + 70});
    play(GameSound::kAlienShoot);
    return;
  }
}

bool CreditsGame::invaded() const {
  for (int row = kCreditRows - 1; row >= 0; --row) {
    for (int column = 0; column < kCreditColumns; ++column) {
      if (grid_[row][column] != ' ') return blockY_ + creditCellY(row) + 74 > 270;
    }
  }
  return false;
}

void CreditsGame::moveShot() {
  if (!shotFlying_) return;
  const int t = 280 - shotHeight_;
  const int x = shotX_ + 31;
  const int bx = static_cast<int>(blockX_);
  for (int row = 0; row < kCreditRows; ++row) {
    for (int column = 0; column < kCreditColumns; ++column) {
      if (grid_[row][column] == ' ') continue;
      const int cx = bx + creditCellX(column), cy = blockY_ + creditCellY(row);
      if (t - 2 > cy + 56 && t - 2 < cy + 75 && x > cx + 3 && x < cx + 22) {
        grid_[row][column] = ' ';
        shotFlying_ = false;
        play(GameSound::kKillShip);
        score_ += row == 0 ? 40 : row <= 2 ? 20 : 10;
        if (!anyCellLeft()) startPage();
        return;
      }
    }
  }
  shotHeight_ += 8;
  if (shotHeight_ > 260) shotFlying_ = false;
}

void CreditsGame::moveAlienShots() {
  for (auto it = alienShots_.begin(); it != alienShots_.end();) {
    it->y += 3;
    if (it->y >= 271 && it->y <= 281 && it->x >= shipX_ + 20 && it->x <= shipX_ + 41) {
      it = alienShots_.erase(it);
      play(GameSound::kDie);
      pauseTicks_ = kPauseTicks;
      shipX_ = 0;
      if (--lives_ <= 0) {
        lives_ = 0;
        gameOver_ = true;
      }
      return;
    }
    if (it->y >= 290) {
      it = alienShots_.erase(it);
    } else {
      ++it;
    }
  }
}

bool CreditsGame::anyCellLeft() const {
  for (const auto& row : grid_) {
    for (char c : row) {
      if (c != ' ') return true;
    }
  }
  return false;
}

int CreditsGame::emptyColumnsAtRight() const {
  int empty = 0;
  for (int column = kCreditColumns - 1; column >= 0; --column) {
    for (int row = 0; row < kCreditRows; ++row) {
      if (grid_[row][column] != ' ') return empty;
    }
    ++empty;
  }
  return empty;
}

int CreditsGame::emptyColumnsAtLeft() const {
  int empty = 0;
  for (int column = 0; column < kCreditColumns; ++column) {
    for (int row = 0; row < kCreditRows; ++row) {
      if (grid_[row][column] != ' ') return empty;
    }
    ++empty;
  }
  return empty;
}

}  // namespace orvane
