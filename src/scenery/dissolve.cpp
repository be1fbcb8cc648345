/*
 * Shows and hides renderers by moving a level edge through a material parameter. StartSweep makes
 * a holder object with a Sweep, which lends the renderers their sweep materials and keeps their
 * own; tweens on the holder move the edge, and End gives the materials back and removes the
 * holder. Sweeps are found by renderer through the scene, so a show and a hide component on one
 * object can end each other's. The mask sphere at the end is separate: it writes a sphere's place
 * and radius into a list of materials.
 */
#include "scenery/dissolve.h"

#include <fmt/core.h>

#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"

namespace ondrevo {
namespace {

constexpr PropertyName kEdge = "_DissolveMaskOffset";
constexpr PropertyName kLevelMask = "_DISSOLVEMASK_XYZ_AXIS";

/// One sweep under way. It has an object of its own, which owns its tweens and its dust and goes when it ends.
class Sweep final : public Component {
 public:
  explicit Sweep(bool shows) : _shows(shows) {}

  /// Ends the sweep that the renderer is part of, if there is one.
  static void EndOn(const Renderer& renderer) {
    for (Sweep* sweep : Scene::Get().All<Sweep>()) {
      const auto isIt = [&renderer](const Part& part) { return part.renderer == &renderer; };
      // Ends the whole sweep, companions included, even if only one of its renderers matches.
      if (std::ranges::any_of(sweep->_parts, isIt)) sweep->End();
    }
  }

  /// Shows the renderer in `worn`, and keeps its own material for the end.
  void Take(Renderer& renderer, Material worn) {
    // Has to come before the renderer's material is replaced, since this copy is what End puts
    // back.
    _parts.push_back({&renderer, renderer.material});
    worn.SetTexture("_MainTex", renderer.material.GetTexture()).SetKeyword(kLevelMask, true);
    renderer.material = std::move(worn);
    renderer.enabled = true;
  }

  void UpdateMaterialShaderYValue(float height) {
    for (const Part& part : _parts) {
      if (!part.renderer) continue;
      part.renderer->material.SetFloat(kEdge, height);
      // If other code hides the renderer during a showing sweep, the next step shows it again. A
      // hiding sweep leaves such a change alone.
      if (_shows) part.renderer->enabled = true;
    }
  }

  // A sweep that is cut short jumps to its result: a showing one leaves its renderers visible, a
  // hiding one leaves them hidden.
  void End() {
    for (Part& part : _parts) {
      if (!part.renderer) continue;
      part.renderer->material = std::move(part.own);
      part.renderer->enabled = _shows;
    }
    // With no parts left, the sweep cannot match again when EndOn is called for the next
    // companion.
    _parts.clear();
    // The tweens' callbacks refer to this sweep and its dust, so they must stop before the holder
    // goes.
    tween::Cancel(GetObject());
    GetObject().Destroy();
  }

 private:
  struct Part {
    Ref<Renderer> renderer;
    Material own;
  };

