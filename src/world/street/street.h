#pragma once

#include "engine/scene/scene.h"

namespace ondrevo {

class Renderer;

/// The things of the street that other builders add to. `BuildStreet` fills it in, and so has to run before them.
class Street final : public Component {
 public:
  /// Neither has a collider yet.
  Link<Renderer> pastNewspaperStand;
  Link<Renderer> presentNewspaperStand;
  Link<Renderer> dogHouse;
};

/// Everything beyond the building's round pavement: roads, neighbours, skyline, sky, weather, light and traffic.
/// It runs after `BuildBuilding`, whose roof it lets the snow settle on.
void BuildStreet(Scene& scene);

}  // namespace ondrevo
