#pragma once

#include <algorithm>
#include <iterator>

#include "engine/scene/object.h"
#include "engine/service.h"

namespace ondrevo {

class Scheduler;
class TriggerTracker;

/// Owns every object and runs the frame. Build it, call `Begin`, then `Step` once a frame. A reload is a new `Scene`:
/// routines and tweens end with the old one.
class Scene : public Service<Scene> {
 public:
  Scene();
  ~Scene();

  Object& AddObject(std::string name, Vec3 position = {}, Vec3 euler = {}) {
    return _root.AddChild(std::move(name), position, euler);
  }
  Object& Root() { return _root; }
  /// The first object of that name, at any depth, active or not; or null.
  Object* Find(std::string_view name);

  /// Every `T`, active or not, in the order they were added. The list is kept up to date, so asking is cheap.
  template <class T>
  const std::vector<T*>& All() {
    for (const auto& index : _indexes) {
      if (index->type == &typeid(T)) return static_cast<Index<T>&>(*index).members;
    }
    return static_cast<Index<T>&>(AddIndex(std::make_unique<Index<T>>())).members;
  }
  /// Every `T` whose object is active now.
  template <class T>
  std::vector<T*> AllActive() {
    std::vector<T*> active;
    std::ranges::copy_if(All<T>(), std::back_inserter(active), [](T* t) { return t->GetObject().ActiveInHierarchy(); });
    return active;
  }
  /// The scene's one `T`. The first to ask makes it, on an object of its own, so builders can run in any order.
  template <class T>
  T& Single() {
    const std::vector<T*>& all = All<T>();
    return all.empty() ? AddObject(TypeName(typeid(T))).template Add<T>() : *all.front();
  }

  /// Ends the building: all creation hooks, then all start hooks, each in the order the components were added.
  void Begin();
  /// One frame: late start hooks, `Update`, tweens, routines, `LateUpdate`, triggers, destruction.
  void Step(double seconds);

 private:
  friend class Object;

  struct IndexBase {
    virtual ~IndexBase() = default;
    virtual void Offer(Component& component) = 0;
    virtual void Forget(Component& component) = 0;
    const std::type_info* type = nullptr;
  };
  template <class T>
  struct Index final : IndexBase {
    Index() { type = &typeid(T); }
    void Offer(Component& component) override {
      if (T* member = dynamic_cast<T*>(&component)) members.push_back(member);
    }
    void Forget(Component& component) override {
      if (T* member = dynamic_cast<T*>(&component)) std::erase(members, member);
    }
    std::vector<T*> members;
  };

  IndexBase& AddIndex(std::unique_ptr<IndexBase> index);
  void Register(Component& component);
  void Activated(Object& object);
  void DestroyLater(Object& object) { _doomed.emplace_back(&object); }
  static void Create(Component& component);
  void RunPendingHooks();
  void RunUpdates(std::vector<Component*>& components, void (Component::*hook)(), bool Component::*used,
                  std::uint8_t list);
  /// Most components lie on inactive objects (the other floors, the other times of day), and looking at each of them
  /// every frame costs more than a step of play; so they leave the lists of hooks until their object is active again.
  /// Puts the components that are active again back into their lists; `at` follows the component at that place in
  /// the list whose hooks are running.
  void Wake(const std::vector<Component*>* iterating = nullptr, size_t* at = nullptr);
  std::vector<Component*>& ListOf(std::uint8_t list);
  void DestroyDoomed();

  std::unique_ptr<Scheduler> _scheduler;
  std::unique_ptr<TriggerTracker> _triggers;
  std::vector<std::unique_ptr<IndexBase>> _indexes;
  std::vector<Component*> _components;
  std::vector<Component*> _unstarted;
  std::vector<Component*> _updating;
  std::vector<Component*> _lateUpdating;
  std::vector<Component*> _waking;
  std::uint64_t _added = 0;
  std::vector<Ref<Object>> _doomed;
  bool _begun = false;
  Object _root{"", nullptr};
};

}  // namespace ondrevo
