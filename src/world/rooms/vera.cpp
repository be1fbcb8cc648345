#include "world/rooms/vera.h"

#include "world/props/props.h"

namespace ondrevo {

using namespace palette;
using namespace props;
using namespace spots::vera;
using enum Wall;

namespace {

constexpr Vec2 kTableSize{3.3F, 0.8F};

/// The cloth, the dishes and a place for every guest.
Model Feast() {
  const Model roast = Plate(Silver, 0.2F) + Ellipsoid({0.15F, 0.09F, 0.1F}, Rust, 6).Up(0.08F);
  Model feast = Topped(ClothTable(kTableSize, White, Wine), {Bottle(Wine), FruitBowl(), Candle(), roast, Cake(),
                                                             CookingPot(Teal), Candle(), Flowers(), Bottle()});
  const Model place = (Plate() + Cup(Ice).At(0.17F, 0, 0.02F)).At(0, kTableHeight, 0.35F);
  for (int i = 0; i < kSeatCount; ++i) {
    const Spot seat = Seat(i);
    feast += place.Turned(seat.yaw).At(seat.position - kDiningTable.position).Turned(-kDiningTable.yaw);
  }
  return feast;
}

}  // namespace

void FurnishVerasLivingRoom(Room& room, Era era) {
  const bool past = era == Era::Past;
  const Color wall = past ? Rose : Mix(Rose, Stone, 0.3F);
  room.Floor(Boards(Walnut)).Walls(wall, Pattern::Sprigs).Wainscot(Cream).Door(Side, 0.75F).Lamp(Chandelier());
  const auto portrait = [&](Motif motif, Vec2 size) {
    return past ? Framed(motif, size, Brass) : MissingPicture(size, wall);
  };
  room.Hang(Back, 1.85F, 2.05F, portrait(Motif::Couple, {0.4F, 0.34F}))
      .Hang(Back, 3.05F, 2.05F, portrait(Motif::Family, {0.4F, 0.34F}));
  room.Hang(Back, 2.45F, 2.1F, Framed(Motif::Portrait, {0.42F, 0.56F}, Brass)).Against(Back, 1.15F, GrandfatherClock());
  room.Hang(Side, 2.1F, 1.9F, portrait(Motif::Family, {0.55F, 0.45F}))
      .Hang(Side, 2.9F, 1.8F, portrait(Motif::Town, {0.5F, 0.6F}));
  if (past) {
    room.Against(Back, 2.45F, Topped(Piano(), {Candle(), Photograph(Motif::Couple), Flowers(Pink)}))
        .Put(kPianoStool, Stool(Wine));
    room.Put(kArmchair, WingChair(Forest))
        .Put(OnFloor(2.2F, 2.3F), Rug({2.4F, 1.9F}))
        .Put(OnFloor(3.6F, 0.36F), Birdcage());
    room.Against(Side, 1.95F, Topped(Sideboard(Mahogany, 2), {Gramophone(), Teapot()}))
        .Hang(Side, 3.5F, 1.9F, Sconce(Peach));
    room.Put(OnFloor(3.2F, 1.7F), Topped(Pouffe(Wine), {Cat()}, 0.31F));
  } else {
    room.Against(Back, 2.45F, Topped(Piano(), {{}, {}, Flowers(Pink, Growth::Dead)}))
        .Put(kArmchair, DustSheet({0.85F, 1.1F, 0.8F}));
    room.Against(Side, 1.95F, DustSheet({1, 0.85F, 0.5F}))
        .Put(OnFloor(3.5F, 0.55F, -5), CartonStack())
        .Put(OnFloor(3.3F, 1.9F, 20), Trunk());
    room.Put(OnFloor(2.2F, 2.7F, 15), Cylinder(0.12F, 1.7F, Wine, 6).Rolled(90).At(0.85F, 0.11F, 0));
  }
}

void FurnishVerasDiningRoom(Room& room, Era era) {
  const bool past = era == Era::Past;
  room.Floor(Boards(Teak))
      .Walls(past ? Peach : Mix(Teal, Fog, 0.4F), Pattern::Trellis)
      .Wainscot(Cream)
      .Lamp(Chandelier(), {1.95F, 1.95F});
  room.Against(Back, 1.25F, Dresser(Mahogany))
      .Door(Side, 1.15F)
      .Hang(Side, 2.6F, 1.85F, Framed(Motif::Pears, {0.9F, 0.6F}, Brass));
  room.Hang(Back, 2.8F, 1.85F, Mirror()).Hang(Side, 3.45F, 1.85F, Sconce()).Hang(Back, 3.45F, 1.85F, Sconce());
  if (past) {
    room.PutApart("Dining Table", kDiningTable, Feast())
        .Hang(Back, 2, 2.66F, Bunting(3.5F))
        .Hang(Side, 2, 2.66F, Bunting(3.5F, 3));
    // The near side has stools, so that no chair back hides the table.
    for (int i = 0; i < kSeatCount; ++i) room.Put(Seat(i), i < 8 ? Chair(Mahogany, Wine) : Stool(Wine));
  } else {
    const Model upturned = Chair(Mahogany, Wine).Rolled(180).At(0, kSeatHeight, -0.28F);
    room.PutApart("Dining Table", kDiningTable,
                  Topped(Table(kTableSize, Mahogany), {upturned, upturned, Candle(), Carton(), upturned}));
    room.Put(Seat(7), Chair(Mahogany, Wine));
  }
}

Model VerasFeast() { return Feast(); }

}  // namespace ondrevo
