#include <fmt/core.h>

#include <map>
#include <set>

#include "controls/collider_depends.h"
#include "controls/collider_table.h"
#include "controls/interaction_manager.h"
#include "controls/look_inside_controller.h"
#include "core/story_interfaces.h"
#include "game/game_test.h"
#include "scenery/window_dressing.h"

namespace ondrevo {
namespace {

using testing::IsEmpty;

/// Every selectable collider that the game's start-up has built, active or not, by its object's name.
std::map<std::string, std::vector<const Object*>> SelectablesByName() {
  std::map<std::string, std::vector<const Object*>> byName;
  for (const Collider* collider : Scene::Get().All<Collider>()) {
    const Object& object = collider->GetObject();
    if (object.tag == kSelectableTag) byName[object.name].push_back(&object);
  }
  return byName;
}

/// Why the dispatch could not reach the row's handler from that hit, or nothing. It looks the handler up as the
/// dispatch does, by its class's name, and wants the kind of handler that the row's flag calls for.
std::string WhyUnreachable(const ColliderRow& row, const Object& hit) {
  using Target = ColliderRow::Target;
  const auto handlerOn = [&row](const Object& carrier) -> std::string {
    Component* handler = FindHandler(carrier, row.handler);
    if (!handler) return fmt::format("no {} on \"{}\"", row.handler, carrier.name);
    const bool fits =
        row.flag ? dynamic_cast<FlaggedTapHandler*>(handler) != nullptr : dynamic_cast<TapHandler*>(handler) != nullptr;
    return fits ? "" : fmt::format("{} on \"{}\" takes the wrong tap", row.handler, carrier.name);
  };
  switch (row.target) {
    case Target::StoryHead:
      return handlerOn(*StoryOf(row.story).storyHead);
    case Target::HitObject:
      return handlerOn(hit);
    case Target::LookIn: {
      const auto* views = OnHead<QVLookInsideControllers>(row.story);
      const bool found = views && row.lookIn < int(views->lookInsideControllers.size()) &&
                         views->lookInsideControllers[size_t(row.lookIn)];
      return found ? "" : fmt::format("story {} has no look-in view {}", row.story, row.lookIn);
    }
    case Target::JuliesComputer:
      return Interactions().juliesPCTapped ? "" : "no tap handler for Julie's computer";
    case Target::KimsComputer:
      return Interactions().kimsPCTapped ? "" : "no tap handler for Kim's computer";
  }
  return "";
}

std::string WhyGateMissing(ColliderRow::Gate gate, const Object& hit) {
  if (gate == ColliderRow::Gate::TwoTap && !hit.Get<QVColliderDepends>()) return "no QVColliderDepends";
  if (gate == ColliderRow::Gate::TwoTapWithoutCell && !hit.Get<QVColliderDependsNoCell>())
    return "no QVColliderDependsNoCell";
  return "";
}

/// The selectable things that the dispatch handles without a row: the book's photographs, the computers' screens, what
/// the security cameras see, Leroy's door in its tutorial, and the windows that only answer a tap with a sound.
bool IsHandledWithoutARow(const Object& object) {
  const std::string_view name = object.name;
  return name.starts_with("Photo ") || name.starts_with("State ") || name == "Mobile Phone On Roof" ||
         name == "Dog House" || name == "Collider - 1 - Leroy - 1" || object.Get<QVUselessWindowTapped>() != nullptr;
}

/// Rows of the table for steps at which the staging puts nobody to tap: the handlers are on the heads, but play never
/// shows these names.
const std::set<std::string> kUnstaged = {
    "Collider - 1 - Leroy - Inside Past",
    "Collider - 2 - Dennis - 1",
    "Collider - 3 - Julie Mom Outside Present - 6",
    "Collider - 3 - Julie Outside Present - 6",
    "Collider - 4 - Kim - 5",
    "Collider - 9 - Hussy Past - 8",
    "Collider - 9 - Hussy Past - 9",
    "Collider - 9 - Hussy Past - 10",
    "Collider - 9 - Hussy Past - 11",
    "Collider - 9 - Hussy Past - 12",
    "Collider - 9 - Hussy Past - 13",
    "Collider - 9 - Hussy Past - 14",
    "Path Arrow - 10 - Tom Jess Inside Present - 2",
    "Path Arrow - 10 - Tom Jess Inside Present - 8",
};

using SceneCheck = GameTest;

TEST_F(SceneCheck, BindsEveryColliderNameToItsHandlerAndEverySelectableColliderToARow) {
  StartNewGame();
  const auto selectables = SelectablesByName();

  std::vector<std::string> faults;
  std::set<std::string> unstaged;
  int bound = 0;
  for (const auto& [name, row] : ColliderTable()) {
    const auto carriers = selectables.find(name);
    if (carriers == selectables.end()) {
      unstaged.insert(name);
      continue;
    }
    bool fine = true;
    for (const Object* hit : carriers->second) {
      for (const std::string& why : {WhyUnreachable(row, *hit), WhyGateMissing(row.gate, *hit)}) {
        if (why.empty()) continue;
        faults.push_back(fmt::format("\"{}\": {}", name, why));
        fine = false;
      }
    }
    bound += fine ? 1 : 0;
  }
  EXPECT_THAT(faults, IsEmpty());
  EXPECT_EQ(unstaged, kUnstaged);
  EXPECT_EQ(bound + unstaged.size(), ColliderTable().size());

  std::vector<std::string> unlisted;
  std::map<std::string, int> withoutARow;
  for (const auto& [name, objects] : selectables) {
    if (ColliderTable().contains(name)) continue;
    if (std::ranges::all_of(objects, [](const Object* object) { return IsHandledWithoutARow(*object); })) {
      withoutARow[name] = int(objects.size());
    } else {
      unlisted.push_back(name);
    }
  }
  EXPECT_THAT(unlisted, IsEmpty());
  int colliders = 0;
  for (const auto& [name, objects] : selectables) colliders += int(objects.size());
  fmt::print("{} names of the table bound; {} selectable names ({} colliders) in the scene, {} of them without a row\n",
             bound, selectables.size(), colliders, withoutARow.size());
}

TEST_F(SceneCheck, SetsEveryLinkOfEveryComponent) {
  StartNewGame();
  EXPECT_THAT(LinkBase::Unset(), IsEmpty());
}

}  // namespace
}  // namespace ondrevo
