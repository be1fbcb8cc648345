#pragma once

#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace ondrevo {

/// Makes the lampshades in its object's mesh shine for just as long as the room's light is on.
class LampGlow final : public Component {
 public:
  LampGlow(Light& light, Renderer& shades) : _light(light), _shades(shades) {}

  void LateUpdate() override { _shades.material.SetKeyword("_EMISSION", _light.IsActiveAndEnabled()); }

 private:
  Light& _light;
  Renderer& _shades;
};

}  // namespace ondrevo
