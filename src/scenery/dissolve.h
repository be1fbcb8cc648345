#pragma once

#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace ondrevo {

class Renderer;

/// What showing and hiding have in common: a level edge runs over a renderer, which is drawn only below it. A renderer
/// has one sweep at a time; a new one, from either component, ends the one that runs.
class DissolveEffect : public Component {
 public:
  Link<Renderer> objectRenderer;
  /// Worn during the sweep. Without one, the renderer's own material is given the edge.
  std::optional<Material> animationMaterial;
  /// How far below the object the edge starts, and how far above it it ends.
  float maskBufferY = 1;
  bool hasParticles = false;
  /// Whether the dust has an edge of its own.
  bool animateParticles = true;
  bool hasNoseAttached = false;
  /// Further renderers that are swept by the same edge, and are shown whenever `objectRenderer` is: a held prop, a
  /// shadow on the floor.
  std::vector<Renderer*> companions;

  /// Ends the sweep, if one runs: the renderer is shown or hidden, and wears its own material again.
  void AnimationOverNew();
  void AnimationOver(float delay);

 protected:
  void StartSweep(bool show, float duration);
  void SetShown(bool shown);

 private:
  void LateUpdate() override;
};

/// Makes an object appear from the floor up. Until then the object is hidden.
class QVShowObjectWithEffect final : public DissolveEffect {
 public:
  QVShowObjectWithEffect* noseShowEffect = nullptr;

  void ShowObject(float duration);
  /// At once.
  void ShowObjectFromSave();

 private:
  void Created() override { SetShown(false); }
};

/// Makes an object vanish from the top down.
class QVHideObjectWithEffect final : public DissolveEffect {
 public:
  QVHideObjectWithEffect* noseHideEffect = nullptr;

  void HideObject(float duration);
  /// At once.
  void HideObjectFromSave();
};

/// Cuts a sphere out of some materials, or everything but the sphere, wherever an object of the scene is.
class QVControllerMaskSphere final : public Component {
 public:
  /// The one that started last.
  static inline Ref<QVControllerMaskSphere> get;

  /// Entries may be empty.
  std::vector<Material*> materials;
  Object* sphere1 = nullptr;
  bool invert = false;

  void UpdateMaskKeyword();
  void UpdateMaskCountKeyword(int count);
  /// `maskID` runs from 1 to 4.
  void UpdateShaderData(int maskID, const Object* sphere);

 private:
  void Started() override;
  void Update() override { UpdateShaderData(1, sphere1); }
};

}  // namespace ondrevo
