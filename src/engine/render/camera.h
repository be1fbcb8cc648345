#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace ondrevo {

/// Looks along its object's forward direction. While active and enabled it draws every frame, to the screen or into
/// `target`. Screen points are pixels from the bottom left.
class Camera final : public Component {
 public:
  /// The enabled camera on an object tagged "MainCamera", or null.
  static Camera* Main();

  /// Vertical, in degrees.
  float fieldOfView = 30;
  float nearPlane = 0.3F;
  float farPlane = 400;
  /// Width over height; 0 follows the target or the screen.
  float aspect = 0;
  LayerMask layers = kAllLayers;
  /// What is on these layers is drawn as if its material had "_ON_TOP": over the world, and apart from its air.
  LayerMask layersOnTop = 0;
  Color background = Rgb(0x20242e);
  TextureRef target;
  /// How much farther it sees into its target on every side, as a share of its own half-width and half-height. A
  /// target drawn so can be moved under a window the camera's size, to show a small turn without being redrawn.
  float targetRim = 0;

  float Aspect() const;
  Mat4 View() const;
  Mat4 Projection() const;
  /// For a surface of another shape than its own, which counts only while `aspect` is 0, seeing `rim` farther.
  Mat4 Projection(float surfaceAspect, float rim = 0) const;

  Ray RayThrough(Vec2 screenPoint) const;
  /// The point that is seen at `screenPoint` and lies `depth` ahead of the camera.
  Vec3 ScreenToWorld(Vec2 screenPoint, float depth) const;
  /// Where a point is seen, with its depth as z (negative behind the camera).
  Vec3 WorldToScreen(Vec3 point) const;

  /// Draws the view now, with the camera's effects, and reads it back. Works on a disabled camera too.
  Image Capture(int width, int height) const;
};

}  // namespace ondrevo
