/*
 * Furnishes two rooms of one home, each for the past or for later. Both functions lay what the two
 * times share, partly in other colours, and then branch for the rest. Everything goes into the
 * Room they are given, which merges it when finished. Pieces that belong together are tied only by
 * equal numbers, so moving one means moving its partners too.
 */
#include "world/rooms/tom_and_jess.h"

#include "world/props/props.h"

namespace ondrevo {

using namespace palette;
using namespace props;
using namespace spots::tom_and_jess;
using enum Wall;

void FurnishTomAndJessLivingRoom(Room& room, Era era) {
  const bool past = era == Era::Past;
  // With no pattern named, the walls fall back to plain plaster, so only their colour differs
  // between the times.
  room.Floor(Boards(Oak)).Walls(past ? Linen : Butter).Woodwork(White).Door(Side, 0.75F, past ? Cream : Leaf);
  room.Put(kSofa, past ? Sofa(Denim) : Sofa(Denim) + Cushion(Coral).At(0.36F, kSeatHeight, 0).MirroredX());
  if (past) {
    // The outline is relative to the point where it hangs: centred in x, with its foot at y = 0.
    // Hung at 2.6 along and 0.15 up, it covers the wall from 1.9 to 3.3 and reaches up to 2.35. At
    // 1.4 wide it is over Hang's limit of 1.3, so it gets no shade.
    const Model firstCoat = Polygon({{-0.7F, 0},
                                     {0.7F, 0},
                                     {0.7F, 1.5F},
                                     {0.4F, 1.55F},
                                     {0.38F, 2.1F},
                                     {0.05F, 2.05F},
                                     {0, 1.8F},
                                     {-0.3F, 1.85F},
                                     {-0.35F, 2.2F},
                                     {-0.7F, 2.15F}},
                                    Ochre);
    room.Lamp(BareBulb())
        .Hang(Side, 2.6F, 0.15F, firstCoat)
        .Put(OnFloor(0.7F, 2.2F, 60), Stepladder())
        .Put(OnFloor(0.9F, 3.1F, 40), PaintTins().Scaled(1.4F));
    room.Put(OnFloor(3.45F, 0.6F, -10), CartonStack()).Put(OnFloor(1.15F, 0.5F, 8), Topped(Carton(), {TableLamp()}));
    room.Put(OnFloor(2.3F, 1.55F), Topped(Crate(), {WineGlass(), Bottle(), WineGlass()}))
        .Put(OnFloor(3.4F, 1.7F, 20), Suitcase());
    room.Hang(Back, 2.3F, 1.7F, Framed(Motif::Sunset, {0.6F, 0.5F}, White)).Hang(Back, 1.25F, 2.05F, BrokenPlaster());
  } else {
    room.Hang(Back, 0.5F, 1.8F, Framed(Motif::Flower, {0.36F, 0.48F}, Oak));
    room.Lamp(PendantLamp(Leaf)).Put(OnFloor(2.2F, 1.9F), Rug({2.4F, 1.7F}, Rust, Cream));
    room.Put(OnFloor(2.3F, 1.6F), Topped(CoffeeTable(), {Cup(), BookStack(2), Cup(Teal)}));
    room.Put(OnFloor(3.45F, 0.55F), SnakePlant())
        .Put(OnFloor(1.1F, 0.45F), RubberPlant())
        .Put(OnFloor(0.6F, 3.3F), Palm());
    room.Hang(Back, 2.65F, 1.55F, Framed(Motif::Couple, {0.5F, 0.42F}, White))
        .Hang(Back, 1.95F, 1.55F, Framed(Motif::Family, {0.5F, 0.42F}, White));
    // Four things on a shelf of 1.9 stand about 0.71 and 0.24 to either side of its middle. The
    // shelf is centred at 2.3, midway between the two pictures below it at 1.95 and 2.65.
    room.Hang(Back, 2.3F, 2.08F, ShelfOf(1.9F, Oak, {Ivy(), Books(0.4F, 3), Cactus(), Ivy(Terracotta)}));
    room.Against(Side, 2.15F, Topped(Sideboard(Oak), {FlatTelevision()}))
        .Hang(Side, 2.15F, 1.95F, ShelfOf(1.3F, Oak, {Vase(), WateringCan(), Ivy(Teal)}));
  }
}

void FurnishTomAndJessBedroom(Room& room, Era era) {
  const bool past = era == Era::Past;
  room.Floor(Boards(Oak))
      .Walls(past ? Ice : Mint, past ? Pattern::Stripes : Pattern::Sprigs)
      .Woodwork(White)
      .Door(Side, 1.95F, White);
  room.Lamp(past ? PendantLamp(White) : PaperLantern(Peach)).Put(kBed, IronBed(past ? Denim : Coral, Iron, 1.45F));
  room.Against(Back, 3.3F, Topped(Nightstand(), {TableLamp(Peach)})).Hang(Back, 1.15F, 1.7F, Sconce(Peach));
  // Scaling comes before Against measures the wardrobe, so the shallower piece still stands at the
  // usual distance from the wall.
  room.Hang(Back, 2.2F, 1.8F, Framed(Motif::Hills, {0.95F, 0.55F}, Oak))
      .Against(Side, 0.85F, Wardrobe(past ? Teak : Sage).Scaled({0.85F, 1, 0.9F}));
  room.Put(OnFloor(2.1F, 2.8F), StripedRug({1.6F, 0.9F}, Mustard));
  if (past) {
    // The suitcase lies above the wardrobe, which also stands at 0.85 along the side wall. Being
    // raised by 2, it is passed over by ShadeAround, so no shadow of it falls on the floor far
    // below.
    room.Put(OnFloor(0.37F, 0.85F, 90).Up(2), Suitcase().Pitched(90).At(0, 0.1F, -0.22F))
        .Hang(Side, 3, 1.75F, Mirror(Oak))
        .Hang(Back, 3.3F, 1.7F, Calendar());
  } else {
    room.Hang(Back, 2.2F, 2.55F, FairyLights(2.4F)).Hang(Side, 3, 1.75F, Mirror(Oak));
    // The chest stands at 3 along the side wall, directly below the mirror hung at the same place.
    room.Against(Side, 3, Topped(ChestOfDrawers(White), {Teddy(), Photograph(Motif::Family), Cactus()}))
        .Put(OnFloor(3.4F, 1.5F), Topped(Stool(White), {Fern(Growth::Fresh, Teal)}));
  }
}

}  // namespace ondrevo
