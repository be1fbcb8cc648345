#include <fmt/core.h>
#include <fmt/ranges.h>

#include <glm/matrix.hpp>
#include <map>
#include <set>
#include <utility>

#include "controls/block_manager.h"
#include "controls/collider_depends.h"
#include "controls/collider_table.h"
#include "controls/interaction_manager.h"
#include "controls/look_inside_controller.h"
#include "core/story_interfaces.h"
#include "driver/solver.h"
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

/// Rows of the table that play never shows, each with the reason: the handlers are on the heads, but nobody is staged
/// under these names.
const std::set<std::string> kUnstaged = {
    // Leroy is inside in the past only at steps 1 and 2: the door tutorial of step 1 takes no other tap, and step 2
    // has a name of its own.
    "Collider - 1 - Leroy - Inside Past",
    // Story 2 leaves step 1 in the very update that enters it.
    "Collider - 2 - Dennis - 1",
    // At step 6 Julie and her mother are at home again, and answer to their done names there.
    "Collider - 3 - Julie Mom Outside Present - 6",
    "Collider - 3 - Julie Outside Present - 6",
    // At step 5 Kim stays in the street with young Julie, under her outside name.
    "Collider - 4 - Kim - 5",
    // The bedroom window is tapped itself at steps 2 and 8: its first tap brings up no arrow.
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

/// Follows a playthrough and, at each step at which play comes to rest, proves that every collider of the table that
/// the step has switched on can be tapped: from some place of the camera, as the player finds it, with the sides of
/// its story's flats that the step lets the player open opened, and with its floor turned through its states if need
/// be. A collider is proven once for each step of its story.
class TapCheck {
 public:
  TapCheck(Driver& driver, Solver& solver) : _driver(driver), _solver(solver) {}

  void AtRest() {
    if (observe::State() != State::InGame) return;
    std::vector<std::string> pending;
    for (const std::string& name : SwitchedOn()) {
      if (!_proven.contains(KeyOf(name)) && !_reported.contains(KeyOf(name))) pending.push_back(name);
    }
    const std::vector<int> floors = observe::Floors();
    // Flats are opened first: a person behind a closed facade takes long to be found hidden from every place.
    OpenTheFlatsOf(std::vector(pending), pending);
    ProveFrom(pending);
    if (Game().canRotateFloor) {
      for (Object* floor : Blocks().floors) TurnThrough(*floor, pending);
    }
    LeaveAsFound(floors);
    for (const std::string& name : pending) {
      _reported.insert(KeyOf(name));
      faults.push_back(fmt::format("\"{}\" at steps {}", name, fmt::join(observe::Steps(), ",")));
    }
  }

  std::vector<std::string> faults;
  std::size_t Proven() const { return _proven.size(); }

 private:
  /// The names of the table whose colliders are switched on in an active story, in their time or not, but for those
  /// known to be hidden.
  static std::set<std::string> SwitchedOn() {
    std::set<std::string> names;
    for (const Collider* collider : Scene::Get().All<Collider>()) {
      const Object& object = collider->GetObject();
      const auto row = ColliderTable().find(object.name);
      if (object.tag == kSelectableTag && collider->IsActiveAndEnabled() && row != ColliderTable().end() &&
          Stories().stories.at(size_t(row->second.story))->storyIsActive)
        names.insert(object.name);
    }
    return names;
  }

  static std::string KeyOf(const std::string& name) {
    return fmt::format("{} @ {}", name, Stories().stories.at(size_t(ColliderTable().at(name).story))->storyIndex);
  }

  static const Object* FloorOf(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
      if (std::ranges::count(Blocks().floors, at) > 0) return at;
    }
    return nullptr;
  }

  void ProveFrom(std::vector<std::string>& pending) {
    std::erase_if(pending, [this](const std::string& name) {
      if (!Driver::CanBeTappedFromSomewhere(name)) return false;
      _proven.insert(KeyOf(name));
      return true;
    });
  }

  /// Whether a collider of that name stands in the rooms that the side of the view cuts open: inside the storey of a
  /// cell whose facade it takes away.
  static bool IsInside(const std::string& name, const QVLookInsideController& view, bool past) {
    constexpr float kRoomSize = 4.5F;
    const auto& facades = past ? view.meshCollidersToShowHidePast : view.meshCollidersToShowHidePresent;
    return std::ranges::any_of(observe::CollidersNamed(name), [&facades](const Collider* collider) {
      const Vec3 centre = collider->GetObject().ToWorld(collider->LocalBounds().Center());
      return std::ranges::any_of(facades, [centre](const Collider* facade) {
        const Object* cell = facade->GetObject().Parent();
        const Vec3 at = glm::inverse(cell->WorldMatrix()) * Vec4(centre, 1);
        return at.x > 0 && at.z > 0 && at.x < kRoomSize && at.z < kRoomSize && at.y > 0 &&
               at.y < QVBlockManager::kStoreyHeight;
      });
    });
  }

  /// Opens, as the player would, each side of a flat that the steps allow and that holds one of these colliders or
  /// belongs to the story of one, and proves what it holds while it is open: opening a side shuts every other flat's.
  void OpenTheFlatsOf(const std::vector<std::string>& names, std::vector<std::string>& pending) {
    for (const auto& [name, row] : ColliderTable()) {
      if (row.target != ColliderRow::Target::LookIn) continue;
      const QVLookInsideController& view =
          *OnHead<QVLookInsideControllers>(row.story)->lookInsideControllers.at(size_t(row.lookIn));
      const bool past = *row.flag;
      if (!(past ? view.canLookInPast : view.canLookInPresent)) continue;
      const auto holds = [&](const std::string& inside) {
        return std::ranges::count(names, inside) > 0 &&
               (ColliderTable().at(inside).story == row.story || IsInside(inside, view, past));
      };
      std::vector<std::string> held;
      std::ranges::copy_if(pending, std::back_inserter(held), holds);
      if (held.empty()) continue;
      if (!view.IsOpen(past)) {
        if (observe::State() != State::InGame || !Driver::CanBeTappedFromSomewhere(name)) continue;
        _proven.insert(KeyOf(name));
        if (!_driver.Select(name)) continue;
        _opened.push_back(name);
        static_cast<void>(_solver.Settle());
      }
      ProveFrom(held);
      std::erase_if(pending, [this](const std::string& inside) { return _proven.contains(KeyOf(inside)); });
    }
  }

  /// Shuts what it opened and turns the floors back, so that play goes on as it would have without the check.
  void LeaveAsFound(const std::vector<int>& floors) {
    for (const std::string& name : std::exchange(_opened, {})) {
      const ColliderRow& row = ColliderTable().at(name);
      const QVLookInsideController& view =
          *OnHead<QVLookInsideControllers>(row.story)->lookInsideControllers.at(size_t(row.lookIn));
      if (view.IsOpen(*row.flag) && observe::State() == State::InGame && _driver.Select(name))
        static_cast<void>(_solver.Settle());
    }
    for (size_t floor = 0; floor < floors.size(); ++floor) {
      if (observe::Floors()[floor] == floors[floor] || observe::State() != State::InGame) continue;
      if (_driver.Turn(int(floor), floors[floor])) static_cast<void>(_solver.Settle());
    }
  }

  /// Turns the floor through its other states while a pending collider rides on it.
  void TurnThrough(const Object& floor, std::vector<std::string>& pending) {
    const auto rides = [&floor](const std::string& name) {
      return std::ranges::any_of(Scene::Get().All<Collider>(), [&](const Collider* collider) {
        return collider->GetObject().name == name && FloorOf(collider->GetObject()) == &floor;
      });
    };
    const int index = int(std::ranges::find(Blocks().floors, &floor) - Blocks().floors.begin());
    const int start = Blocks().FloorState(index);
    for (int turn = 1; turn < 4 && std::ranges::any_of(pending, rides); ++turn) {
      if (observe::State() != State::InGame || !_driver.Turn(index, (start + turn) % 4)) return;
      static_cast<void>(_solver.Settle());
      std::vector<std::string> riding;
      std::ranges::copy_if(pending, std::back_inserter(riding), rides);
      OpenTheFlatsOf(riding, pending);
      ProveFrom(pending);
    }
  }

  Driver& _driver;
  Solver& _solver;
  std::set<std::string> _proven;
  std::set<std::string> _reported;
  std::vector<std::string> _opened;
};

