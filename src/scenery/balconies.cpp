/*
 * Settles once, at the start, whether the balconies cast shadows, and switches a lamp's glow
 * through a keyword of its material.
 */
#include "scenery/balconies.h"

#include "core/game.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"

namespace ondrevo {

Shadows QVShadowController::ShouldWeShowShadows() const {
  return Application::Get().IsDesktop() && !Game().isNintendoSwitch && !Game().isMobile ? Shadows::On : Shadows::Off;
}

void QVShadowController::Started() {
  for (Renderer* renderer : balconyRenderers) renderer->shadows = ShouldWeShowShadows();
}

void QVBalconyLightManager::ToggleLight(bool turnOn) {
  const bool hasLamp = balconyName == "Dennis" || balconyName == "Leroy" || balconyName == "Roof";
  Renderer* renderer = GetObject().Get<Renderer>();
  // Switching off works under whatever name the balcony has; switching on is kept to the three
  // with lamps.
  if (renderer && (hasLamp || !turnOn)) renderer->material.SetKeyword("_EMISSION", turnOn);
}

}  // namespace ondrevo
