#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/geometry.h"

/// What the two computers show: a keypad, two desktops and the pages of a neighbourhood's own little network, on
/// which Kim's photograph from the roof finds its way to Julie. Each is painted on a sheet of `kPage` units.
namespace ondrevo::pages {

inline constexpr Vec2 kPage{560, 350};

struct Area {
  Vec2 topLeft;
  Vec2 size;
};

inline constexpr Area kCloseIcon{{520, 5}, {34, 26}};
inline constexpr Area kEntry{{306, 46}, {184, 44}};
inline constexpr Area kClearKey{{306, 286}, {120, 46}};
inline constexpr Area kSubmitKey{{434, 286}, {56, 46}};
inline constexpr Area kNetworkIcon{{40, 60}, {80, 96}};
inline constexpr Area kBadgeArea{{98, 52}, {30, 30}};
inline constexpr Area kPostButton{{414, 296}, {110, 36}};
/// The keys 1 to 9, in rows from the top.
constexpr Area KeyOf(int digit) {
  const int row = (digit - 1) / 3;
  const int column = (digit - 1) % 3;
  return {{306 + 64 * float(column), 106 + 60 * float(row)}, {56, 52}};
}

Image PaintKeypad();
/// The digits entered so far, over the faint places for four.
Image PaintEntry(const std::string& digits);
Image PaintStickyNote();
Image PaintBadge();
Image PaintKimsDesktop();
Image PaintKimBeforePost();
Image PaintKimAfterPost();
Image PaintKimReply();
Image PaintKimTogether();
Image PaintJuliesDesktop();
Image PaintJulieNothingNew();
Image PaintJulieSeesThePost();
Image PaintJulieGoesDown();
Image PaintJulieTogether();

}  // namespace ondrevo::pages
