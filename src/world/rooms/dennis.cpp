/*
 * Builds two rooms that share little but the floorboards and the places of the door and the
 * armchair. The era picks a branch, and each branch gives its own walls, wainscot, lamp and
 * furniture, so a change meant for both eras has to be made twice.
 */
#include "world/rooms/dennis.h"

#include "world/props/props.h"

namespace ondrevo {

using namespace palette;
using namespace props;
using namespace spots::dennis;
using enum Wall;

void FurnishDennisFlat(Room& room, Era era) {
  const bool past = era == Era::Past;
  room.Floor(Boards(Teak)).Door(Side, 0.75F, past ? Walnut : White);
  if (past) {
    room.Walls(Fog, Pattern::Stripes).Wainscot(Teak).Lamp(BareBulb());
    // The last bottle lies on its side. The lift of 0.04 makes up for the half of its width that
    // rolling would sink into the floor.
    room.Put(kArmchair, Armchair(Olive))
        .Put(OnFloor(0.75F, 3.15F), Topped(Crate(), {Bottles(3)}))
        .Put(OnFloor(1.75F, 2.95F, 30), Bottle().Rolled(90).Up(0.04F));
    // The punchbag's spot is raised to the ceiling, so its model has to hang down from its origin.
    room.Against(Back, 3.25F, OldTelevision()).Put(OnFloor(1.1F, 0.6F).Up(kCeilingHeight), Punchbag());
    room.Against(Back, 2.2F, Topped(Sideboard(Oak, 2), {Bottles(2, 3), OldTelephone()}));
    room.Hang(Back, 2.35F, 1.7F, ShelfOf(1.5F, Walnut, {Trophy(0.34F), Trophy(0.46F), Trophy(0.3F)}))
        .Hang(Back, 3.4F, 2.1F, Pennant(Navy));
    room.Hang(Side, 1.85F, 1.8F, Dartboard())
        .Hang(Side, 2.65F, 1.75F, Framed(Motif::Family, {0.55F, 0.45F}).Rolled(12));
    room.Hang(Side, 3.3F, 2.15F, BrokenPlaster());
  } else {
    room.Walls(Sky)
        .Wainscot(White)
        .Lamp(PaperLantern(Butter))
        .Put(OnFloor(2.1F, 2.2F), StripedRug({2.2F, 1.6F}, Coral));
    room.Put(kArmchair, Armchair(Mustard)).Put(OnFloor(0.62F, 3.25F), Palm(White));
    room.Hang(Back, 0.42F, 1.75F, Framed(Motif::Flower, {0.3F, 0.4F}, Oak));
    // Cushion and cat are moved within the sofa's own space before they are added, so they go
    // wherever it goes. They sit 0.65 apart, at 0.35 and -0.3.
    room.Against(Back, 2.45F,
                 Sofa(Teal) + Cushion(Coral).At(0.35F, kSeatHeight, 0) + Cat(Charcoal).At(-0.3F, kSeatHeight, 0.12F));
    room.Against(Back, 1.05F, Topped(Sideboard(Oak, 2), {RecordPlayer(), TableLamp()}))
        .Put(OnFloor(3.52F, 0.42F), SnakePlant());
    room.Hang(Back, 2.45F, 1.75F, Framed(Motif::Sunset, {1, 0.65F}, White))
        .Hang(Back, 1.2F, 1.8F, ShelfOf(0.9F, Oak, {Books(0.4F, 4), Ivy()}));
    // These take the exact places of the dartboard and the family's picture, the second at the
    // same size too.
    room.Hang(Side, 1.85F, 1.8F, Poster(Motif::Record))
        .Hang(Side, 2.65F, 1.75F, Framed(Motif::Town, {0.55F, 0.45F}, White));
  }
}

}  // namespace ondrevo
