#pragma once

#include <vector>

#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace ondrevo {

/// Keeps a room in step with its lamp, which is enabled at night and which a story may switch off by deactivating it.
/// Lampshades shine while it is on. By day another light stands in for what comes through the windows, since the sun
/// alone would leave the room in shadow.
class RoomLighting final : public Component {
 public:
  RoomLighting(Light& lamp, Light& daylight, std::vector<Renderer*> shades)
      : _lamp(lamp), _daylight(daylight), _shades(std::move(shades)) {}

  void LateUpdate() override {
    _daylight.enabled = !_lamp.enabled;
    for (Renderer* shade : _shades) shade->material.SetKeyword("_EMISSION", _lamp.IsActiveAndEnabled());
  }

 private:
  Light& _lamp;
  Light& _daylight;
  std::vector<Renderer*> _shades;
};

}  // namespace ondrevo
