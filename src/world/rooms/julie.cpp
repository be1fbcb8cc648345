/*
 * Furnishes a flat that turns from a sewing room into a study. Floor, walls, rug and portrait are
 * shared, both chairs keep their spots, and a branch for each era fills the desk and the walls
 * around it. The doll's house is in both, but in another place.
 */
#include "world/rooms/julie.h"

#include "world/props/props.h"

namespace ondrevo {

using namespace palette;
using namespace props;
using namespace spots::julie;
using enum Wall;

void FurnishJuliesFlat(Room& room, Era era) {
  const bool past = era == Era::Past;
  room.Floor(Boards(Oak))
      .Walls(Blush, Pattern::Sprigs)
      .Woodwork(White)
      .Door(Side, 0.75F, White)
      .Lamp(PendantLamp(past ? Rose : White));
  room.Put(OnFloor(2.1F, 2.3F), RoundRug(1.1F, Plum, Blush))
      .Hang(Side, 1.62F, 1.75F, Framed(Motif::Portrait, {0.4F, 0.5F}, Brass));
  // The rocking chair is put apart, under a name, in both eras, so that it can be found as an
  // object and is not just part of the room. The name has to match the one that it is looked up
  // by.
  room.PutApart("Mother's Chair", kMothersChair, RockingChair())
      .Put(kDeskChair, past ? Chair(Walnut, Rose) : ShellChair(Teal));
  if (past) {
    room.Put(kDesk, Topped(Desk(Walnut), {BookStack(3, 4), SewingMachine(), TableLamp(Rose)}))
        .Put(OnFloor(1.35F, 0.55F), DressForm(Teal));
    room.Hang(Back, 2.6F, 1.75F, ShelfOf(1.3F, White, {Tin(Red), Tin(Yellow), Tin(Blue, 0.22F), Vase(White), Teddy()}))
        .Hang(Back, 1.35F, 2.1F, WallClock());
    room.Against(Side, 2.85F, Dresser(White, Rose))
        .Put(OnFloor(3.5F, 2.3F, 30), DollsHouse().Scaled(0.8F))
        .Put(OnFloor(1.1F, 2.95F), KnittingBasket());
  } else {
    // Two empty entries in the middle keep the desk clear at `kComputer`, which is 2.6 along, just
    // like the desk.
    room.Put(kDesk, Topped(Desk(Walnut), {Cactus(), {}, {}, DeskLamp(White)})).Hang(Back, 2.6F, 1.85F, Pinboard(1));
    // The doll's house now tops the bookcase, at the same 0.8 scale as when it stood on the floor.
    room.Against(Back, 1.3F, Topped(Bookcase(White, 0.8F, 4, 3), {DollsHouse().Scaled(0.8F)}))
        .Put(OnFloor(3.52F, 0.42F), SnakePlant(White));
    room.Against(Side, 2.85F, Dresser(Sage, Rose));
    // Three small bottles and a cup, made into one model so that they take a single entry on the
    // table. The scaling comes before the repeat, so the step of 0.07 isn't halved with the
    // bottles. They stand at -0.14, -0.07 and 0, and the cup beyond them at 0.12.
    const Model medicines =
        Bottle(Ochre).Scaled(0.5F).Repeated(3, {0.07F, 0, 0.02F}).At(-0.14F, 0, 0) + Cup().At(0.12F, 0, 0);
    room.Put(OnFloor(1.05F, 3), Topped(RoundTable(0.26F, Walnut, 0.6F), {medicines}))
        .Hang(Back, 3.45F, 1.8F, Calendar());
  }
}

}  // namespace ondrevo
