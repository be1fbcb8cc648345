/*
 * Furnishes the four rooms of the ground floor for either era, and works out a walk from the bar
 * to the pavement. Each furnishing function turns the era into a flag, uses it for colours and
 * models in the calls that both eras share, and then, in all but the entrance, branches for what
 * belongs to one era alone. The path function stands apart from these: it reads the bar's openings
 * and the size of a quarter, touches no room and returns its points in walking order.
 */
#include "world/rooms/ground_floor.h"

#include "world/props/props.h"

namespace ondrevo {

using namespace palette;
using namespace props;
using namespace spots::ground_floor;
using enum Wall;

void FurnishBar(Room& room, Era era) {
  const bool past = era == Era::Past;
  room.Floor(past ? Boards(Oak) : Chequers(Cream, Wine))
      .Walls(past ? Sand : Teal, past ? Pattern::Stripes : Pattern::Trellis)
      .Wainscot(Teak);
  room.Lamp(PendantLamp(past ? Forest : Red, 0.3F).At(0.6F, 0, 0).MirroredX(), {2.5F, 1.5F});
  room.Hang(Back, 2.5F, 1.7F, BackBar(2)).Door(Back, 0.75F, Mahogany);
  // The `{}` is an empty model: it shows nothing but still counts as an entry in the row. Keep
  // five entries in both eras, as the conditional at the end does, and the other things stay where
  // they are.
  room.Put(OnFloor(2.55F, 1.3F), Topped(BarCounter(4), {Pint(), BeerTaps(), {}, Bottle(), past ? Till() : Pint()}));
  for (const Spot stool : kBarStools) room.Put(stool, BarStool(past ? Walnut : Red));
  room.Put(kBarTable, RoundTable(0.36F));
  for (const Spot chair : kBarChairs) room.Put(chair, Chair(Oak, Wine));
  room.Hang(Side, 3.2F, 1.75F, Dartboard());
  if (past) {
    room.Against(Side, 1.9F, Topped(Piano(Walnut), {Pint(), {}, Hat()}))
        .Against(Side, 3.3F, Barrel())
        .Hang(Side, 1.9F, 1.95F, Framed(Motif::Sea, {0.8F, 0.5F}, Brass));
  } else {
    room.Against(Side, 2.3F, Jukebox())
        .Hang(Side, 2.3F, 2.05F, NeonGlass())
        .Hang(Side, 1.35F, 1.7F, Poster(Motif::Record))
        .Hang(Back, 2.5F, 2.62F, FairyLights(2.4F));
  }
}

void FurnishStore(Room& room, Era era) {
  const bool past = era == Era::Past;
  const Color fittings = past ? Teak : White;
  room.Floor(Chequers(Cream, past ? Slate : Teal))
      .Walls(past ? Cream : Butter, Pattern::Tiles)
      .Woodwork(fittings)
      .Lamp(PendantLamp(past ? White : Coral));
  // Both eras use the same shelves and only pass other numbers, so there is one layout to keep
  // clear of the counter.
  room.Against(Back, 1.85F, StockedShelves(2, fittings, past ? 0.75F : 1, past ? 1 : 2))
      .Against(Side, 2.3F, StockedShelves(1.6F, fittings, 0.9F, 3));
  room.Put(OnFloor(1.9F, 1.55F), Topped(Counter(3, past ? Teak : Teal),
                                        {Till(past ? Brass : Charcoal), {}, past ? Scales() : Flowers(Pink)}));
  room.Hang(Side, 0.95F, 2.1F, WallClock()).Hang(Back, 1.85F, 2.55F, Bunting(past ? 1.2F : 2.6F, 2));
  if (past) {
    // From here on the eras part. The barrel gives its place by the back wall to the cooler, and
    // the sacks theirs to buckets of flowers.
    room.Against(Back, 3.35F, Barrel())
        .Hang(Back, 3.35F, 1.7F, Poster(Motif::Writing))
        .Put(OnFloor(1, 3.3F), Sack())
        .Put(OnFloor(1.5F, 3.4F), Sack(Linen).Scaled(0.85F));
    // The upper crate is raised by 0.3 to stand on the lower one. The present uses the same lift
    // for its own pairs, so a crate of another height means changing each of them.
    room.Put(OnFloor(2.4F, 3.4F), Crate() + ProduceCrate(Red).Up(0.3F))
        .Put(OnFloor(3.1F, 3.4F), Crate() + ProduceCrate(Lime).Up(0.3F));
  } else {
    room.Against(Back, 3.38F, DrinksCooler()).Put(OnFloor(3.1F, 3.4F), Crate() + ProduceCrate(Orange).Up(0.3F));
    room.Put(OnFloor(1, 3.4F), FlowerBucket(Yellow))
        .Put(OnFloor(1.5F, 3.45F), FlowerBucket(Red))
        .Put(OnFloor(2.3F, 3.4F), Crate() + FlowerBucket(Pink).Up(0.3F));
  }
}

void FurnishEntrance(Room& room, Era era) {
  const bool past = era == Era::Past;
  room.Floor(Chequers(Cream, Charcoal))
      .Walls(past ? Cream : Peach)
      .Wainscot(past ? Walnut : Teal)
      .Lamp(past ? Chandelier() : PaperLantern(), {2.2F, 2.2F});
  room.Against(Back, 1.95F, Staircase(past ? Wine : Denim)).Hang(Side, 2.3F, 1.5F, LetterBoxes(past ? Brass : Steel));
  // The quarter turn swaps the rug's two sides, so its 2 runs where its 1 would have.
  room.Put(OnFloor(0.55F, 3.35F), RubberPlant(Growth::Fresh, past ? Brass : White))
      .Put(OnFloor(2.7F, 2, 90), Rug({1, 2}, Wine));
  room.Hang(Side, 2.3F, 2.3F, WallClock()).Hang(Back, 3.1F, 1.9F, past ? Framed(Motif::Hills) : Pinboard(2));
  // A model put in the room, 0.99 out from the back, and not one of the room's own doors, which
  // are made with `Door` on a wall.
  room.Put(OnFloor(0.75F, 0.99F), InnerDoor(past ? Walnut : Teal).Scaled(0.8F));
  room.Put(OnFloor(1.7F, 1.35F), past ? Trunk() + Suitcase().Up(0.45F) : Bicycle(Yellow));
}

void FurnishLaundry(Room& room, Era era) {
  const bool past = era == Era::Past;
  room.Floor(Carpet(Concrete))
      .Walls(past ? Stone : Ice, past ? Pattern::Bricks : Pattern::Tiles)
      .Woodwork(Slate)
      .Door(Side, 0.75F, Slate)
      .Lamp(BareBulb());
  room.Hang(Back, 2.1F, 1.45F, ShelfOf(1.2F, Pine, {Tin(Blue, 0.24F), Bottle(Ice), Carton({0.2F, 0.26F, 0.14F})}))
      .Against(Back, 1.05F, Broom());
  // Two pipes, each 1.85 to either side of the middle. Hung at 1.95 along the wall they run from
  // 0.1 to 3.8, the first at a height of 2.45 and the second 0.13 above it, at 2.58.
  room.Hang(Back, 1.95F, 2.45F, Rod({-1.85F, 0, 0.08F}, {1.85F, 0, 0.08F}, 0.04F, Copper).Repeated(2, {0, 0.13F, 0}));
  room.Hang(Back, 0.65F, 1.75F, Pinboard(3).Scaled(0.85F));
  room.Put(OnFloor(2.2F, 2.4F, 15), IroningBoard()).Against(Side, 2.5F, ClothesRail(past ? 2 : 5));
  if (past) {
    // The bucket is stretched unevenly, most of all in width, to make a washtub of it.
    room.Against(Back, 3.2F, IronStove())
        .Against(Back, 2.1F, Bucket().Scaled({2.8F, 2, 2.2F}))
        .Put(OnFloor(2.9F, 1.2F), Sack(Charcoal));
  } else {
    // The machines stand 0.68 apart, so one that is wider than that would cut into its neighbour.
    for (const float along : {1.7F, 2.38F, 3.06F}) room.Against(Back, along, WashingMachine());
    room.Put(OnFloor(3.1F, 1.4F), Bucket(Red));
  }
}

// Gives five points: the start, one 0.5 inside the street door, one on the pavement before it, one
// off the corner of the house, and the end. The third and fourth are both `pavement` out from the
// door's face, so that leg runs along the wall. This counts on the street door being the second of
// the bar's openings: reorder those and the path leaves by another.
std::vector<Vec3> spots::ground_floor::OutOfTheBarDoor(Vec3 inside, Vec3 outside) {
  const Opening& door = OpeningsOf(Quarter::Bar)[1];
  constexpr float kClear = 0.5F;
  // How far the end is from the house, taken from whichever face it lies beyond, with z tried
  // first. An end 0.6 past the face in z gives 0.6, and the corner point then lies 0.6 past the
  // end of the door's face and 0.6 out from it. The end has to be beyond one of the two faces:
  // from inside both, this is negative and the pavement points fall within the house.
  const float pavement = outside.z > kQuarterSize ? outside.z - kQuarterSize : outside.x - kQuarterSize;
  return {inside, OnFace(door.face, door.Middle(), 0, -kClear), OnFace(door.face, door.Middle(), 0, pavement),
          OnFace(door.face, kQuarterSize + pavement, 0, pavement), outside};
}

}  // namespace ondrevo
