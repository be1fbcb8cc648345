/*
 * Runs the hooks of all components from lists kept in the order of addition. `Register` puts a
 * component on every list; sweeps after each round take off those that are finished or lie on
 * inactive objects, and note the latter in `_parkedFrom`. `Activated` queues parked components,
 * and `Wake` merges them back, even in the middle of a round. Destruction waits for the end of
 * `Step`, so no hook loses an object under its feet through `Destroy`.
 */
#include "engine/scene/scene.h"

#include <utility>

#include "engine/scene/collider.h"
#include "engine/time/scheduler.h"

namespace ondrevo {
namespace {

// Bits of `_parkedFrom`, so one component can be parked from several lists at once.
enum HookList : std::uint8_t { kUnstarted = 1U << 0, kUpdating = 1U << 1, kLateUpdating = 1U << 2 };

Object* FindBelow(const Object& parent, std::string_view name) {
  for (const auto& child : parent.Children()) {
    if (child->name == name) return child.get();
    if (Object* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Scene::Scene() : _scheduler(std::make_unique<Scheduler>()), _triggers(std::make_unique<TriggerTracker>()) {}

Scene::~Scene() = default;

Object* Scene::Find(std::string_view name) { return FindBelow(_root, name); }

Scene::IndexBase& Scene::AddIndex(std::unique_ptr<IndexBase> index) {
  // An index made late must catch up with the components already registered; `Register` offers it
  // the later ones.
  for (Component* component : _components) index->Offer(*component);
  return *_indexes.emplace_back(std::move(index));
}

void Scene::Register(Component& component) {
  component._order = _added++;
  for (auto* list : {&_components, &_unstarted, &_updating, &_lateUpdating}) list->push_back(&component);
  for (const auto& index : _indexes) index->Offer(component);
}

void Scene::Create(Component& component) {
  if (component._created || !component.GetObject().ActiveInHierarchy()) return;
  // Set before the hook runs, so that a hook which leads back here, for instance by switching
  // objects on, can't run it twice.
  component._created = true;
  component.Created();
}

void Scene::Activated(Object& object) {
  object.VisitComponents([this](Component& component) {
    // Before `Begin` nothing is created here, which leaves creation to the ordered pass in
    // `RunPendingHooks`.
    if (_begun) Create(component);
    // `_waking` keeps a component from being queued twice when its object is switched off and on
    // again before the next `Wake`.
    if (component._parkedFrom != 0 && !component._waking && component.GetObject().ActiveInHierarchy()) {
      component._waking = true;
      _waking.push_back(&component);
    }
  });
}

std::vector<Component*>& Scene::ListOf(std::uint8_t list) {
  return list == kUnstarted ? _unstarted : list == kUpdating ? _updating : _lateUpdating;
}

void Scene::Wake(const std::vector<Component*>* iterating, size_t* at) {
  if (_waking.empty()) return;
  for (const std::uint8_t list : {kUnstarted, kUpdating, kLateUpdating}) {
    std::vector<Component*>& members = ListOf(list);
    const auto joined = std::ssize(members);
    for (Component* component : _waking) {
      // The object may have been switched off again since it was queued. Its component then stays
      // parked, with its bits intact for the next activation.
      if ((component->_parkedFrom & list) && component->GetObject().ActiveInHierarchy()) members.push_back(component);
    }
    if (std::ssize(members) == joined) continue;
    // Back in the order in which they were added, which is the order of the hooks. Those that come before the
    // component whose hook is running have missed their turn in this round, as they would have if they had stayed.
    const auto order = [](const Component* component) { return component->_order; };
    std::ranges::sort(members.begin() + joined, members.end(), {}, order);
    if (&members == iterating) {
      // Example: orders 2, 5, 9 with 5 running at index 1, while 3 and 7 wake. One of them is
      // below 5, so the index becomes 2, where 5 stands in the merged 2, 3, 5, 7, 9; the round
      // goes on with 7. This must be read before the merge moves the members.
      const std::uint64_t current = members[*at]->_order;
      *at +=
          size_t(std::ranges::count_if(members.begin() + joined, members.end(),
                                       [current](const Component* component) { return component->_order < current; }));
    }
    std::ranges::inplace_merge(members, members.begin() + joined, {}, order);
  }
  for (Component* component : _waking) {
    component->_waking = false;
    if (component->GetObject().ActiveInHierarchy()) component->_parkedFrom = 0;
  }
  _waking.clear();
}

void Scene::Begin() {
  _begun = true;
  RunPendingHooks();
}

void Scene::RunPendingHooks() {
  Wake();
  // These loops go by index, because a hook may add components or switch some on.
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Create(*_unstarted[i]);
    Wake(&_unstarted, &i);
  }
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component& component = *_unstarted[i];
    if (!component.IsActiveAndEnabled()) continue;
    // Covers components that were added or switched on after the first loop, so creation still
    // comes before the start hook.
    Create(component);
    component._started = true;
    component.Started();
    Wake(&_unstarted, &i);
  }
  // Started components leave for good and inactive ones are parked. A disabled component on an
  // active object stays, to be looked at again next time.
  std::erase_if(_unstarted, [](Component* component) {
    if (component->_started) return true;
    if (component->GetObject().ActiveInHierarchy()) return false;
    component->_parkedFrom |= kUnstarted;
    return true;
  });
}

void Scene::RunUpdates(std::vector<Component*>& components, void (Component::*hook)(), bool Component::*used,
                       std::uint8_t list) {
  Wake();
  bool someLeave = false;
  for (size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (!component.GetObject().ActiveInHierarchy()) {
      someLeave = true;
      continue;
    }
    if (!component._started || !component.enabled) continue;
    (component.*hook)();
    someLeave |= !(component.*used);
    Wake(&components, &i);
  }
  if (!someLeave) return;
  // A component that doesn't use the hook leaves without a parked bit, so `Wake` won't return it
  // to this list. Activity is tested afresh, since a later hook may have switched an object on
  // after the loop passed it.
  std::erase_if(components, [used, list](Component* component) {
    if (!(component->*used)) return true;
    if (component->GetObject().ActiveInHierarchy()) return false;
    component->_parkedFrom |= list;
    return true;
  });
}

void Scene::Step(double seconds) {
  // Time moves first, so everything in this step sees the new frame number, including routines
  // started during it.
  _scheduler->Advance(seconds);
  RunPendingHooks();
  RunUpdates(_updating, &Component::Update, &Component::_usesUpdate, kUpdating);
  _scheduler->RunTweens();
  _scheduler->RunRoutines();
  // What this frame switched on is drawn at its end, so it must have started by then.
  RunPendingHooks();
  RunUpdates(_lateUpdating, &Component::LateUpdate, &Component::_usesLateUpdate, kLateUpdating);
  _triggers->Update(*this);
  DestroyDoomed();
}

void Scene::DestroyDoomed() {
  // The list is emptied first, so objects doomed during destruction wait for the next step. Each
  // entry is tested when its turn comes: it is null if the object was doomed twice or went with an
  // ancestor.
  for (Object* object : std::exchange(_doomed, {})) {
    if (!object) continue;
    object->VisitComponents([this](Component& component) {
      for (auto* list : {&_components, &_unstarted, &_updating, &_lateUpdating, &_waking}) {
        std::erase(*list, &component);
      }
      for (const auto& index : _indexes) index->Forget(component);
    });
    // The returned owner is dropped here, which frees the subtree. The scene's raw pointers to its
    // components had to be erased before that.
    object->Detach();
  }
}

}  // namespace ondrevo
