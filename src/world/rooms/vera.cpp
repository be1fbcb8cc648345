#include "world/rooms/vera.h"

#include "world/props/props.h"

namespace ondrevo {

using namespace palette;
using namespace props;
using namespace spots::vera;
using enum Wall;

namespace {

constexpr Vec2 kTableSize{3.3F, 0.8F};
/// The chair that stays at the table today, where she sits alone.
constexpr int kLoneSeat = 7;

/// A roast bird on a platter: a round breast, two drumsticks with paper frills, and a sprig beside it.
Model Roast() {
  Model bird =
      Ellipsoid({0.13F, 0.085F, 0.1F}, Rust, 8).Up(0.07F) + Ellipsoid({0.09F, 0.04F, 0.07F}, Ochre, 6).At(0, 0.12F, 0);
  for (const float side : {-1.0F, 1.0F}) {
    bird += Ellipsoid({0.07F, 0.04F, 0.04F}, Rust, 6).Turned(side * 25).At(0.12F, 0.05F, side * 0.06F) +
            Cylinder(0.014F, 0.04F, White, 5).Rolled(-90).At(0.19F, 0.05F, side * 0.075F);
  }
  return Plate(Silver, 0.22F).Scaled({1.25F, 1, 1}) + bird + Sphere(0.03F, Leaf, 4).At(-0.14F, 0.03F, 0.08F);
}

/// A round loaf, scored across, on a board.
Model Loaf() {
  Model loaf = Slab({0.3F, 0.025F, 0.2F}, Pine, 0.008F) + Ellipsoid({0.12F, 0.065F, 0.08F}, Ochre, 8).Up(0.06F);
  for (int cut = -1; cut <= 1; ++cut) {
    loaf += Box({0.012F, 0.012F, 0.12F}, Darker(Ochre, 0.35F)).At(0.05F * float(cut), 0.12F, 0).Turned(20);
  }
  return loaf;
}

/// A pie with a lattice top.
Model Pie() {
  Model pie = Lathe({{0.1F, 0}, {0.14F, 0.05F}, {0.145F, 0.06F}, {0, 0.065F}}, Sand, 8);
  for (int strip = -1; strip <= 1; ++strip) {
    pie += Box({0.24F, 0.01F, 0.025F}, Ochre).At(0, 0.066F, 0.06F * float(strip));
    pie += Box({0.025F, 0.01F, 0.24F}, Ochre).At(0.06F * float(strip), 0.068F, 0);
  }
  return pie;
}

/// The cloth, the dishes and a place for every guest. The dishes are low and round, so that nobody's face is hidden
/// behind them, and each has a shape that says what it is in the greys of long ago.
Model Feast() {
  // The tall things, bottles and candles, stand off the middle line and away from the ends, so that the lens that
  // looks down the table sees the guest at its far end over them.
  struct Dish {
    Model model;
    Vec3 at;
  };
  const Dish dishes[] = {
      {FruitBowl(), {-1.25F, 0, 0}},
      {Roast(), {-0.75F, 0, 0}},
      {Loaf(), {-0.2F, 0, 0.08F}},
      {Cake(), {0.3F, 0, 0}},
      {Pie(), {0.8F, 0, 0}},
      {FruitBowl(Cream), {1.25F, 0, 0}},
      {Bottle(Wine), {-0.95F, 0, -0.16F}},
      {Bottle(), {0.95F, 0, 0.16F}},
      {Candle(), {-0.45F, 0, 0.16F}},
      {Candle(), {0.55F, 0, -0.16F}},
      {Flowers().Scaled(0.6F), {0.05F, 0, -0.14F}},
  };
  Model feast = ClothTable(kTableSize, White, Wine);
  for (const Dish& dish : dishes) feast += dish.model.At(dish.at + Vec3(0, kTableHeight, 0));
  const Model place = (Plate() + Cup(Ice).At(0.17F, 0, 0.02F)).At(0, kTableHeight, 0.35F);
  for (int i = 0; i < kSeatCount; ++i) {
    const Spot seat = Seat(i);
    feast += place.Turned(seat.yaw).At(seat.position - kDiningTable.position).Turned(-kDiningTable.yaw);
  }
  return feast;
}

/// A model in a seat's frame, moved into the frame of the table: +z runs from the seat towards the table.
Model AtSeat(const Model& model, int seat) {
  const Spot spot = Seat(seat);
  return model.Turned(spot.yaw).At(spot.position - kDiningTable.position).Turned(-kDiningTable.yaw);
}

/// A removal box, taped shut across its top and down both sides, with a written label on each side.
Model MovingBox(Vec3 size) {
  constexpr float kTape = 0.07F;
  Model box = Box(size, Cardboard).Shaded();
  box += Box({kTape, 0.004F, size.z + 0.004F}, Sand).Up(size.y);
  for (const float side : {-1.0F, 1.0F}) {
    const float face = side * (size.z / 2 + 0.002F);
    box += Box({kTape, size.y * 0.35F, 0.004F}, Sand).At(0, size.y * 0.65F, face);
    const float labelX = size.x * 0.27F * side;
    box += Box({0.15F, 0.1F, 0.004F}, White).At(labelX, size.y * 0.35F, face + side * 0.001F);
    for (int line = 0; line < 2; ++line) {
      box += Box({0.11F - 0.04F * float(line), 0.012F, 0.004F}, Ink)
                 .At(labelX, size.y * 0.35F + 0.06F - 0.032F * float(line), face + side * 0.002F);
    }
  }
  return box;
}

/// The table today: a runner down it, a candle and flowers, and one place laid at the end where she waits, with the
/// chairs set round for guests and the last of her things boxed up at its head.
Model WaitingTable() {
  Model table = Table(kTableSize, Mahogany);
  // A runner with a wine hem down the middle of the bare wood.
  table += Slab({kTableSize.x - 0.5F, 0.006F, 0.36F}, Linen, 0.002F).Up(kTableHeight);
  for (const float side : {-1.0F, 1.0F}) {
    table += Box({kTableSize.x - 0.5F, 0.004F, 0.03F}, Wine).At(0, kTableHeight + 0.004F, side * 0.15F);
  }
  table += (Candle().At(-0.35F, 0, 0) + Candle().At(0.35F, 0, 0) + Flowers(Peach)).Up(kTableHeight + 0.006F);
  // Her own place, laid on a mat before the lone chair.
  const Model place = Slab({0.46F, 0.006F, 0.34F}, Cream, 0.002F) + Plate(White, 0.13F).Up(0.006F) +
                      Plate(Ice, 0.08F).Up(0.02F) + Box({0.012F, 0.004F, 0.18F}, Silver).At(-0.17F, 0.008F, 0) +
                      Box({0.012F, 0.004F, 0.18F}, Silver).At(0.17F, 0.008F, 0) +
                      Box({0.09F, 0.02F, 0.12F}, Wine).At(-0.22F, 0.006F, 0.02F) +
                      WineGlass(Wine).At(0.16F, 0.006F, 0.16F);
  // It lies on the end of the runner, just above it, so that the two do not flicker through each other.
  table += AtSeat(place.At(0, kTableHeight + 0.009F, 0.38F), kLoneSeat);
  // Chairs set round the far side for the guests who are to come.
  const Model chair = Chair(Mahogany, Wine);
  for (int seat = 0; seat < 6; ++seat) table += AtSeat(chair, seat);
  // The head of the table has no chair today: the last of her things stand there, packed and labelled.
  table += AtSeat(MovingBox({0.55F, 0.42F, 0.42F}).Turned(8).At(0, 0, -0.05F) +
                      MovingBox({0.42F, 0.32F, 0.36F}).Turned(-10).At(0.02F, 0.42F, -0.05F),
                  6);
  return table;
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
    room.PutApart("Dining Table", kDiningTable, WaitingTable());
    room.Put(Seat(kLoneSeat), Chair(Mahogany, Wine));
  }
}

Model VerasFeast() { return Feast(); }

}  // namespace ondrevo
