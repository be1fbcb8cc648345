/*
 * Furnishes one flat as two quite different homes. Only the boards, the door and the flag are
 * settled up front, and then a branch for each era gives walls, lamp and furniture in full. The
 * sofa and the mat use the same spots in both, so moving one of those in the header changes both
 * eras.
 */
#include "world/rooms/kim.h"

#include "world/props/props.h"

namespace ondrevo {

using namespace palette;
using namespace props;
using namespace spots::kim;
using enum Wall;

void FurnishKimsFlat(Room& room, Era era) {
  const bool past = era == Era::Past;
  room.Floor(Boards(past ? Walnut : Pine)).Door(Side, 0.75F, past ? Walnut : Yellow);
  if (past) {
    room.Walls(Linen, Pattern::Stripes).Wainscot(Teak).Lamp(PendantLamp(Cream));
    room.Against(Back, 2.4F, Topped(Piano(Ebony), {Candle(), MantelClock(), Vase()}))
        .Put(OnFloor(2.4F, 1.1F), Stool(Wine));
    // Three frames centred over the piano, which is at 2.4 as well. They are 0.5 apart and 0.28
    // wide, which leaves gaps of 0.22.
    for (const float along : {1.9F, 2.4F, 2.9F})
      room.Hang(Back, along, 2, Framed(Motif::Writing, {0.28F, 0.36F}, Ebony));
    room.Against(Back, 1.1F, Bookcase(Ebony, 0.7F, 5, 6)).Put(OnFloor(3.5F, 0.42F), SnakePlant());
    // The family's picture hangs above the sofa in both eras at one size and place, and only the
    // frame's colour differs. Keep the two calls in step.
    room.Put(kSofa, Sofa(Forest))
        .Hang(Side, 2.5F, 1.8F, Framed(Motif::Family, {0.8F, 0.65F}, Ebony))
        .Against(Side, 3.55F, FloorLamp(Cream));
    room.Put(kPlayMat, Rug({2.2F, 1.5F}, Navy)).Put(OnFloor(1.2F, 1.45F, 50), Suitcase());
  } else {
    room.Walls(Turquoise, Pattern::Plaster).Wainscot(White).Lamp(PaperLantern(Butter));
    // The two empty entries keep the middle of the desk free for the computer, whose spot is at
    // the desk's own 2.6.
    room.Put(kDesk, Topped(Desk(Birch), {Cup(Red), {}, {}, DeskLamp(Yellow)})).Put(kDeskChair, OfficeChair(Coral));
    room.Against(Back, 1.3F, Topped(Bookcase(White, 0.9F, 3, 2), {Teddy(), Ivy()}))
        .Hang(Back, 2.2F, 2.5F, Bunting(2.8F));
    // The posters tilt opposite ways. Their edges are 0.15 apart before that, from 2.49 to 2.64,
    // so a wider one could overlap its neighbour.
    room.Hang(Back, 2.35F, 1.8F, Poster(Motif::Flower, {0.3F, 0.38F}).Rolled(6))
        .Hang(Back, 2.85F, 1.82F, Poster(Motif::Hills, {0.42F, 0.3F}).Rolled(-5));
    room.Put(kSofa, Sofa(Mustard) + Cushion(Red).At(0.35F, kSeatHeight, 0))
        .Hang(Side, 2.5F, 1.8F, Framed(Motif::Family, {0.8F, 0.65F}, White));
    room.Hang(Back, 0.45F, 1.75F, Kite().Scaled(0.9F));
    room.Against(Side, 3.55F, FloorLamp(White)).Put(kPlayMat, RoundRug(0.95F, Coral, Butter));
    // The toys lie about the mat, whose middle is at (2, 2.5), except for the ball in the far
    // corner.
    room.Put(OnFloor(1.3F, 3.2F), ToyBricks())
        .Put(OnFloor(3, 3.2F, -20), ToyTrain())
        .Put(OnFloor(3.5F, 0.4F), Ball(Blue));
  }
}

}  // namespace ondrevo
