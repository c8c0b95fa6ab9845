// Switching skins while a window is open: the watch on "evtOvNewSkin" and a skinned window
// loading its backdrop, region and buttons again from the new skin.
#include <gtest/gtest.h>

#include "foundation/named_event.h"
#include "skin/skin_change_watch.h"
#include "skin/skinned_window.h"
#include "skin/tests/skin_fixtures.h"

namespace orvane {
namespace {

using skintest::SkinFolder;

constexpr COLORREF kGrey = RGB(50, 60, 70);
constexpr COLORREF kLight = RGB(230, 232, 236);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

class SkinReloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    newSkin_.create("evtOvNewSkin");
    newSkin_.reset();
  }
  void TearDown() override { newSkin_.reset(); }

  void switchTo(const char* skin) {
    skins_.setActive(skin);
    newSkin_.set();
  }

  SkinFolder skins_;
  NamedEvent newSkin_;
};

TEST_F(SkinReloadTest, TheWatchAnswersOncePerSwitchToAnotherSkin) {
  SkinChangeWatch watch;
  const struct {
    const char* active;
    bool setEvent;
    bool changed;
    const char* shows;
  } steps[] = {
      {"Dusk", false, false, "a name written without the event is not yet a switch"},
      {"Dusk", true, true, "the event with another name is"},
      {"Dusk", true, false, "asked again: the same skin is loaded already"},
      {"dusk", true, false, "skin folders are found without regard to case"},
      {"", true, true, "an empty name is the Default skin"},
      {"Default", true, false, "which is what an empty name loaded"},
  };
  for (const auto& step : steps) {
    skins_.setActive(step.active);
    if (step.setEvent) newSkin_.set();
    EXPECT_EQ(watch.changed(), step.changed) << step.shows;
  }
  SkinChangeWatch second;
  EXPECT_FALSE(second.changed()) << "a program started after the switch loaded the new skin already";
}

class ReloadingWindow : public SkinnedWindow {
 public:
  int reloads = 0;

 protected:
  void onSkinReloaded() override { ++reloads; }
};

TEST_F(SkinReloadTest, AWindowTakesTheNewSkinsBackdropAndButtons) {
  skins_.writeBmp("Default", "T\\backdrop.bmp", 200, 100, skintest::solid(kGrey));
  skins_.writeBmp("Default", "T\\Btn.bmp", 20, 10, skintest::solid(kRed));
  skins_.writeBmp("Dusk", "T\\backdrop.bmp", 240, 120, skintest::solid(kLight));
  skins_.writeBmp("Dusk", "T\\Btn.bmp", 30, 12, [](int x, int) { return x < 15 ? kGreen : RGB(0, 0, 0); });
  skins_.writeBmp("Dusk", "T\\Btn-mask.bmp", 30, 12, [](int x, int) { return x < 15 ? RGB(0, 0, 0) : RGB(255, 255, 255); });

  ReloadingWindow window;
  SkinnedWindowArgs args;
  args.className = "SkinReloadTest";
  args.exStyle = WS_EX_TOOLWINDOW;
  ASSERT_TRUE(window.create(args));
  ASSERT_TRUE(window.loadBackdrop("T\\backdrop.bmp"));
  BitmapButton& button = window.buttons().addButton({.x = 10, .y = 10, .image = "T\\Btn.bmp"});
  window.show();
  EXPECT_EQ(testing::WindowPicture(window.hwnd()).pixel(150, 80), kGrey);
  EXPECT_EQ(testing::WindowPicture(window.hwnd()).pixel(10 + 5, 10 + 5), kRed);

  SkinChangeWatch watch;
  switchTo("Dusk");
  ASSERT_TRUE(watch.changed());
  window.reloadSkin();
  EXPECT_EQ(window.reloads, 1);
  EXPECT_EQ(window.canvasSize().cx, 240) << "the window takes the new backdrop's size";
  RECT client{};
  ::GetClientRect(window.hwnd(), &client);
  EXPECT_EQ(client.right, 240);
  EXPECT_EQ(testing::WindowPicture(window.hwnd()).pixel(220, 110), kLight);

  const RECT r = button.rect();
  EXPECT_EQ(r.right - r.left, 30) << "the button takes its new image's size";
  EXPECT_EQ(window.buttons().buttonAt({r.left + 25, r.top + 5}), &button) << "and is hit over all of it";
  const testing::WindowPicture shown(window.hwnd());
  EXPECT_EQ(shown.pixel(r.left + 5, r.top + 5), kGreen);
  EXPECT_EQ(shown.pixel(r.left + 25, r.top + 5), kLight) << "composed over the new backdrop, not the old one";
  window.destroy();
}

}  // namespace
}  // namespace orvane
