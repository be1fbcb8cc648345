#include "photos/print_in_reach.h"

#include <algorithm>

#include "core/game.h"
#include "photos/photo_manager.h"

namespace ondrevo {

void PrintInReach::LateUpdate() {
  constexpr float kSmallest = 0.01F;
  Object& sheets = GetObject();
  const QVPhotoManager* photo = sheets.GetAbove<QVPhotoManager>();
  const Object* eye = Game().mainCamera;
  // The end of a puzzle shrinks its photographs and gathers them a step before the camera, with room for its words
  // between; drawn a little smaller still, the whole stack stays in the picture.
  constexpr float kGathered = 0.72F;
  float scale = 1;
  if (photo && photo->GetObject().LocalScale().x < 1) {
    scale = kGathered;
  } else if (photo && eye && photo->GetObject().Parent() && photo->GetObject().LocalScale() == Vec3(1)) {
    const Object& holder = *photo->GetObject().Parent();
    const auto depth = [eye](Vec3 point) { return glm::dot(point - eye->Position(), eye->Forward()); };
    const float inFocus = depth(holder.ToWorld(kPhotoFocusPosition));
    const float here = depth(photo->GetObject().Position());
    if (inFocus > 0 && here < inFocus) scale = std::max(kSmallest, here / inFocus);
  }
  if (sheets.LocalScale().x != scale) sheets.SetLocalScale(Vec3(scale));
}

}  // namespace ondrevo
