#include "controls/cursor_control.h"

#include <algorithm>

#include "controls/block_manager.h"
#include "controls/player_actions.h"
#include "core/game.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace ondrevo {
namespace {

constexpr float kShareOfScreenWidth = 0.04F;
/// How far up and to the left of its middle the pad cursor points, as a share of its size.
constexpr float kTipOffset = 0.15F;
/// The camera drag for each frame in which the cursor is pushed past an edge.
constexpr Vec2 kEdgeDrag{16, 12};

}  // namespace

void QVCursorControl::TogglePadControl() {
  usingPad = Game().isPadControlSelected && Game().allowPadControl;
  Screen::Get().SetCursorVisible(!usingPad);
  _screenSize = Screen::Get().Size();
  padStickLocation = _screenSize / 2.0F;
  UpdateCursorAfterResolution(_screenSize.x);
}

void QVCursorControl::UpdateCursorAfterResolution(float screenWidth) {
  width = height = int(screenWidth * kShareOfScreenWidth);
  UpdateCursorSize();
  UpdateCursorImage();
}

void QVCursorControl::UpdateCursorSize() {
  cursorSize = std::ranges::min(kSizes, {}, [this](int size) { return std::abs(size - width); });
}

void QVCursorControl::UpdateCursorImage() {
  // A size that is not listed wraps round to the smallest picture.
  const size_t image = size_t(std::ranges::find(kSizes, cursorSize) - kSizes.begin()) % kSizes.size();
  padCursor->sprite = cursorHeartPad[image];
  padCursor->size = Vec2(float(cursorSize));
  if (cursorState == "invisible") Screen::Get().SetCursor(cursorInvisible[image]);
  if (cursorState == "heart") Screen::Get().SetCursor(cursorHeart[image]);
}

void QVCursorControl::ShowPadCursor(bool showIt) {
  padCursor->enabled = showIt;
  Screen::Get().SetCursorVisible(!showIt);
}

void QVCursorControl::UpdateStickLocation(float xMove, float yMove) {
  const Vec2 screen = Screen::Get().Size();
  const Vec2 wanted = padStickLocation + Vec2(xMove, -yMove);
  const Vec2 drag = kEdgeDrag * StickFrames();
  if (wanted.x < 0 || wanted.x > screen.x) {
    Blocks().DragCamera(wanted.x < 0 ? drag.x : -drag.x, 0);
  } else if (wanted.y < 0 || wanted.y > screen.y) {
    Blocks().DragCamera(0, wanted.y < 0 ? drag.y : -drag.y);
  }
  padStickLocation = glm::clamp(wanted, Vec2(0), screen);
}

Vec2 QVCursorControl::TapPoint() const { return padStickLocation + Vec2(-kTipOffset, kTipOffset) * float(cursorSize); }

void QVCursorControl::LateUpdate() {
  if (const Vec2 screen = Screen::Get().Size(); screen != _screenSize) {
    padStickLocation *= screen / _screenSize;
    _screenSize = screen;
    UpdateCursorAfterResolution(screen.x);
  }
  if (usingPad) CenterOnScreenPoint(padCursor->GetObject(), padStickLocation);
}

}  // namespace ondrevo