  bool _shows;
  std::vector<Part> _parts;
};

/// Motes that lift off the whole surface of a renderer, and are gone when the sweep is.
ParticleSystem& AddDust(Object& holder, Renderer& source, float emission, float life) {
  auto& dust = holder.Add<ParticleSystem>();
  dust.shape = ParticleSystem::Shape::Renderer;
  dust.shapeRenderer = &source;
  dust.loops = false;
  dust.duration = emission;
  dust.rate = 170;
  dust.startLifetime = life;
  dust.lifetimeVariety = 0.2F;
  dust.startVelocity = {0, 0.1F, 0};
  dust.scatter = 0.2F;
  dust.gravity = -0.12F;
  dust.weave = 0.04F;
  dust.startSize = 0.06F;
  dust.endSize = 0.025F;
  dust.sizeVariety = 0.5F;
  dust.startColor = Rgb(0xfff4d8);
  dust.endColor = Rgb(0xffd9a0);
  dust.material.SetKeyword("_KEEPS_COLOR", true);
  dust.Play();
  return dust;
}

}  // namespace

void DissolveEffect::StartSweep(bool show, float duration) {
  constexpr float kShowEmission = 0.75F;
  constexpr float kHideEmission = 0.6F;
  constexpr float kDustLead = 0.5F;

  // Must precede Take. Otherwise the running sweep's material would be stored as the renderer's
  // own and stay on it for good.
  AnimationOverNew();
  const Bounds bounds = objectRenderer->WorldBounds();
  // With nothing to measure or no active component, the result is set at once, without a sweep.
  if (!IsActiveAndEnabled() || bounds.Empty()) return SetShown(show);
  // The buffer keeps the edge clear of the object at both ends. For bounds from 0 to 2 and a
  // buffer of 1 it runs between -1 and 3.
  const float bottom = bounds.min.y - maskBufferY;
  const float top = bounds.max.y + maskBufferY;

  Object& holder = Scene::Get().AddObject("ShowHide Particles");
  holder.layer = objectRenderer->GetObject().layer;
  auto& sweep = holder.Add<Sweep>(show);
  sweep.Take(*objectRenderer, animationMaterial.value_or(objectRenderer->material));
  // Companions sweep in a copy of their own material; animationMaterial is for the main renderer
  // alone.
  for (Renderer* companion : companions) sweep.Take(*companion, companion->material);

  if (hasParticles) {
    const float emission = show ? kShowEmission : kHideEmission;
    // Motes born last should fade about when the sweep ends: showing for 2 seconds emits for 0.75
    // and gives them 1.25 to live. In short sweeps the life does not drop below the emission time.
    ParticleSystem& dust = AddDust(holder, *objectRenderer, emission, std::max(duration - emission, emission));
    if (animateParticles) {
      // The dust's edge rises whether the object is shown or hidden, and runs half a unit ahead of
      // the object's when showing.
      const float lead = show ? kDustLead : 0;
      dust.alignment = ParticleRenderer::Alignment::Facing;
      dust.material.SetKeyword(kLevelMask, true).SetFloat(kEdge, bottom + lead);
      tween::Value(holder, bottom + lead, top + lead, duration, [&dust](float y) { dust.material.SetFloat(kEdge, y); });
    }
  }

  const float from = show ? bottom : top;
  // Sets the edge before the first tween step, as Take has already enabled the renderers.
  sweep.UpdateMaterialShaderYValue(from);
  tween::Value(holder, from, show ? top : bottom, duration, [&sweep](float y) {
    sweep.UpdateMaterialShaderYValue(y);
  }).Then([&sweep] { sweep.End(); });
}

void DissolveEffect::AnimationOverNew() {
  Sweep::EndOn(*objectRenderer);
  for (const Renderer* companion : companions) Sweep::EndOn(*companion);
}

void DissolveEffect::AnimationOver(float delay) {
  After(delay, [this] { AnimationOverNew(); });
}

void DissolveEffect::SetShown(bool shown) {
  AnimationOverNew();
  objectRenderer->enabled = shown;
  // Called directly, so that the companions follow now and not at the frame's end.
  LateUpdate();
}

void DissolveEffect::LateUpdate() {
  // Overrides whatever else switched a companion; to hide one, hide the main renderer or take it
  // off the list.
  for (Renderer* companion : companions) companion->enabled = objectRenderer->enabled;
}

void QVShowObjectWithEffect::ShowObject(float duration) {
  // The nose's effect must be set whenever the flag is.
  if (hasNoseAttached) noseShowEffect->ShowObject(duration);
  StartSweep(true, duration);
}

void QVShowObjectWithEffect::ShowObjectFromSave() {
  if (hasNoseAttached) noseShowEffect->ShowObjectFromSave();
  SetShown(true);
}

void QVHideObjectWithEffect::HideObject(float duration) {
  if (hasNoseAttached) noseHideEffect->HideObject(duration);
  StartSweep(false, duration);
}

void QVHideObjectWithEffect::HideObjectFromSave() {
  if (hasNoseAttached) noseHideEffect->HideObjectFromSave();
  SetShown(false);
}

void QVControllerMaskSphere::Started() {
  get = this;
  UpdateMaskKeyword();
  UpdateMaskCountKeyword(1);
}

void QVControllerMaskSphere::UpdateMaskKeyword() {
  constexpr float kSphereMask = 3;
  constexpr PropertyName kOtherMasks[] = {kLevelMask, "_DISSOLVEMASK_PLANE", "_DISSOLVEMASK_BOX",
                                          "_DISSOLVEMASK_CYLINDER", "_DISSOLVEMASK_CONE"};
  for (Material* material : materials) {
    if (!material) continue;
    // The mask shapes are separate keywords, so the others have to be switched off for the sphere
    // to stand alone.
    for (const PropertyName mask : kOtherMasks) material->SetKeyword(mask, false);
    material->SetKeyword("_DISSOLVEMASK_SPHERE", true).SetFloat("_DissolveMask", kSphereMask);
  }
}

void QVControllerMaskSphere::UpdateMaskCountKeyword(int count) {
  for (Material* material : materials) {
    if (!material) continue;
    // One mask is the case with all three keywords off. The number counts from zero: three masks
    // set the THREE keyword and a value of 2.
    material->SetKeyword("_DISSOLVEMASKCOUNT_TWO", count == 2)
        .SetKeyword("_DISSOLVEMASKCOUNT_THREE", count == 3)
        .SetKeyword("_DISSOLVEMASKCOUNT_FOUR", count == 4)
        .SetFloat("_DissolveMaskCount", float(count - 1));
  }
}

void QVControllerMaskSphere::UpdateShaderData(int maskID, const Object* sphere) {
  constexpr int kMostMasks = 4;
  if (!sphere) return;
  // The first mask's properties carry no number: 1 gives "_DissolveMaskPosition", 3 gives
  // "_DissolveMask3Position".
  const std::string mask = maskID == 1 ? "_DissolveMask" : fmt::format("_DissolveMask{}", maskID);
  for (Material* material : materials) {
    if (!material) continue;
    material->SetFloat("_DissolveMaskInvert", invert ? 1 : -1);
    // An id out of range still sets the inversion above, but writes no position or radius.
    if (maskID < 1 || maskID > kMostMasks) continue;
    material->SetVector(PropertyName(mask + "Position"), Vec4(sphere->Position(), 0));
    // The scale is taken as the diameter, from x alone: 3 gives a radius of 1.5.
    material->SetFloat(PropertyName(mask + "Radius"), sphere->LocalScale().x / 2);
  }
}

}  // namespace ondrevo
