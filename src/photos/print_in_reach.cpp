#include "photos/print_in_reach.h"

#include <algorithm>

#include "core/game.h"
#include "photos/photo_manager.h"

namespace ondrevo {
namespace {

float WorldScale(const Object& object) { return glm::length(Vec3(object.WorldMatrix()[0])); }

}  // namespace

void PrintInReach::LateUpdate() {
  // The end of a puzzle shrinks its photographs and gathers them a step before the camera, with room for its words
  // between; drawn a little smaller still, the whole stack stays in the picture.
  constexpr float kGathered = 0.72F;
  constexpr float kSmallest = 0.01F;
  Object& sheets = GetObject();
  const Object* print = sheets.Parent();
  const QVPhotoManager* photo = sheets.GetAbove<QVPhotoManager>();
  const Object* eye = Game().mainCamera;
  float scale = 1;
  if (photo && photo->GetObject().LocalScale().x < 1) {
    scale = kGathered;
  } else if (photo && print && eye && photo->GetObject().Parent()) {
    const Object& photoObject = photo->GetObject();
    const auto depth = [eye](Vec3 point) { return glm::dot(point - eye->Position(), eye->Forward()); };
    const float inFocus = depth(photoObject.Parent()->ToWorld(kPhotoFocusPosition));
    // A print that lands in the book swoops in from the eye, grown, and shrinks onto its page.
    const float grown = WorldScale(*print) / WorldScale(photoObject);
    if (inFocus > 0 && grown > 0) scale = std::clamp(depth(print->Position()) / (inFocus * grown), kSmallest, 1.F);
  }
  if (sheets.LocalScale().x != scale) sheets.SetLocalScale(Vec3(scale));
}

}  // namespace ondrevo
