#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ondrevo {

class Renderer;
enum class Shadows;

/// Lets the balconies cast shadows on a desktop, and spares smaller devices the cost.
class QVShadowController final : public Component {
 public:
  std::vector<Renderer*> balconyRenderers;

  Shadows ShouldWeShowShadows() const;

 private:
  void Started() override;
};

/// Switches the lamp that the renderer on its object draws. Only "Dennis", "Leroy" and "Roof" have one that works.
class QVBalconyLightManager final : public Component {
 public:
  std::string balconyName;

  void ToggleLight(bool turnOn);
};

}  // namespace ondrevo
