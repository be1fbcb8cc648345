#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "world/building/masonry.h"

/// Lettering and pictures on the building.
namespace ondrevo {

/// A picture on a wall. Where it is transparent, the wall shows through.
struct Sign {
  Face face;
  Patch patch;
  float out;
  TextureRef picture;
  /// Lit from within.
  bool shines = false;
};

const std::vector<Sign>& SignsOf(Quarter quarter, Era era);

/// The board above a shop's windows, on either face.
inline constexpr Patch kFascia{0.34F, 3.62F, 2.3F, 2.68F};
inline constexpr float kFasciaDepth = 0.17F;

inline constexpr Vec2 kBillboardSize{3.2F, 1.6F};
/// The three advertisements that the billboard shows in turn.
const std::vector<TextureRef>& BillboardPictures(Era era);

}  // namespace ondrevo
