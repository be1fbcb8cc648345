/*
 * Furnishes a flat and a workshop, each for either era. Both functions work alike: they put what
 * the eras share, with conditionals for small differences, and then branch for the rest. Several
 * places are tied to spots in the header, where the story's urn and keys are to lie, so those tops
 * are left free or fitted to them.
 */
#include "world/rooms/jim.h"

#include "world/props/props.h"

namespace ondrevo {

using namespace palette;
using namespace props;
using namespace spots::jim;
using enum Wall;

void FurnishJimsFlat(Room& room, Era era) {
  const bool past = era == Era::Past;
  // One value for the flowers and the fern, so that they wither together.
  const Growth growth = past ? Growth::Fresh : Growth::Dead;
  room.Floor(Boards(Oak)).Walls(past ? Mint : Sage, Pattern::Sprigs).Wainscot(Cream).Lamp(PendantLamp(Butter));
  room.Door(Side, 0.75F).Put(OnFloor(2, 2.1F), Rug({2.7F, 1.9F}));
  room.Against(Back, 2.05F, Topped(Fireplace(past), {Candle(), MantelClock(), Flowers(Coral, growth)}));
  room.Hang(Back, 2.05F, 1.98F, Framed(Motif::Newlyweds, {0.72F, 0.6F}, Brass));
  room.Against(Back, 3.32F, Bookcase(Walnut, 0.8F, 5, 1)).Put(OnFloor(0.85F, 0.6F), FloorLamp(Peach));
  room.Against(Side, 2.75F,
               Topped(Sideboard(), {Photograph(Motif::Portrait), past ? Gramophone() : BookStack(4), Fern(growth)}));
  room.Hang(Side, 2.95F, 1.9F, Framed(Motif::Sea, {0.7F, 0.5F}))
      .Hang(Side, 2.1F, 1.75F, Framed(Motif::Flower, {0.3F, 0.4F}));
  room.Hang(Side, 1.55F, 2.05F, WallClock()).Hang(Back, 0.7F, 2.15F, Framed(Motif::Orchard, {0.45F, 0.32F}));
  // Only the chair's cushion is new. The call to `At` comes before the `+`, so it moves the
  // cushion and not the chair.
  room.Put(kArmchair, WingChair(Rust))
      .Put(kWifesChair, past ? WingChair(Teal) : WingChair(Teal) + Cushion(Pink).At(0, kSeatHeight, -0.05F));
  // The table is derived from the urn's spot. Multiplying by (1, 0, 1) drops the height, so (2.07,
  // 0.62, 2.1) becomes (2.07, 0, 2.1), and the 0.62 is used as the table's height instead. Move
  // `kUrn` and the table follows, with its top still under whatever stands there.
  room.Put({kUrn.position * Vec3(1, 0, 1)}, RoundTable(0.3F, Walnut, kUrn.position.y));
  if (past) {
    // The teapot takes the urn's spot. In the present nothing is put there, as the story needs it
    // free.
    room.Put(kUrn, Teapot() + Cup().At(0.14F, 0, 0.17F).MirroredX()).Put(OnFloor(0.95F, 2.65F), KnittingBasket());
  } else {
    room.Put(OnFloor(1.5F, 2.5F, 28), Shoes(Pink));
    room.Put(OnFloor(3.45F, 1.1F), BookStack(6, 2)).Put(OnFloor(2.9F, 2.7F), Papers());
  }
}

void FurnishJimsWorkshop(Room& room, Era era) {
  const bool past = era == Era::Past;
  room.Floor(Boards(Pine))
      .Walls(past ? Sand : Mix(Terracotta, Stone, 0.4F), Pattern::Bricks)
      .Woodwork(Walnut)
      .Door(Side, 0.75F, Teal);
  room.Lamp(past ? PendantLamp(Forest) : BareBulb());
  // The bench's top is at `kCounterHeight`, and `Topped` is told so here. The empty entries leave
  // much of it bare, where `kYellowKey` lies. The bench is 1.9 wide about 2.3, so it reaches from
  // 1.35 to 3.25, and the key at 2.45 is well within.
  room.Against(Back, 2.3F,
               Topped(Workbench(),
                      {{}, {}, {}, past ? Birdhouse() : Box({0.2F, 0.16F, 0.18F}, Birch), DeskLamp(Forest).Turned(20)},
                      kCounterHeight));
  // The toolbox goes under the bench: it is 0.24 off the floor and 0.45 from the wall, within the
  // bench's depth of 0.65. The board has all its tools only in the past.
  room.Put(OnFloor(2, 0.45F).Up(0.24F), Toolbox()).Hang(Back, 2.3F, 1.62F, ToolBoard(past));
  room.Hang(Back, 2.3F, 2.2F,
            ShelfOf(1.7F, Pine, {Tin(Teal), Tin(Cream, 0.22F), Bottle(Ochre), Tin(Red), OldRadio().Scaled(0.75F)}));
  room.Against(Back, 3.55F, Planks())
      .Against(Back, 1.15F, Broom())
      .Hang(Back, 0.6F, 1.75F, CoatPegs({Denim}).At(0.1F, 0, 0))
      .Hang(Back, 0.65F, 2.2F, WallClock(Cream));
  // Nothing but the tins, as `kGreenKey` lies on this chest too, at 2.2 along the wall.
  room.Against(Side, 2.3F, Topped(ChestOfDrawers(Denim), {PaintTins().Scaled(0.7F), {}, {}}))
      .Hang(Side, 1.52F, 1.6F, Calendar());
  // Both lists have three entries, so the blue birdhouse keeps its place while the second leaves a
  // gap and the third gives way to a tin.
  room.Hang(Side, 2.6F, 1.7F,
            ShelfOf(1.4F, Pine,
                    past ? std::vector{Birdhouse(Blue), Birdhouse(Yellow), Birdhouse(Leaf)}
                         : std::vector{Birdhouse(Blue), {}, Tin(Grey)}));
  room.Put(OnFloor(3.1F, 1.4F), Stool());
  if (past) {
    // The board is raised by 0.6, the height of the sawhorse, to rest on it.
    room.Put(OnFloor(1.6F, 2.5F, 20), Sawhorse() + Box({1.5F, 0.04F, 0.22F}, Birch).Up(0.6F))
        .Put(OnFloor(0.6F, 3.3F, 70), RockingHorse());
  } else {
    room.Put(OnFloor(0.55F, 3.25F, 80), CartonStack())
        .Put(OnFloor(3.1F, 2.5F, 15), Bucket())
        .Hang(Side, 3.2F, 2.25F, Poster(Motif::Writing, {0.3F, 0.4F}).Rolled(12));
  }
}

}  // namespace ondrevo
