#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ondrevo {

/// What a tap on a collider of some name must get past, and what it then reaches.
struct ColliderRow {
  enum class Target { StoryHead, HitObject, LookIn, JuliesComputer, KimsComputer };
  enum class Gate { None, TwoTap, TwoTapWithoutCell };
  struct LookInNames {
    std::string_view first;
    std::string_view second;
  };

  Target target = Target::StoryHead;
  int story = 0;
  /// The class of the handler on the story's head or the hit object.
  std::string_view handler;
  /// The argument of a `FlaggedTapHandler`, or whether it is the past side of a look-in view.
  std::optional<bool> flag;
  /// Which of the story's look-in views.
  int lookIn = 0;

  bool stoppedByWalls = true;
  bool hidesBanner = false;
  Gate gate = Gate::TwoTap;
  /// A path arrow clears the highlights and closes every look-in view but these.
  std::optional<LookInNames> keptOpen;
};

/// Everything that can be tapped in play, by its collider's exact name.
const std::unordered_map<std::string, ColliderRow>& ColliderTable();

}  // namespace ondrevo
