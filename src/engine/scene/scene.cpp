#include "engine/scene/scene.h"

#include <utility>

#include "engine/scene/collider.h"
#include "engine/time/scheduler.h"

namespace ondrevo {
namespace {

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
  for (Component* component : _components) index->Offer(*component);
  return *_indexes.emplace_back(std::move(index));
}

void Scene::Register(Component& component) {
  for (auto* list : {&_components, &_unstarted, &_updating, &_lateUpdating}) list->push_back(&component);
  for (const auto& index : _indexes) index->Offer(component);
}

void Scene::Create(Component& component) {
  if (component._created || !component.GetObject().ActiveInHierarchy()) return;
  component._created = true;
  component.Created();
}

void Scene::Activated(Object& object) {
  if (_begun) object.VisitComponents(Create);
}

void Scene::Begin() {
  _begun = true;
  RunPendingHooks();
}

void Scene::RunPendingHooks() {
  // These loops go by index, because a hook may add components.
  for (size_t i = 0; i < _unstarted.size(); ++i) Create(*_unstarted[i]);
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component& component = *_unstarted[i];
    if (!component.IsActiveAndEnabled()) continue;
    Create(component);
    component._started = true;
    component.Started();
  }
  std::erase_if(_unstarted, [](const Component* component) { return component->_started; });
}

void Scene::RunUpdates(std::vector<Component*>& components, void (Component::*hook)(), bool Component::*used) {
  bool someUnused = false;
  for (size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (!component._started || !component.IsActiveAndEnabled()) continue;
    (component.*hook)();
    someUnused |= !(component.*used);
  }
  if (someUnused) std::erase_if(components, [used](const Component* component) { return !(component->*used); });
}

void Scene::Step(double seconds) {
  _scheduler->Advance(seconds);
  RunPendingHooks();
  RunUpdates(_updating, &Component::Update, &Component::_usesUpdate);
  _scheduler->RunTweens();
  _scheduler->RunRoutines();
  // What this frame switched on is drawn at its end, so it must have started by then.
  RunPendingHooks();
  RunUpdates(_lateUpdating, &Component::LateUpdate, &Component::_usesLateUpdate);
  _triggers->Update(*this);
  DestroyDoomed();
}

void Scene::DestroyDoomed() {
  for (Object* object : std::exchange(_doomed, {})) {
    if (!object) continue;
    object->VisitComponents([this](Component& component) {
      for (auto* list : {&_components, &_unstarted, &_updating, &_lateUpdating}) std::erase(*list, &component);
      for (const auto& index : _indexes) index->Forget(component);
    });
    object->Detach();
  }
}

}  // namespace ondrevo
