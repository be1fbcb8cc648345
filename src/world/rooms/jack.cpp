/*
 * Furnishes a flat that changes little between the eras: most pieces are put once for both, and
 * the branch at the end swaps the rest. The radio and the shelf take their places from the spots
 * in the header, which other things rely on as well.
 */
#include "world/rooms/jack.h"

#include "world/props/props.h"

namespace ondrevo {

using namespace palette;
using namespace props;
using namespace spots::jack;
using enum Wall;

void FurnishJacksFlat(Room& room, Era era) {
  const bool past = era == Era::Past;
  room.Floor(Boards(Oak))
      .Walls(past ? Butter : Ochre, Pattern::Stripes)
      .Wainscot(past ? Cream : Forest)
      .Door(Side, 0.7F)
      .Lamp(PendantLamp(Mint));
  // The empty entry keeps the middle of the sideboard free for the radio, which is put separately
  // at `kRadio`, also 2.3 along.
  room.Against(Back, 2.3F, Topped(Sideboard(), {past ? Flowers(Yellow) : BookStack(3, 5), {}, TableLamp()}))
      .Put(kDanceFloor, RoundRug(1.1F, Rust, Sand));
  // The height comes from the photographs' spots, so shelf and photographs rise together, but the
  // 2.3 along the wall is written out and has to be kept in step by hand. At 1.6 wide the shelf
  // runs from 1.5 to 3.1, and the spots at 1.8, 2.3 and 2.8 lie within it. Now it is bare, to
  // leave them clear.
  room.Hang(Back, 2.3F, kShelfPhotographs[0].position.y,
            past ? ShelfOf(1.6F, Walnut, {Books(0.4F, 8), MantelClock(), Ivy()}) : WallShelf(1.6F, Walnut));
  room.Hang(Back, 0.45F, 1.85F, Framed(Motif::Pears, {0.34F, 0.3F}));
  room.Put(kArmchair, WingChair(past ? Rose : Wine)).Hang(Side, 3.45F, 1.9F, Sconce());
  room.Hang(Side, 2.65F, 1.85F, Framed(Motif::Plane, {0.8F, 0.55F})).Hang(Back, 2.3F, 2.25F, WallClock());
  if (past) {
    // In the past the radio is an object with a name of its own, and now it is plain furniture.
    // Both are scaled by 1.2, so it looks the same size in either era.
    room.PutApart("Radio", kRadio, OldRadio().Scaled(1.2F))
        .Against(Back, 1.1F, IronStove())
        .Against(Side, 1.75F, Topped(ChestOfDrawers(), {Teapot(), Photograph(Motif::Couple)}));
    room.Put(OnFloor(3.6F, 0.36F), Birdcage()).Put(OnFloor(3.3F, 1.4F, 30), ToyBricks());
  } else {
    room.Put(kRadio, OldRadio().Scaled(1.2F))
        .Against(Back, 1.05F, Radiator())
        .Against(Side, 1.75F, Topped(Bookcase(Walnut, 0.8F, 4, 9), {ToyPlane().Turned(70).Up(0.05F)}));
    room.Put(OnFloor(3.35F, 0.62F), Palm())
        .Put(OnFloor(1.5F, 3.35F), Pouffe(Moss))
        .Hang(Back, 1.05F, 1.7F, Framed(Motif::Portrait, {0.4F, 0.5F}, Brass));
  }
}

}  // namespace ondrevo
