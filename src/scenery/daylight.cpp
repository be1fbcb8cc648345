/*
 * Weighs the moods by how close the sky's top colour is to that of each time of day, and mixes
 * light, haze, clouds and stars by those weights. Snow takes its part out of the night's weight.
 * LateUpdate moves the snow level and calls Apply when something has changed.
 */
#include "scenery/daylight.h"

#include <algorithm>

#include "core/game.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "scenery/sky_dome_manager.h"

namespace ondrevo {
namespace {

constexpr float kSnowSettleSeconds = 3;

/// Grows without bound as the sky nears that colour.
float Likeness(Color sky, Color color) { return 1 / (glm::distance(Vec3(sky), Vec3(color)) + 1e-5F); }

void SetOpacity(const std::vector<Renderer*>& renderers, float alpha) {
  for (Renderer* renderer : renderers) {
    renderer->enabled = alpha > 0.01F;
    renderer->material.SetColor("_Color", {1, 1, 1, alpha});
  }
}

}  // namespace

void Daylight::Started() {
  // Starts at the settled level, so a scene that opens in snow does not fade into it.
  _snowfall = Game().snowOn ? 1 : 0;
  Apply();
}

void Daylight::LateUpdate() {
  const float step = clock::Delta() / kSnowSettleSeconds;
  _snowfall = std::clamp(_snowfall + (Game().snowOn ? step : -step), 0.F, 1.F);
  // Under a steady, snowless sky nothing is applied, which spares the shadows a redraw.
  if (sky->TopColor() != _appliedSky || _snowfall != _appliedSnowfall || _snowfall > 0) Apply();
}

void Daylight::Apply() {
  _appliedSky = sky->TopColor();
  _appliedSnowfall = _snowfall;
  Vec3 shares(Likeness(_appliedSky, sky->materialNightTop), Likeness(_appliedSky, sky->materialDayTop),
              Likeness(_appliedSky, sky->materialAfternoonTop));
  shares /= shares.x + shares.y + shares.z;
  // The four weights still add up to 1: a night share of 0.8 at half snowfall gives 0.4 to the
  // night and 0.4 to the snow.
  const float snowy = shares.x * _snowfall;
  const auto blend = [&](auto Mood::*field) {
    return night.*field * (shares.x - snowy) + snow.*field * snowy + morning.*field * shares.y +
           afternoon.*field * shares.z;
  };

  keyLight->color = blend(&Mood::key);
  keyLight->GetObject().SetLocalEuler(Vec3(blend(&Mood::keyAngles), 0));
  lighting->skyAmbient = blend(&Mood::skyAmbient);
  lighting->groundAmbient = blend(&Mood::groundAmbient);
  lighting->hazeEnd = blend(&Mood::hazeEnd);
  // The same as the horizon, so that the town melts into the sky.
  lighting->hazeColor = glm::mix(sky->BottomColor(), snowSkyBottom, snowy);
  Material& dome = sky->GetObject().Get<Renderer>()->material;
  dome.SetColor("_ColorTop", glm::mix(_appliedSky, snowSkyTop, snowy)).SetColor("_ColorBottom", lighting->hazeColor);

  const Color vapour = blend(&Mood::vapour);
  for (Material* material : vapours) material->SetColor("_Color", WithAlpha(vapour, material->GetColor().a));
  // Squared, so that the stars go early: half a night leaves them at a quarter. Full snow takes
  // away another 60 percent.
  SetOpacity(nightSky, shares.x * shares.x * (1 - 0.6F * snowy));
  SetOpacity(snowCover, _snowfall);
  for (Renderer* cover : snowCover) cover->material.blend = _snowfall < 1 ? Blend::Alpha : Blend::Opaque;
}

}  // namespace ondrevo
