#include "menu/credits_window.h"

#include <cstdio>

#include "foundation/standard_paths.h"
#include "menu/message_loop.h"
#include "skin/skin_picture.h"

namespace orvane {
namespace {

constexpr UINT_PTR kTickTimer = 1;
constexpr UINT kTickMilliseconds = 25;
constexpr int kFieldWidth = 400;
constexpr int kFieldHeight = 300;

UniqueFont courier(int height) {
  return UniqueFont(::CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New"));
}

void fillBlack(HDC dc, int width, int height) { ::PatBlt(dc, 0, 0, width, height, BLACKNESS); }

}  // namespace

const char* gameSoundFile(GameSound sound) {
  switch (sound) {
    case GameSound::kShoot: return "Shoot.wav";
    case GameSound::kKillShip: return "Killship.wav";
    case GameSound::kAlienShoot: return "AlienShoot.wav";
    case GameSound::kDie: return "Die.wav";
    case GameSound::kMove1: return "move1.wav";
    case GameSound::kMove2: return "move2.wav";
  }
  return "";
}

CreditsWindow::CreditsWindow(CreditsGame::RandomBelow random) : game_(std::move(random)) {}

CreditsWindow::~CreditsWindow() { destroyWindow(); }

bool CreditsWindow::open(HINSTANCE instance, RECT workArea) {
  WNDCLASSEXA windowClass{};
  windowClass.hInstance = instance;
  windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
  windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kCreditsClass;
  if (!registerClass(windowClass)) return false;
  const int left = workArea.right / 2 - 200, top = workArea.bottom / 2 - 150;
  if (!createWindow(0, kCreditsClass, kCreditsTitle, WS_POPUP | WS_CAPTION | WS_SYSMENU, left, top, 402, 324,
                    nullptr, nullptr, instance)) {
    return false;
  }
  {
    const ScopedWindowDc screen(hwnd());
    field_.reset(::CreateCompatibleDC(screen.get()));
    fieldPicture_.reset(::CreateCompatibleBitmap(screen.get(), kFieldWidth, kFieldHeight));
    block_.reset(::CreateCompatibleDC(screen.get()));
    blockPicture_.reset(::CreateCompatibleBitmap(screen.get(), kBlockWidth, kBlockHeight));
    pictures_.make(screen.get());
  }
  if (!field_ || !fieldPicture_ || !block_ || !blockPicture_) return false;
  ::SelectObject(field_.get(), fieldPicture_.get());
  ::SelectObject(block_.get(), blockPicture_.get());
  cellFont_ = courier(32);
  scoreFont_ = courier(22);
  overFont_ = courier(60);

  paths::PathBuffer install;
  paths::installFolder(install);
  soundFolder_ = std::string(install) + "menusounds\\";

  game_.open();
  step();
  ::ShowWindow(hwnd(), SW_SHOW);
  ::UpdateWindow(hwnd());
  ::SetTimer(hwnd(), kTickTimer, kTickMilliseconds, nullptr);
  return true;
}

void CreditsWindow::run() {
  runMessagesWhile([this] { return hwnd() != nullptr; });
}

void CreditsWindow::step() {
  game_.tick();
  for (GameSound sound : game_.takeSounds()) {
    if (playSound) playSound(soundFolder_ + gameSoundFile(sound));
  }
  draw();
  if (hwnd() != nullptr) ::InvalidateRect(hwnd(), nullptr, FALSE);
}

void CreditsWindow::blit(HBITMAP picture, int x, int y) {
  if (picture == nullptr) return;
  const SIZE size = bitmapSize(picture);
  UniqueMemoryDc source(::CreateCompatibleDC(field_.get()));
  ScopedSelectObject select(source.get(), picture);
  // Black is the pictures' background: it adds nothing to the black field.
  ::BitBlt(field_.get(), x, y, size.cx, size.cy, source.get(), 0, 0, SRCPAINT);
}

void CreditsWindow::drawBlock() {
  HDC dc = block_.get();
  fillBlack(dc, kBlockWidth, kBlockHeight);
  ScopedSelectObject selectFont(dc, cellFont_.get());
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, RGB(255, 255, 255));
  UniqueMemoryDc source(::CreateCompatibleDC(dc));
  for (int row = 0; row < kCreditRows; ++row) {
    for (int column = 0; column < kCreditColumns; ++column) {
      const char c = game_.cell(column, row);
      const int x = creditCellX(column), y = creditCellY(row);
      if (c == ' ') continue;
      if (c != '-') {
        ::TextOutA(dc, x, y, &c, 1);
        continue;
      }
      HBITMAP alien = row == 0   ? pictures_.topAlien.get()
                      : row <= 2 ? pictures_.middleAlien.get()
                                 : pictures_.lowAlien[game_.otherFrame() ? 1 : 0].get();
      if (alien == nullptr) continue;
      const SIZE size = bitmapSize(alien);
      ScopedSelectObject select(source.get(), alien);
      ::BitBlt(dc, x + 1, y + 10, size.cx, size.cy, source.get(), 0, 0, SRCCOPY);
    }
  }
}

void CreditsWindow::draw() {
  HDC dc = field_.get();
  if (dc == nullptr) return;
  fillBlack(dc, kFieldWidth, kFieldHeight);
  drawBlock();
  ::BitBlt(dc, static_cast<int>(game_.blockX()), game_.blockY() + 50, kBlockWidth, kBlockHeight, block_.get(), 0, 0,
           SRCPAINT);
  blit(pictures_.ship.get(), game_.shipX() + 20, 270);
  blit(pictures_.scoreLabel.get(), 4, 4);
  blit(pictures_.livesLabel.get(), 240, 4);
  for (int k = 0; k < game_.lives(); ++k) blit(pictures_.ship.get(), 240 + 30 * k, 24);

  UniqueGdiObject white(::CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
  {
    ScopedSelectObject selectPen(dc, white.get());
    if (game_.shotFlying()) {
      const int x = game_.shotX() + 31, t = 280 - game_.shotHeight();
      ::MoveToEx(dc, x, t, nullptr);
      ::LineTo(dc, x, t - 4);
    }
    for (const AlienShot& shot : game_.alienShots()) {
      const POINT zigzag[] = {{shot.x, shot.y - 6}, {shot.x + 2, shot.y - 4}, {shot.x - 2, shot.y - 2}, {shot.x, shot.y}};
      ::Polyline(dc, zigzag, 4);
    }
  }
  UniqueGdiObject green(::CreatePen(PS_SOLID, 1, RGB(0, 255, 0)));
  {
    ScopedSelectObject selectPen(dc, green.get());
    ::MoveToEx(dc, 0, 290, nullptr);
    ::LineTo(dc, 400, 290);
  }
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, RGB(255, 255, 255));
  char score[16];
  std::snprintf(score, sizeof(score), "%04d", game_.score() % 10000);
  {
    ScopedSelectObject selectFont(dc, scoreFont_.get());
    ::TextOutA(dc, 2, 18, score, 4);
  }
  if (game_.gameOver() && game_.gameOverShown()) {
    ScopedSelectObject selectFont(dc, overFont_.get());
    ::TextOutA(dc, 50, 160, "Game Over", 9);
  }
}

void CreditsWindow::onPaint(HDC dc, const RECT& area) {
  if (!field_) return;
  ::BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, field_.get(), area.left, area.top,
           SRCCOPY);
}

LRESULT CreditsWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kTickTimer) {
        step();
        return 0;
      }
      break;
    case WM_KEYDOWN:
      game_.keyDown(static_cast<int>(wParam));
      return 0;
    case WM_KEYUP:
      game_.keyUp(static_cast<int>(wParam));
      return 0;
    case WM_CLOSE:
      ::KillTimer(hwnd(), kTickTimer);
      destroyWindow();
      return 0;
    default:
      break;
  }
  return WindowBase::handleMessage(message, wParam, lParam);
}

}  // namespace orvane
