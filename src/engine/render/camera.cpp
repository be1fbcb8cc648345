/*
 * Turns an object's position and rotation into view and projection matrices, and converts between
 * screen points and the world. The conversions do without the matrices: they work from the
 * camera's half extent one unit ahead, which must agree with the projection's field of view and
 * aspect.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"

namespace ondrevo {
namespace {

/// The size in pixels of what the camera draws on.
Vec2 SurfaceSize(const Camera& camera) {
  if (!camera.target) return Screen::Get().Size();
  const Image& image = camera.target->GetImage();
  return {image.width, image.height};
}

/// Half the width and height of what is seen one unit ahead.
Vec2 HalfExtent(const Camera& camera) {
  // The field of view is the vertical one. At 90 degrees and an aspect of 1.5 this is (1.5, 1).
  return Vec2(camera.Aspect(), 1) * std::tan(glm::radians(camera.fieldOfView) / 2);
}

}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : Scene::Get().All<Camera>()) {
    if (camera->IsActiveAndEnabled() && camera->GetObject().tag == "MainCamera") return camera;
  }
  return nullptr;
}

float Camera::Aspect() const {
  if (aspect > 0) return aspect;
  const Vec2 size = SurfaceSize(*this);
  return size.x / size.y;
}

Mat4 Camera::View() const {
  // The inverse of moving and turning the camera: for a unit quaternion the conjugate undoes the
  // rotation. The object's scale plays no part.
  const Quat back = glm::conjugate(GetObject().Rotation());
  return Compose(back * -GetObject().Position(), back, Vec3(1));
}

Mat4 Camera::Projection() const { return Projection(Aspect()); }

Mat4 Camera::Projection(float surfaceAspect, float rim) const {
  // The rim widens the image plane, not the angle: 90 degrees with a rim of 0.1 gives 2 *
  // atan(1.1), about 95.5 degrees.
  const float height = 2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * (1 + rim));
  // Left-handed, with depth from -1 to 1 as OpenGL clips it. The camera's own aspect, if set, wins
  // over the surface's.
  return glm::perspectiveLH_NO(height, aspect > 0 ? aspect : surfaceAspect, nearPlane, farPlane);
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
  const Vec3 direction = glm::normalize(ScreenToWorld(screenPoint, farPlane) - GetObject().Position());
  // The ray starts on the near plane, so it passes over what is too close to be drawn.
  return {ScreenToWorld(screenPoint, nearPlane), direction};
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint, float depth) const {
  // Maps the surface to -1 to 1, so its centre gives 0 and lies straight ahead. Depth is measured
  // along the view direction, not along the slanting line to the point.
  const Vec2 across = (screenPoint / SurfaceSize(*this) * 2.0F - 1.0F) * HalfExtent(*this);
  return GetObject().Position() + GetObject().Rotation() * (Vec3(across, 1) * depth);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 seen = glm::conjugate(GetObject().Rotation()) * (point - GetObject().Position());
  // A point level with the camera has no place on the screen, and the division below would fail.
  // Behind the camera z is negative and the position comes out mirrored, so callers must look at z
  // first.
  if (seen.z == 0) return Vec3(0);
  return {(Vec2(seen) / seen.z / HalfExtent(*this) + 1.0F) * 0.5F * SurfaceSize(*this), seen.z};
}

Image Camera::Capture(int width, int height) const {
  // Without graphics the caller still gets an image of the size asked for.
  return Graphics::Exists() ? Graphics::Get().Capture(*this, width, height) : BlankImage(width, height);
}

}  // namespace ondrevo
