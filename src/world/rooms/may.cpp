/*
 * Fills a Room with one flat's furniture, as it stood in the past or as it stands otherwise. The
 * shared pieces come first, in colours picked by a flag, and a branch then adds what belongs to
 * one time alone. The calls only gather models, shade and colours; Room does not test for overlap,
 * so a piece that moves must be checked against its neighbours by eye.
 */
#include "world/rooms/may.h"

#include "world/props/props.h"

namespace ondrevo {

using namespace palette;
using namespace props;
using namespace spots::may;
using enum Wall;

void FurnishMaysFlat(Room& room, Era era) {
  const bool past = era == Era::Past;
  room.Floor(Boards(Pine))
      .Walls(past ? Violet : Coral, past ? Pattern::Stripes : Pattern::Dots)
      .Woodwork(White)
      .Door(Side, 0.75F, White);
  room.Lamp(PendantLamp(past ? Pink : Mint)).Put(OnFloor(2.3F, 2), StripedRug({2, 1.4F}, past ? Plum : Teal));
  room.Hang(Back, 0.48F, 1.65F, Mirror(White).Scaled(0.8F));
  room.Put(kSofa, Sofa(past ? Wine : Mint) + Cushion(Butter).At(-0.35F, kSeatHeight, 0))
      .Put(kTeaChair, Chair(White, Rose));
  room.Hang(Back, 2.3F, 1.7F, Framed(past ? Motif::Couple : Motif::Flower, {0.7F, 0.62F}, White));
  room.Against(Back, 1.15F, Topped(Nightstand(White), {past ? OldTelephone(Cream) : TableLamp(Butter)}));
  if (past) {
    // His guitar is the story's to take away.
    room.Hang(Back, 3.3F, 1.95F, WallClock(White)).Hang(Back, 1.25F, 1.75F, Sconce(Pink));
    room.Against(Side, 1.9F, DressingTable() + Bottles(2, 3).Scaled(0.55F).At(0.32F, kTableHeight, 0.05F));
    room.Put(OnFloor(0.6F, 3.1F, 90),
             Topped(ClothTable({0.9F, 0.7F}, White, Rose), {WineGlass(), Candle(), WineGlass()}));
    room.Hang(Side, 3.1F, 1.85F, Calendar());
  } else {
    room.Put(OnFloor(3.48F, 0.45F), RubberPlant(Growth::Fresh, Teal))
        .Hang(Back, 1.2F, 1.7F, ShelfOf(0.8F, White, {Ivy(), Cactus()}));
    room.Against(Side, 1.9F, Topped(Bookcase(White, 0.9F, 3, 4), {PocketRadio(), Flowers(Violet)}));
    // The empty third model draws nothing but keeps its share of the top: the cup stands a third
    // of the usable width to one side and the flowers in the middle. Without it they would stand a
    // quarter to either side.
    room.Put(OnFloor(0.6F, 3.1F, 90), Topped(ClothTable({0.9F, 0.7F}, Butter, Teal), {Cup(), Flowers(Yellow), {}}));
    room.Hang(Side, 3.05F, 1.85F, Framed(Motif::Orchard, {0.7F, 0.5F}, White))
        .Put(kDogBasket, DogBasket())
        .Put(OnFloor(2.7F, 2.8F), Ball(Lime, 0.07F));
  }
}

}  // namespace ondrevo