/// The seeds choose the order of the households, so that between them every collider that play can show comes on at
/// a step at which play rests: the table's invitations and John at home in the dinner's first step come on in only
/// some orders.
class SceneCheckInSeededOrders : public GameTest, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(SceneCheckInSeededOrders, EveryColliderThatAStepSwitchesOnCanBeTappedAtThatStep) {
  options.seed = GetParam();
  StartNewGame();
  Solver solver(driver(), options.seed);
  TapCheck check(driver(), solver);
  std::vector<int> checkedAt;
  const auto moved = [&] { return observe::Steps() != checkedAt || !solver.HasMove(); };
  while (solver.PlayUntil(moved)) {
    checkedAt = observe::Steps();
    check.AtRest();
    if (!solver.HasMove()) break;
  }
  EXPECT_EQ(solver.Settle().why, "");
  EXPECT_EQ(Game().gameState, State::Credits);
  EXPECT_THAT(check.faults, IsEmpty());
  fmt::print("{} colliders proven tappable at their steps, {} not\n", check.Proven(), check.faults.size());
}

INSTANTIATE_TEST_SUITE_P(, SceneCheckInSeededOrders, testing::Values(1, 3, 5),
                         [](const auto& info) { return fmt::format("Seed{}", info.param); });

}  // namespace
}  // namespace ondrevo
