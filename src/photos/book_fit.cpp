/*
 * Sets the book's width and height from the screen's aspect at each update.
 */
#include "photos/book_fit.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/scene/object.h"

namespace ondrevo {

void BookFit::Update() {
  constexpr float kRoomyAspect = 1.55F;
  const Vec2 screen = Screen::Get().Size();
  const Vec3 scale = GetObject().LocalScale();
  // z is never changed here, so it keeps the full size: an aspect of 1.24 gives 0.8 of it.
  const float fitted = scale.z * std::min(screen.x / screen.y / kRoomyAspect, 1.F);
  if (fitted != scale.x) GetObject().SetLocalScale({fitted, fitted, scale.z});
}

}  // namespace ondrevo
