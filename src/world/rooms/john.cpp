/*
 * Furnishes a flat and its bedroom, each for either era. In both, one flag made from the era picks
 * colours and models in the shared calls, and a branch at the end adds what is found in one era
 * alone. Some things are not dropped but moved or reduced, so the two eras are best changed side
 * by side. The chairs, the sofa, the bed and the desk stand on spots from the header.
 */
#include "world/rooms/john.h"

#include "world/props/props.h"

namespace ondrevo {

using namespace palette;
using namespace props;
using namespace spots::john;
using enum Wall;

void FurnishJohnsFlat(Room& room, Era era) {
  const bool past = era == Era::Past;
  // Kept in a variable because the patch left by the missing picture has to be made from the very
  // colour of the wall.
  const Color wall = past ? Peach : Mix(Peach, Stone, 0.35F);
  room.Floor(Boards(Teak))
      .Walls(wall, Pattern::Trellis)
      .Woodwork(Walnut)
      .Door(Side, 0.75F, Oak)
      .Lamp(PendantLamp(Red, 0.5F), {2.4F, 1.3F});
  // Three entries in either era, to keep the places on the table alike. Each cup is moved 0.2 from
  // its own plate before the two are joined, so they are placed as one thing.
  const Model supper =
      past ? Topped(ClothTable(), {Plate() + Cup().At(0, 0, 0.2F), CookingPot(Teal), Plate() + Cup().At(0, 0, 0.2F)})
           : Topped(Table(), {{}, Laptop().Turned(160), Plate() + Cup(Red).At(0, 0, 0.2F)});
  // Only two of the three chairs are put here. The father's is put in the past alone, further
  // down.
  room.Put(OnFloor(2.4F, 1.25F), supper).Put(kMothersChair, Chair(Teak, Moss)).Put(kJohnsChair, Chair(Teak, Moss));
  // The patch is 0.1 larger each way than the picture was.
  room.Hang(Back, 2.4F, 1.65F, past ? Framed(Motif::Family, {0.8F, 0.6F}) : MissingPicture({0.9F, 0.7F}, wall));
  room.Hang(Back, 3.2F, 2.25F, WallClock())
      .Against(Back, 1.05F, Topped(past ? OldFridge(Teal) : TallFridge(), {Ivy().At(0, 0, 0.18F)}));
  room.Put(kSofa, Sofa(past ? Moss : Denim)).Hang(Side, 2.5F, 1.7F, Framed(Motif::Orchard, {0.9F, 0.55F}));
  room.Against(Side, 3.55F, FloorLamp()).Put(OnFloor(2, 2.7F), Rug({2, 1.4F}, Navy));
  if (past) {
    room.Put(kFathersChair, Chair(Teak, Moss))
        .Put(OnFloor(3.5F, 0.4F), CoatStand(Coat(Walnut) + Hat().At(0, 0.12F, -0.08F)));
    room.Put(OnFloor(1.4F, 3.2F, 20), ToyTrain());
  } else {
    // The stand has lost its coat and hat, and a carton is close to where the father's chair
    // stood, 0.2 along and 0.1 back from it.
    room.Put(OnFloor(3.5F, 0.4F), CoatStand())
        .Put(OnFloor(3.4F, 1.15F, -20), Carton())
        .Hang(Back, 1.7F, 1.6F, Calendar());
  }
}

// The door is at 3.2 along the side wall, far from the bed, whose middle is at 1.15 along the same
// wall. Nearer the back it would open onto the bed.
void FurnishJohnsBedroom(Room& room, Era era) {
  const bool past = era == Era::Past;
  room.Floor(Carpet(Denim)).Walls(Sky, past ? Pattern::Dots : Pattern::Stripes).Woodwork(White).Door(Side, 3.2F, White);
  room.Lamp(past ? PendantLamp(Yellow) : PaperLantern()).Put(kBed, Bed(past ? Wine : Navy));
  // The empty middle entry leaves `kPhotograph` clear, which is at the desk's own 2.45.
  room.Put(kDesk, Topped(Desk(), {past ? Globe() : BookStack(4, 1), {}, DeskLamp()}))
      .Put(OnFloor(3.3F, 1, -60), past ? Chair() : OfficeChair());
  // The teddy moves from the nightstand to the shelf in the next call, so there is one in each
  // era. Change the two together.
  room.Against(Back, 1.45F, Topped(Nightstand(Pine), {past ? Teddy() : PocketRadio()}));
  room.Hang(Back, 2.6F, 1.85F, ShelfOf(1.2F, Pine, {Books(0.5F, 2), past ? ToyBricks().Scaled(0.8F) : Teddy()}));
  room.Hang(Back, 0.55F, 1.6F, Framed(Motif::Town, {0.4F, 0.3F}, Pine));
  room.Hang(Side, 0.95F, 1.95F, Pennant()).Put(OnFloor(2.3F, 2.4F), RoundRug(0.85F, Mustard));
  if (past) {
    room.Hang(Side, 1.95F, 1.9F, Kite()).Hang(Back, 1.25F, 1.85F, Poster(Motif::Sea));
    room.Put(OnFloor(1.5F, 3.2F), Ball()).Put(OnFloor(3.1F, 2.9F, -30), ToyBricks());
  } else {
    room.Hang(Side, 1.95F, 1.7F, Poster(Motif::Star)).Hang(Back, 1.3F, 1.7F, Pinboard());
    // The pitch of -10 tilts the guitar, so that it leans and doesn't stand upright.
    room.Against(Side, 2.45F, Guitar().Pitched(-10)).Put(OnFloor(1.4F, 3.2F, 60), Shoes(White));
  }
}

}  // namespace ondrevo
