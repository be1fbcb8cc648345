/*
 * Furnishes one room for two different tenants, chosen by era. The floor and the door are set for
 * both, and the rest is handed to the Room in one branch or the other.
 */
#include "world/rooms/neighbour.h"

#include "world/props/props.h"

namespace ondrevo {

using namespace palette;
using namespace props;
using namespace spots::neighbour;
using enum Wall;

void FurnishNeighboursFlat(Room& room, Era era) {
  const bool past = era == Era::Past;
  room.Floor(Boards(Teak)).Door(Side, 0.75F, past ? Oak : White);
  // Both branches set walls, woodwork and lamp. A branch that left them out would get Room's
  // defaults: cream plaster, cream mouldings and a light at (1.9, 1.9) with no fitting over it.
  if (past) {
    room.Walls(Sage, Pattern::Stripes)
        .Woodwork(Walnut)
        .Lamp(PendantLamp(Forest))
        .Put(OnFloor(2.1F, 2.3F), Rug({2.2F, 1.6F}));
    room.Against(Back, 1.35F, Bookcase(Walnut, 1, 6, 11))
        .Against(Side, 2.6F, Topped(Bookcase(Walnut, 1.5F, 4, 12), {Globe(), PlasterBust(), BookStack()}));
    room.Against(Back, 2.75F, Topped(Desk(), {BookStack(5), Typewriter(), DeskLamp(Forest)}))
        .Put(kDeskChair, Chair(Walnut));
    room.Hang(Back, 2.75F, 1.8F, Framed(Motif::Town, {0.8F, 0.55F}))
        .Put(kArmchair, Armchair(Wine))
        .Put(OnFloor(3, 2), Papers(1));
  } else {
    room.Walls(Ice, Pattern::Bricks)
        .Woodwork(White)
        .Lamp(PaperLantern(Coral))
        .Put(OnFloor(2.1F, 2.3F), StripedRug({2.2F, 1.6F}, Teal));
    // Hang does not measure how far a model reaches behind its own origin, as Against does, so the
    // bicycle brings its own 0.21 of distance from the wall.
    room.Against(Back, 1.35F, ClothesRail())
        .Hang(Side, 2.6F, 1.25F, Bicycle(Red).At(0, 0, 0.21F))
        .Against(Side, 3.3F, Skateboard());
    room.Against(Back, 2.75F, Topped(Desk(White), {Cactus(), Laptop(), DeskLamp()})).Put(kDeskChair, ShellChair());
    room.Hang(Back, 2.45F, 1.8F, Poster(Motif::Abstract))
        .Hang(Back, 3.15F, 1.85F, Poster(Motif::Star, {0.45F, 0.6F}))
        .Put(kArmchair, Beanbag());
  }
}

}  // namespace ondrevo
