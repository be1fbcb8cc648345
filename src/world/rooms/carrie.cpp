/*
 * Furnishes a studio for one of two eras. What stands in both is put once, with a conditional
 * inside the call where just a colour or a model differs, and a last line adds the litter of the
 * present. Everything ends up in the room passed in, and nothing is kept here.
 */
#include "world/rooms/carrie.h"

#include "world/props/props.h"

namespace ondrevo {

using namespace palette;
using namespace props;
using namespace spots::carrie;
using enum Wall;

void FurnishCarriesFlat(Room& room, Era era) {
  const bool past = era == Era::Past;
  const Color wall = past ? White : Lilac;
  room.Floor(Boards(Birch))
      .Walls(wall, Pattern::Bricks)
      .Woodwork(Teal)
      .Door(Side, 0.75F, Teal)
      .Lamp(past ? PaperLantern() : BareBulb());
  // Gives a framed picture in the past and, now, a patch of the same size. The patch is made from
  // the wall's own colour, which is why that is kept in `wall`: change it there and both follow.
  const auto work = [&](Motif motif, Vec2 size) {
    return past ? Framed(motif, size, Pine) : MissingPicture(size, wall);
  };
  room.Hang(Back, 1.25F, 1.9F, work(Motif::Portrait, {0.5F, 0.65F}))
      .Hang(Back, 2.2F, 1.95F, work(Motif::Town, {0.85F, 0.6F}));
  room.Hang(Back, 3.25F, 2.05F, work(Motif::Flower, {0.5F, 0.6F}))
      .Hang(Side, 3.1F, 1.75F, work(Motif::Pears, {0.6F, 0.5F}));
  // Not made by `work`, as this one is still there now, tilted by 7 degrees.
  room.Hang(Side, 2.1F, 1.8F, Framed(Motif::Abstract, {0.75F, 0.85F}, Pine).Rolled(past ? 0 : -7));
  room.Hang(Back, 0.55F, 1.75F, CoatPegs({past ? White : Charcoal}).At(0.05F, 0, 0));
  room.Put(kEasel, Easel(past ? StretchedCanvas(Motif::Sunset) : Model())).Put(OnFloor(2.6F, 2), PaintSplashes());
  // The vectors are spelled out because a bare braced list can't be an operand of ?:.
  room.Against(
      Back, 1.7F,
      Topped(Table({1.4F, 0.55F}, Pine), past ? std::vector{BrushJar(), PaintTins(), FruitBowl(), PlasterBust()}
                                              : std::vector{Bottles(3), WineGlass(), Bottles(2, 4), PlasterBust()}));
  room.Put(kCouch, Sofa(Plum) + Cushion(Mustard).At(-0.35F, kSeatHeight, 0))
      .Put(OnFloor(0.5F, 3.55F), RubberPlant(past ? Growth::Fresh : Growth::Dead, Terracotta));
  room.Against(Back, 3.2F, CanvasStack(past ? Motif::Couple : Motif::Blank))
      .Put(OnFloor(1.7F, 1.35F), Topped(Stool(Pine), {past ? BrushJar() : Bottle(Wine)}));
  if (!past) room.Put(OnFloor(1.4F, 2.9F), Papers(2)).Put(OnFloor(1.25F, 1.8F, 40), Bottles(2, 1));
}

}  // namespace ondrevo
