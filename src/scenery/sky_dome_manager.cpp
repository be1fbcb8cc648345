/*
 * Changes the sky's two colours, the cloud layers and the stars together, each either eased over a
 * duration or set at once. The three times of day pick the end values, and one shared helper
 * decides between tween and immediate change. Colours start from fixed values, while clouds and
 * stars start from wherever they are now. The last colours set are kept here as well as in the
 * material, so they can be read back even without a renderer.
 */
#include "scenery/sky_dome_manager.h"

#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"

namespace ondrevo {
namespace {

/// Takes something from one value to another with the sky's ease, or sets it at once.
void Change(Object& owner, Vec4 from, Vec4 to, float duration, std::function<void(Vec4)> set) {
  // Without a duration the value is in place before the call returns, so `TopColor()` is right
  // straight afterwards.
  if (duration <= 0) return set(to);
  tween::Tint(owner, from, to, duration, std::move(set)).With(Ease::InOutSine);
}

}  // namespace

void QVSkyDomeManager::Created() {
  _rend = GetObject().Get<Renderer>();
  if (_rend) _rend->material.shading = Shading::SkyGradient;
}

void QVSkyDomeManager::Update() {
  if (clock::FrameCount() % _interval != 0) return;
  cloudParent1->Rotate(kUp * (clock::Delta() * rotateSpeed1));
  cloudParent2->Rotate(kUp * (clock::Delta() * rotateSpeed2));
  cloudParent3->Rotate(kUp * (clock::Delta() * rotateSpeed3));
}

void QVSkyDomeManager::SetToDay(float duration) {
  Blend(materialNightTop, materialDayTop, materialNightBottom, materialDayBottom, duration);
  RaiseClouds(duration);
}

void QVSkyDomeManager::SetToAfternoon(float duration) {
  Blend(materialDayTop, materialAfternoonTop, materialDayBottom, materialAfternoonBottom, duration);
  // A gradual afternoon follows the day, when the clouds are already up. A sudden one may come
  // straight from night, so they have to be raised here.
  if (duration <= 0) RaiseClouds(0);
}

void QVSkyDomeManager::SetToNight(float duration) {
  constexpr float kSunkenHeight = -10;
  Blend(materialAfternoonTop, materialNightTop, materialAfternoonBottom, materialNightBottom, duration);
  MoveCloudsAndStars(kSunkenHeight, 0, 1, duration);
}

void QVSkyDomeManager::UpdateSkyBoxTopColor(Color color) {
  _top = color;
  if (_rend) _rend->material.SetColor("_ColorTop", color);
}

void QVSkyDomeManager::UpdateSkyBoxBottomColor(Color color) {
  _bottom = color;
  if (_rend) _rend->material.SetColor("_ColorBottom", color);
}

void QVSkyDomeManager::Blend(Color fromTop, Color toTop, Color fromBottom, Color toBottom, float duration) {
  Created();  // The game manager sets the first sky while the scene is still being created.
  Change(GetObject(), fromTop, toTop, duration, [this](Color color) { UpdateSkyBoxTopColor(color); });
  Change(GetObject(), fromBottom, toBottom, duration, [this](Color color) { UpdateSkyBoxBottomColor(color); });
}

void QVSkyDomeManager::RaiseClouds(float duration) {
  constexpr float kBeyondTheDome = 2;
  const float angle = random::Float(0, 360);
  // One angle for all the layers, which brings them back into line after turning at different
  // speeds. `clouds` needs at least 33 entries, or `at(32)` throws.
  for (const size_t first : kLayerStarts) clouds.at(first)->Parent()->SetLocalEuler({0, angle, 0});
  MoveCloudsAndStars(0, 1, kBeyondTheDome, duration);
}

void QVSkyDomeManager::MoveCloudsAndStars(float height, float alpha, float starScale, float duration) {
  for (const size_t first : kLayerStarts) {
    Object& layer = *clouds.at(first)->Parent();
    // A layer ends at x 0 and z 0 as well; the fourth component is only padding.
    Change(layer, Vec4(layer.LocalPosition(), 0), {0, height, 0, 0}, duration,
           [&layer](Vec4 position) { layer.SetLocalPosition(position); });
  }
  for (Object* cloud : clouds) {
    Material& material = cloud->Get<Renderer>()->material;
    // Only the alpha of the tweened value is used. The colour is read afresh at each step, so a
    // tint set meanwhile survives.
    Change(*cloud, Vec4(material.GetColor().a), Vec4(alpha), duration,
           [&material](Vec4 now) { material.SetColor("_Color", WithAlpha(material.GetColor(), now.a)); });
  }
  Change(*stars, Vec4(stars->LocalScale(), 0), Vec4(starScale), duration,
         [this](Vec4 scale) { stars->SetLocalScale(scale); });
}

}  // namespace ondrevo
