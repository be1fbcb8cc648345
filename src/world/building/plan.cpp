/*
 * Holds the table of holes in the outer walls and the display names, both looked up by quarter.
 * `OpeningsOf` gives a view of one of a few constant layouts, which several quarters share, so
 * nothing is copied and the view stays valid for the whole run.
 */
#include "world/building/plan.h"

namespace ondrevo {
namespace {

using enum Opening::Kind;

// The flats' windows and balcony doors share this top edge.
constexpr float kHead = 2.5F;
constexpr Opening kPictureWindow{Window, Face::Right, 0.55F, 3.35F, kSillHeight, kHead};

// Most of the drawing code reads entries by position, so keep the right face's window first and
// the left face's window second.
constexpr std::array kFlat{kPictureWindow, Opening{Window, Face::Left, 1, 3, kSillHeight, kHead}};
constexpr std::array kBalconyFlat{kPictureWindow, Opening{Window, Face::Left, 0.6F, 1.9F, kSillHeight, kHead},
                                  Opening{BalconyDoor, Face::Left, 2.15F, 3.2F, 0, kHead}};
constexpr std::array kEntrance{Opening{Window, Face::Right, 1.2F, 2.8F, 0.8F, 2.3F},
                               Opening{StreetDoor, Face::Left, 1.25F, 2.75F, 0, 2.4F}};
constexpr std::array kStore{Opening{ShopWindow, Face::Right, 0.45F, 3.5F, 0.45F, 2.25F},
                            Opening{StreetDoor, Face::Left, 0.5F, 1.5F, 0, 2.25F},
                            Opening{ShopWindow, Face::Left, 1.7F, 3.5F, 0.45F, 2.25F}};
constexpr std::array kBar{Opening{ShopWindow, Face::Right, 1.7F, 3.5F, 0.45F, 2.25F},
                          Opening{StreetDoor, Face::Right, 0.5F, 1.5F, 0, 2.25F},
                          Opening{ShopWindow, Face::Left, 0.45F, 3.5F, 0.45F, 2.25F}};
constexpr std::array kPowerBoxCorner{Opening{Window, Face::Right, 1.2F, 2.8F, 0.8F, 2.3F},
                                     Opening{Window, Face::Left, 2.1F, 3.2F, 1.3F, 2.3F}};

// These must stay in the order of `Quarter`, because `NameOf` uses the enum's value as the index.
constexpr std::array<std::string_view, kQuarterCount> kNames{
    // clang-format off
    "Access",    "Garden",    "Water Tower",      "Palettes",
    "Kim",       "Neighbour", "Vera Living Room", "Vera Dining Room",
    "John Room", "John",      "Jack",             "Dennis",
    "Julie",     "Carrie",    "Tom Jess Bedroom", "Tom Jess",
    "Jim",       "Leroy",     "May",              "Jim Workshop",
    "Entrance",  "May Store", "Power Box Corner", "Bar",
    // clang-format on
};

}  // namespace

// The balcony test comes before the switch, whose default would otherwise give those quarters the
// plain layout without a door.
std::span<const Opening> OpeningsOf(Quarter quarter) {
  if (FloorOf(quarter) == kRoofFloor) return {};
  if (HasBalcony(quarter)) return kBalconyFlat;
  switch (quarter) {
    case Quarter::Entrance:
      return kEntrance;
    case Quarter::Store:
      return kStore;
    case Quarter::PowerBoxCorner:
      return kPowerBoxCorner;
    case Quarter::Bar:
      return kBar;
    default:
      return kFlat;
  }
}

std::string_view NameOf(Quarter quarter) { return kNames[int(quarter)]; }

}  // namespace ondrevo
