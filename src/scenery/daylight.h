#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ondrevo {

class Light;
class Lighting;
class Material;
class QVSkyDomeManager;
class Renderer;

/// Makes the light and the air follow the sky dome from one time of day to the next, and the snow when it falls. The
/// key light's intensity is left to the game manager.
class Daylight final : public Component {
 public:
  /// The light of one time of day.
  struct Mood {
    Color key{1};
    /// The key light's pitch and yaw.
    Vec2 keyAngles{0};
    Color skyAmbient{1};
    Color groundAmbient{1};
    /// What clouds and smoke are multiplied by.
    Color vapour{1};
    float hazeEnd = 0;
  };

  Link<QVSkyDomeManager> sky;
  Link<Light> keyLight;
  Link<Lighting> lighting;
  Mood night;
  Mood morning;
  Mood afternoon;
  /// Takes the place of the night while it snows.
  Mood snow;
  Color snowSkyTop{1};
  Color snowSkyBottom{1};

  /// Materials that take no light, and so have to be tinted.
  std::vector<Material*> vapours;
  /// These fade with the night.
  std::vector<Renderer*> nightSky;
  /// Shown while it snows.
  std::vector<Renderer*> snowCover;

 private:
  void Started() override;
  void LateUpdate() override;
  void Apply();

  /// From 0 to 1.
  float _snowfall = 0;
  /// What the light was last made for. The shadows are redrawn whenever the key light is turned.
  Color _appliedSky{-1};
  float _appliedSnowfall = -1;
};

}  // namespace ondrevo
