#pragma once

#include <array>
#include <span>
#include <string_view>

#include "controls/block_manager.h"

/// The building's plan: who lives where, and where the walls, windows and balconies are. Positions are in a quarter's
/// own frame: the origin is on the building's axis at the storey's floor level, the inner walls are x = 0 and z = 0,
/// and the outer faces are z = 4 and x = 4. docs/world.md has the drawing.
namespace ondrevo {

enum class Era { Past, Present };
inline constexpr std::array kEras{Era::Past, Era::Present};

/// A quarter's outer faces, as seen from its outer corner. `Right` (z = 4) has the picture window that scenes are
/// watched through, the sills and the drain pipe. `Left` (x = 4) has the balconies and fire escapes.
enum class Face { Right, Left };
inline constexpr std::array kFaces{Face::Right, Face::Left};

/// From the roof down, each floor in the order of the bearings 315, 45, 135 and 225.
enum class Quarter {
  // clang-format off
  RoofAccess,   RoofGarden, RoofWaterTower, RoofPallets,
  Kim,          Neighbour,  VeraLivingRoom, VeraDiningRoom,
  JohnBedroom,  John,       Jack,           Dennis,
  Julie,        Carrie,     TomJessBedroom, TomJessLivingRoom,
  Jim,          Leroy,      May,            JimWorkshop,
  Entrance,     Store,      PowerBoxCorner, Bar,
  // clang-format on
};

inline constexpr int kRoofFloor = 0;
inline constexpr int kGroundFloor = 5;
inline constexpr int kQuartersPerFloor = 4;
inline constexpr int kQuarterCount = kFloorCount * kQuartersPerFloor;
inline constexpr std::array<Quarter, kQuarterCount> kQuarters = [] {
  std::array<Quarter, kQuarterCount> all{};
  for (int i = 0; i < kQuarterCount; ++i) all[i] = Quarter(i);
  return all;
}();

inline constexpr float kStoreyHeight = 3;
inline constexpr float kQuarterSize = 4;
/// A room's clear space runs from `kRoomNear` to `kRoomFar` in x and z, and from 0 to `kCeilingHeight`.
inline constexpr float kRoomNear = 0.06F;
inline constexpr float kRoomFar = 3.84F;
inline constexpr float kCeilingHeight = 2.78F;
inline constexpr float kParapetHeight = 0.42F;
/// The round pavement that turns with the ground floor. Its top is at y = 0, a kerb above the street.
inline constexpr float kPavementRadius = 7;
inline constexpr float kKerbHeight = 0.14F;

constexpr int FloorOf(Quarter quarter) { return int(quarter) / kQuartersPerFloor; }
/// The world height of the floor that people stand on.
constexpr float BaseHeight(int floor) { return float(kGroundFloor - floor) * kStoreyHeight; }
constexpr float BaseHeight(Quarter quarter) { return BaseHeight(FloorOf(quarter)); }

/// The rig yaw, in [0, 360), that looks straight at the quarter's outer corner while its floor is in that state.
constexpr int Bearing(Quarter quarter, int floorState = 0) { return (315 + 90 * (int(quarter) + floorState)) % 360; }
/// The same for one of its faces.
constexpr int Bearing(Quarter quarter, Face face, int floorState = 0) {
  return (Bearing(quarter, floorState) + (face == Face::Left ? 45 : 315)) % 360;
}
constexpr float YawOnFloor(Quarter quarter) { return float(Bearing(quarter) - 225); }

constexpr Era EraOf(Quarter quarter, int floorState) {
  const int bearing = Bearing(quarter, floorState);
  return bearing > 90 && bearing < 270 ? Era::Past : Era::Present;
}
/// The two floor states in which the quarter is in that time: first at bearing 135 or 315, then at 225 or 45.
constexpr std::array<int, 2> StatesIn(Quarter quarter, Era era) {
  const int first = ((era == Era::Past ? 135 : 315) - Bearing(quarter) + 360) % 360 / 90;
  return {first, (first + 1) % 4};
}

/// The point `along` a face (0 at the inner wall, 4 at the outer corner), at `height`, and `out` in front of it.
constexpr Vec3 OnFace(Face face, float along, float height, float out = 0) {
  return face == Face::Right ? Vec3(along, height, kQuarterSize + out) : Vec3(kQuarterSize + out, height, along);
}
/// The yaw that points an object's +z out of that face.
constexpr float OutwardYaw(Face face) { return face == Face::Right ? 0 : 90; }

/// A hole in an outer wall.
struct Opening {
  enum class Kind { Window, BalconyDoor, ShopWindow, StreetDoor };

