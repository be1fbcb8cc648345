#pragma once

namespace ondrevo {

class Building;
class Scene;

/// Gives every flat that a story goes into its look-in controller and buttons. The cells must have their facades.
void AddLookIns(Scene& scene, Building& building);

/// Lets the stains that the stories lay on a cell's outside, on a sill or down a wall, go with the wall when its
/// look-in cuts it away, as the sill does. Call it once every story is staged.
void HideOutsideStainsWithTheirWalls(Building& building);

}  // namespace ondrevo
