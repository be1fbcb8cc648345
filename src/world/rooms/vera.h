#pragma once

#include "world/rooms/room.h"

namespace ondrevo {

namespace spots::vera {

inline constexpr Spot kArmchair = OnFloor(0.8F, 3.15F, 65);
inline constexpr Spot kPianoStool = OnFloor(2.45F, 1.1F, 180);
inline constexpr Spot kMiddle = OnFloor(2.4F, 2.5F);

/// The object "Dining Table" runs across the room, broadside to the outer corner.
inline constexpr Spot kDiningTable = OnFloor(1.95F, 1.95F, 45);
inline constexpr int kSeatCount = 14;
/// Seats 0 to 5 are on the far side and face the outer corner, 6 and 7 are the ends, and 8 to 13 are on the near
/// side, opposite the gaps between the first six. Each run goes from left to right.
constexpr Spot Seat(int index) {
  constexpr float kPitch = 0.53F;
  constexpr float kDiagonal = 0.70711F;
  const auto at = [](float leftwards, float outwards, float yaw) {
    return OnFloor(kDiningTable.position.x + (outwards + leftwards) * kDiagonal,
                   kDiningTable.position.z + (outwards - leftwards) * kDiagonal, kDiningTable.yaw + yaw);
  };
  if (index < 6) return at((2.7F - float(index)) * kPitch, -0.6F, 0);
  if (index < 8) return index == 6 ? at(1.85F, 0, -90) : at(-1.85F, 0, 90);
  return at((10.3F - float(index)) * kPitch, 0.6F, 180);
}

/// Where a guest sits at the table laid again today. The last two of the near side, who are all of it that is taken,
/// sit turned in their chairs towards the hostess's end, so that their faces, not their backs, are seen from the
/// room's open corner.
inline Spot SeatToday(int index) { return index < 12 ? Seat(index) : Seat(index).Beside(0, 0, -110); }

}  // namespace spots::vera

/// A parlour hung with the pictures of everyone she has known. She is gone now, and it is under sheets.
void FurnishVerasLivingRoom(Room& room, Era era);
/// The table at which the whole house once sat down together, and the same table bare.
void FurnishVerasDiningRoom(Room& room, Era era);

/// The cloth and the dishes of the dinner, in the frame of `spots::vera::kDiningTable`.
Model VerasFeast();

}  // namespace ondrevo