  Kind kind;
  Face face;
  /// Along the face.
  float from, to;
  float bottom, top;

  constexpr float Width() const { return to - from; }
  constexpr float Height() const { return top - bottom; }
  constexpr float Middle() const { return (from + to) / 2; }
  constexpr Vec3 Center(float out = 0) const { return OnFace(face, Middle(), (bottom + top) / 2, out); }
};

/// The window of the right face comes first, and a balcony door last. A roof
/// quarter has none.
std::span<const Opening> OpeningsOf(Quarter quarter);
std::string_view NameOf(Quarter quarter);

constexpr bool HasBalcony(Quarter quarter) {
  return quarter == Quarter::Jim || quarter == Quarter::Leroy || quarter == Quarter::Dennis;
}
/// From Jim's balcony up to the landing beside the roof.
constexpr bool HasFireEscape(Quarter quarter) { return Bearing(quarter) == 315 && quarter != Quarter::Entrance; }

constexpr bool HasDrainPipe(Quarter quarter) {
  return quarter == Quarter::Neighbour || quarter == Quarter::JohnBedroom || quarter == Quarter::TomJessBedroom;
}

/// Balconies and fire escape landings are decks on the left face, level with the floor inside.
inline constexpr float kDeckFrom = 0.25F;
inline constexpr float kDeckTo = 3.75F;
inline constexpr float kDeckDepth = 1.15F;
inline constexpr float kRailingHeight = 0.85F;
/// Where somebody stands on a balcony, clear of the door's swing and of Jim's stair.
inline constexpr Vec3 kBalconySpot = OnFace(Face::Left, 3.3F, 0, 0.7F);

/// A flight of the fire escape, from its own deck up to the next. They zigzag.
struct Flight {
  Vec3 foot, head;
};
constexpr Flight FlightOf(Quarter quarter) {
  const bool towardsCorner = FloorOf(quarter) % 2 == 0;
  return {OnFace(Face::Left, towardsCorner ? 0.75F : 3.25F, 0, 0.85F),
          OnFace(Face::Left, towardsCorner ? 3.25F : 0.75F, kStoreyHeight, 0.85F)};
}
/// The flight that had not been built in the past.
inline constexpr Quarter kMissingFlight = Quarter::JohnBedroom;

/// The top of the sills of the picture windows.
inline constexpr float kSillHeight = 0.5F;
/// The drip from the air conditioner outside Vera's dining room falls through this point of each quarter below. Only
/// Dennis, Jack and Tom and Jess's bedroom have a sill deep enough to reach it; the plant stands here.
inline constexpr Vec3 kDripSpot = OnFace(Face::Right, 2.95F, kSillHeight, 0.36F);
/// The drain pipe's three lengths (the neighbour, John's bedroom, Tom and Jess's bedroom) run down through here.
inline constexpr Vec3 kDrainPipeFoot = OnFace(Face::Right, 3.68F, 0, 0.3F);
/// The mouth of the lowest length, above the plant.
inline constexpr Vec3 kDrainPipeMouth = OnFace(Face::Right, 3.05F, 2, 0.36F);
/// The bare strip of the left face, by the inner wall, where the yellow power box's cable climbs to Leroy's balcony.
inline constexpr float kCableAlong = 0.4F;

}  // namespace ondrevo
