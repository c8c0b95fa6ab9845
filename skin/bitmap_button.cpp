#include "skin/bitmap_button.h"

#include "skin/portable/skin_names.h"
#include "skin/skin_picture.h"

namespace orvane {

namespace {

UniqueBitmap loadComposed(const std::string& imageName, HBITMAP backdrop, POINT at, int dpi) {
  UniqueBitmap image = loadPicture(skinFilePath(imageName.c_str()).c_str());
  if (!image) return image;
  const std::string maskPath = skinFilePath(maskImageName(imageName).c_str());
  if (dpi == kDesignDpi) {
    composeWithMask(image.get(), maskPath.c_str(), backdrop, at.x, at.y);
    return image;
  }
  UniqueBitmap scaled = screenCopyForDpi(image.get(), dpi);
  composeWithMask(scaled.get(), screenCopyForDpi(loadPicture(maskPath.c_str()).get(), dpi).get(), backdrop, at.x, at.y);
  return scaled;
}

POINT scaledPlace(POINT at, int dpi) { return {scaleToDpi(at.x, dpi), scaleToDpi(at.y, dpi)}; }

}  // namespace

BitmapButton::BitmapButton(HWND owner, int id, const ButtonArgs& args, int dpi)
    : owner_(owner),
      dpi_(dpi > 0 ? dpi : kDesignDpi),
      id_(id),
      latched_(args.latched),
      repeats_(args.repeats),
      menuId_(args.menuId),
      clickValue_(args.clickValue),
      rightClickValue_(args.rightClickValue),
      tooltip_(args.tooltip != nullptr ? args.tooltip : "") {
  image_ = args.image != nullptr ? args.image : "";
  at_ = {args.x, args.y};
  place_ = scaledPlace(at_, dpi_);
}

RECT BitmapButton::rect() const {
  const SIZE size = bitmapSize(images_[kNormal].get());
  return RECT{place_.x, place_.y, place_.x + size.cx, place_.y + size.cy};
}

void BitmapButton::loadImages(HBITMAP backdrop) {
  backdrop_ = backdrop;
  for (State state : {kNormal, kPressed, kHover}) {
    images_[state].reset();
    tried_[state] = false;
  }
  // The others wait until the button shows them: most are never seen in a run.
  loadImage(kNormal);
  loadImage(shownState());
}

void BitmapButton::loadImage(State state) {
  if (image_.empty() || tried_[state]) return;
  tried_[state] = true;
  const std::string name =
      state == kNormal ? image_ : state == kHover ? hoverImageName(image_) : pressedImageName(image_);
  images_[state] = loadComposed(name, backdrop_, scaledPlace(at_, dpi_), dpi_);
}

void BitmapButton::rescale(int dpi, HBITMAP backdrop) {
  dpi_ = dpi > 0 ? dpi : kDesignDpi;
  place_ = scaledPlace(at_, dpi_);
  loadImages(backdrop);
}

void BitmapButton::reloadImages(HBITMAP backdrop) { loadImages(backdrop); }

BitmapButton::State BitmapButton::shownState() const {
  if (!latched_) return state_;
  return state_ == kPressed ? kNormal : kPressed;
}

HBITMAP BitmapButton::imageFor(State state) const {
  // A missing hover or pressed picture falls back to the normal one rather than a blank button.
  HBITMAP image = images_[state].get();
  return image != nullptr ? image : images_[kNormal].get();
}

void BitmapButton::draw(HDC dc) const {
  HBITMAP image = imageFor(shownState());
  if (image == nullptr || dc == nullptr) return;
  // Within the normal image's rectangle, as a window of that size clipped the others.
  const RECT place = rect();
  UniqueMemoryDc source(::CreateCompatibleDC(dc));
  if (!source) return;
  ScopedSelectObject select(source.get(), image);
  ::BitBlt(dc, place.left, place.top, place.right - place.left, place.bottom - place.top, source.get(), 0, 0, SRCCOPY);
}

void BitmapButton::redraw() const {
  // A hidden owner draws it whole when shown; a held one (WM_SETREDRAW) is not visible either.
  if (owner_ == nullptr || !::IsWindowVisible(owner_)) return;
  ScopedWindowDc dc(owner_);
  if (dc) draw(dc.get());
}

void BitmapButton::setState(State state) {
  if (state == state_) return;
  state_ = state;
  loadImage(shownState());
  redraw();
}

void BitmapButton::setLatched(bool latched) {
  if (latched == latched_) return;
  latched_ = latched;
  loadImage(shownState());
  redraw();
}

void BitmapButton::click() const {
  // Copies: a handler may remove this very button.
  auto plain = onClick;
  auto withValue = onClickValue;
  std::uintptr_t value = clickValue_;
  if (plain) plain();
  if (withValue) withValue(value);
}

void BitmapButton::rightClick() const {
  if (!hasRightClick()) {
    click();
    return;
  }
  auto plain = onRightClick;
  auto withValue = onRightClickValue;
  std::uintptr_t value = rightClickValue_;
  if (plain) plain();
  if (withValue) withValue(value);
}

}  // namespace orvane
