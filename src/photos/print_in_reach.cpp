#include "photos/print_in_reach.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "photos/photo_manager.h"
#include "photos/photo_wall_manager.h"

namespace ondrevo {
namespace {

float WorldScale(const Object& object) { return glm::length(Vec3(object.WorldMatrix()[0])); }

}  // namespace

void PrintInReach::LateUpdate() {
  // The end of a puzzle shrinks its photographs and gathers them a step before the camera, with room for its words
  // between; drawn a little smaller still, the whole stack stays in the picture.
  constexpr float kGathered = 0.65F;
  constexpr float kSmallest = 0.01F;
  // A print lies on its page at this height of its mounts.
  constexpr float kOnThePage = 1;
  // Below this share of its size a print is held wholly in view; from it up to its full size it is let go.
  constexpr float kHeldBelow = 0.85F;
  Object& sheets = GetObject();
  const Object* print = sheets.Parent();
  if (!std::exchange(_homeKnown, true)) {
    _home = sheets.LocalPosition();
    if (print) _printHome = print->LocalPosition();
  }
  if (sheets.LocalPosition() != _home) sheets.SetLocalPosition(_home);

  const QVPhotoManager* photo = sheets.GetAbove<QVPhotoManager>();
  const Object* eye = Game().mainCamera;
  if (!photo || !print || !eye || !photo->GetObject().Parent()) return;
  const Object& photoObject = photo->GetObject();
  if (photoObject.LocalScale().x < 1) {
    if (sheets.LocalScale().x != kGathered) sheets.SetLocalScale(Vec3(kGathered));
    return;
  }
  const Object& mounts = *photoObject.Parent();
  const auto depthOf = [eye](Vec3 point) { return glm::dot(point - eye->Position(), eye->Forward()); };
  // The print stands a little off its photograph's own place.
  const float printOffset = depthOf(photoObject.ToWorld(_printHome)) - depthOf(photoObject.Position());
  const float inFocus = depthOf(mounts.ToWorld(kPhotoFocusPosition)) + printOffset;
  // A print that lands in the book swoops in from the eye, grown, and shrinks onto its page.
  const float grown = WorldScale(*print) / WorldScale(photoObject);
  const float depth = depthOf(print->Position());
  float scale = 1;
  if (inFocus > 0 && grown > 0) scale = std::clamp(depth / (inFocus * grown), kSmallest, 1.F);
  if (sheets.LocalScale().x != scale) sheets.SetLocalScale(Vec3(scale));
  if (depth <= 0) return;

  // In the open book, a print above its page is drawn the further into the view the nearer it is, and lands on its
  // place; out of the book only a print held small is.
  float share = std::clamp((1 - scale) / (1 - kHeldBelow), 0.F, 1.F);
  if (PhotoWall().IsPhotoWallBeingDisplayed) {
    const float onThePage = depthOf(mounts.ToWorld({Vec2(photoObject.LocalPosition()), kOnThePage})) + printOffset;
    if (onThePage > inFocus) share = std::max(share, std::clamp((onThePage - depth) / (onThePage - inFocus), 0.F, 1.F));
  }
  if (share > 0) KeepInView(*eye, share);
}

void PrintInReach::KeepInView(const Object& eye, float share) {
  const Camera* camera = eye.Get<Camera>();
  const Vec2 screen = Screen::Get().Size();
  if (!camera || screen.y <= 0) return;
  Object& sheets = GetObject();
  const Vec3 offset = sheets.Position() - eye.Position();
  const float depth = glm::dot(offset, eye.Forward());
  const float tall = depth * std::tan(glm::radians(camera->fieldOfView / 2));
  const Vec2 room = Vec2(tall * screen.x / screen.y, tall);
  // It may be turned any way on its flight, so it is held by the circle about it.
  const Vec2 half(glm::length(halfSize) * WorldScale(sheets));
  const Vec3 right = eye.Rotation() * kRight;
  const Vec3 up = eye.Up();
  const Vec2 across(glm::dot(offset, right), glm::dot(offset, up));
  const Vec2 reach = glm::max(room - half, Vec2(0));
  const Vec2 held = glm::clamp(across, -reach, reach);
  const Vec2 shown = glm::mix(across, held, share);
  // Its own depth is kept, so that partners landing together do not fight over one.
  sheets.SetPosition(eye.Position() + eye.Forward() * depth + right * shown.x + up * shown.y);
}

}  // namespace ondrevo
