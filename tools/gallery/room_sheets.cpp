/*
 * Pairs sheet names with callbacks that photograph the rooms, once by floor as bare cells in a
 * studio and once from outside through the windows of the built world. The floor sheets build a
 * new cell for each shot, while a window sheet keeps one world and turns its floors between shots.
 * The names are put together in loops while the constant at the bottom is initialised, so a new
 * era or floor needs no new entry.
 */
#include <fmt/format.h>

#include "core/game.h"
#include "engine/render/renderer.h"
#include "gallery.h"
#include "world/rooms/rooms.h"

namespace ondrevo {
namespace {

// Counts per renderer, so a mesh that two renderers share counts twice. Each renderer below must
// already have its mesh.
size_t TrianglesBelow(Object& object) {
  size_t count = 0;
  for (const Renderer* renderer : object.GetAllBelow<Renderer>()) count += renderer->mesh->TriangleCount();
  return count;
}

/// The four rooms of a floor without their outer walls, the past beside the present and both in colour.
void ShootFloor(Gallery& gallery, int floor) {
  gallery.Layout(2, 900, 500);
  for (const Quarter quarter : kQuarters) {
    if (FloorOf(quarter) != floor) continue;
    for (const Era era : kEras) {
      Scene& scene = gallery.Studio([=](Scene& studio) { Furnish(studio.AddObject("Cell"), quarter, era); });
      gallery.Run(0.1F);
      const std::string label = fmt::format("{}, {}: {} triangles", NameOf(quarter),
                                            era == Era::Past ? "past" : "present", TrianglesBelow(*scene.Find("Cell")));
      // The eye stands about 16 units off along the diagonal and 1.25 above the target, so the
      // narrow field of view shows the room with little perspective.
      gallery.Shoot(label, {.eye = {13.4F, 2.6F, 13.4F}, .target = {2, 1.35F, 2}, .fieldOfView = 11.5F});
    }
  }
}

/// Every room through its picture window, as the player sees it in that time.
void ShootThroughWindows(Gallery& gallery, Era era, bool day) {
  gallery.Layout(4, 480, 330);
  gallery.World();
  gallery.Run(1);
  Game().SetTimeOfDayToDayMainMenu(day, false);
  Game().ToggleRain(false);
  gallery.Run(2);
  for (const Quarter quarter : kQuarters) {
    if (FloorOf(quarter) == kRoofFloor) continue;
    // Takes the second of the states, so there must be at least two. The same state has to go to
    // PlaceFloor and to both bearings below, or the camera would face another side.
    const int state = StatesIn(quarter, era)[1];
    Blocks().PlaceFloor(FloorOf(quarter), state);
    gallery.Run(0.1F);
    // The rig gives the position, 30 degrees off the room's bearing. The target is then replaced
    // by a point 1.4 above the floor's base and 3.6 from the axis.
    View view = View::FromRig(BaseHeight(quarter), float(Bearing(quarter, state) - 30));
    view.target =
        kUp * (BaseHeight(quarter) + 1.4F) + FromEuler({0, float(Bearing(quarter, state)), 0}) * kForward * -3.6F;
    view.fieldOfView = 12.5F;
    gallery.Shoot(std::string(NameOf(quarter)), view);
  }
}

// A lambda called on the spot lets loops register sheets during static initialisation; the bool is
// merely something to initialise.
const bool kFloorSheets = [] {
  for (int floor = kRoofFloor + 1; floor <= kGroundFloor; ++floor) {
    // The floor is captured by value, because the loop variable is gone once the loop ends.
    Sheet(fmt::format("rooms-{}", floor), [floor](Gallery& gallery) { ShootFloor(gallery, floor); });
  }
  for (const Era era : kEras) {
    for (const bool day : {true, false}) {
      Sheet(fmt::format("windows-{}-{}", era == Era::Past ? "past" : "present", day ? "day" : "night"),
            [=](Gallery& gallery) { ShootThroughWindows(gallery, era, day); });
    }
  }
  return true;
}();

}  // namespace
}  // namespace ondrevo
