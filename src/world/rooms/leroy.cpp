/*
 * Furnishes a flat that is a kitchen in one era and a place for music in the other. Door, sofa,
 * coat pegs, poster and record crate are put first for both, and then a branch for each era lays
 * its own floor and walls and lines the back wall with its own things.
 */
#include "world/rooms/leroy.h"

#include "world/props/props.h"

namespace ondrevo {

using namespace palette;
using namespace props;
using namespace spots::leroy;
using enum Wall;

void FurnishLeroysFlat(Room& room, Era era) {
  const bool past = era == Era::Past;
  room.Door(Side, 0.75F, past ? Cream : Charcoal)
      .Put(kSofa, Sofa(past ? Ochre : Wine) + Cushion(Teal).At(0.35F, kSeatHeight, 0));
  room.Hang(Back, 0.55F, 1.75F, CoatPegs({past ? Olive : Red}).At(0.05F, 0, 0));
  room.Hang(Side, 2.95F, 1.75F, Poster(Motif::Record, {0.65F, 0.85F})).Put(OnFloor(0.45F, 3.58F, 80), RecordCrate());
  if (past) {
    room.Floor(Chequers(Cream, Rust)).Walls(Butter, Pattern::Waves).Lamp(PendantLamp(Orange));
    // The pot is raised to `kCounterHeight` to stand on the cooker, and is joined to it so that
    // they move as one.
    room.Against(Back, 3.3F, Topped(OldFridge(), {PocketRadio(Red)}))
        .Against(Back, 2.55F, Cooker() + CookingPot().At(0.13F, kCounterHeight, 0.1F));
    // Counter and cupboard share their middle and their length of 2, so the one hangs squarely
    // above the other.
    room.Against(Back, 1.7F, Topped(Counter(2, Teal), {FruitBowl(White), Teapot(Mustard)}))
        .Hang(Back, 1.7F, 1.95F, WallCupboard(2, Teal));
    room.Hang(Back, 2.65F, 1.95F, HangingPans().Scaled(0.85F)).Hang(Back, 3.35F, 2.25F, WallClock(Red));
    room.Hang(Side, 2.1F, 1.8F, Framed(Motif::Family, {0.5F, 0.42F})).Hang(Side, 1.5F, 1.85F, Sconce(Coral));
  } else {
    room.Floor(Boards(Walnut)).Walls(Mustard, Pattern::Waves).Woodwork(Charcoal).Lamp(PaperLantern());
    room.Against(Back, 2.25F, Topped(Sideboard(Walnut), {RecordPlayer(), Laptop(), RecordPlayer()}));
    // The speakers flank the sideboard evenly: 3.3 and 1.2 are each 1.05 from its middle at 2.25.
    room.Against(Back, 3.3F, Topped(Speaker(1.3F), {Trophy()})).Against(Back, 1.2F, Topped(Speaker(1.3F), {Cactus()}));
    // The layers step forward, to 0.024 and then 0.03. On one plane the disc and its red centre
    // would flicker through each other.
    const Model goldDisc =
        Panel({0.42F, 0.52F}, Ink) + Disc(0.15F, Yellow).At(0, 0.04F, 0.024F) + Disc(0.04F, Red, 6).At(0, 0.04F, 0.03F);
    // At 0.53 apart and 0.42 wide, the three leave gaps of 0.11, with the middle one over the
    // sideboard's middle.
    for (const float along : {1.72F, 2.25F, 2.78F}) room.Hang(Back, along, 1.75F, goldDisc);
    room.Hang(Back, 2.25F, 2.5F, FairyLights(2.6F)).Hang(Side, 2.1F, 1.8F, Framed(Motif::Portrait, {0.4F, 0.5F}));
    // The guitar is brought 0.04 forward from the wall that it hangs on.
    room.Hang(Side, 1.52F, 1.2F, Guitar(Red).At(0, 0, 0.04F)).Put(OnFloor(1.3F, 1.3F), MicrophoneStand());
    room.Put(kDanceFloor, RoundRug(1, Teal, Butter));
  }
}

}  // namespace ondrevo
