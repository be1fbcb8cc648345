#pragma once

namespace ondrevo {

class Building;
class Scene;

/// Gives every flat that a story goes into its look-in controller and buttons. The cells must have their facades.
void AddLookIns(Scene& scene, Building& building);

}  // namespace ondrevo
